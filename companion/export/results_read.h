// companion/export/results_read.h - a results file of femtool solve as a model for plot: one
// VTU (vtu_read.h), or the .pvd series of umbrik's printed times with the VTU of each time (the
// collection as result_files.h writes it: one DataSet line a time, the files beside it), every
// VTU of the series on the mesh of the first. The program and type come from the fields' names
// (results_program.h); the title is the file's name (a VTU holds no deck, so no title, loads,
// supports or lines of flow).
#pragma once
#include <string>  // std::string

#include "companion/model/model.h"

namespace femtool {

// readResultsFile - the model of the file at path (a .pvd a series, any other name one VTU); program is the user's --program ("" none).
// False, with why (one line), when it cannot be read, is not solve's, or tells no program.
bool readResultsFile(const std::string& path, const std::string& program, Model& m, std::string& why);

}  // namespace femtool
