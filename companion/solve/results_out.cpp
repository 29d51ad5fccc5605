// companion/solve/results_out.cpp - the derived results added to every model, then one batch of
// files for them all.
#include "companion/solve/results_out.h"

#include "companion/export/result_files.h"
#include "companion/model/derived.h"

namespace femtool::solve {

void addSolveResults(Model& m) {
  addDerivedResults(m, Refinement::None);
  for (ResultSet& r : m.results) addReactionSummary(m, r);
}

bool writeSolveResults(std::vector<Model>& models, const std::string& output, std::ostream& err, bool tables) {
  for (Model& m : models) addSolveResults(m);
  ResultFileOptions options;
  options.tables = tables;
  std::vector<std::string> written;
  std::string why;
  if (writeResultFiles(models, output, options, written, why)) return true;
  err << "femtool solve: " << why << '\n';
  return false;
}

}  // namespace femtool::solve
