// companion/export/result_files.h - the files of a model that femtool solve has solved, in one
// folder: NAME.vtu (binary, vtu_binary.h), or for several result sets (umbrik's printed times)
// NAME_1.vtu, NAME_2.vtu, ... and NAME.pvd with their times; summary.csv (NAME_summary.csv
// when the folder holds several models); and with the tables nodes.csv, elements.csv,
// reactions.csv (csv.h). Every file is written under a temporary name (".part") and all are
// renamed only when every one is complete: on a failure none is left, and files an earlier run
// left there stay as they were.
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/export/zlib_blocks.h"
#include "companion/model/model.h"

namespace femtool {

struct ResultFileOptions {
  bool tables = true;      // nodes.csv, elements.csv, reactions.csv beside the VTU
  bool prefixed = false;   // the CSV files named NAME_nodes.csv, ..., for several models in one folder
  int threads = compressionThreads();
};

// addReactionSummary - for a result set whose reactions the solve gave (no dense system): per
// component the sum of the reactions ("reactions_x", ...) unless the set has it, and the
// largest reaction in magnitude with its node as a maximum ("reaction_x", ...).
void addReactionSummary(const Model& m, ResultSet& r);

// writeResultFiles - the files of m as above into folder (made when missing), the paths
// written in written; false, with why, when one could not be written.
bool writeResultFiles(const Model& m, const std::string& folder, const std::string& name,
                      const ResultFileOptions& options, std::vector<std::string>& written, std::string& why);

}  // namespace femtool
