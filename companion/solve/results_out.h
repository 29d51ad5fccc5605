// companion/solve/results_out.h - what femtool solve writes from its solved models: first the
// derived results of femtool export (von Mises and sigma_z, the nodal stresses recovered by
// patches with the element error indicator, the maxima) and the reactions' sums and largest,
// then the files of companion/export/result_files.h under the output name: the binary VTU (a
// series with its .pvd for several printed times), OUTPUT_summary.csv and, with tables, the CSV
// tables. Every file is written under a temporary name and all are renamed when complete, so a
// failure leaves nothing half-written. Returns false with a message on err.
#pragma once
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/model/model.h"

namespace femtool::solve {

// addSolveResults - the derived results of a model that a solve has filled (its reactions from
// the sparse system, no dense one).
void addSolveResults(Model& m);

// writeSolveResults - output is the -o argument, or the input's path without its extension;
// tables adds OUTPUT_nodes.csv, OUTPUT_elements.csv and OUTPUT_reactions.csv.
bool writeSolveResults(std::vector<Model>& models, const std::string& output, std::ostream& err,
                       bool tables = false);

}  // namespace femtool::solve
