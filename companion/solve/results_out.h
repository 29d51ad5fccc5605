// companion/solve/results_out.h - what femtool solve writes from its solved models: the results
// under the output name (VTU, CSV, summary), every file under a temporary name renamed when
// complete, so a failure leaves nothing half-written. Returns false with a message on err.
#pragma once
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/model/model.h"

namespace femtool::solve {

// writeSolveResults - output is the -o argument, or the input's path without its extension.
bool writeSolveResults(const std::vector<Model>& models, const std::string& output,
                       std::ostream& err);

}  // namespace femtool::solve
