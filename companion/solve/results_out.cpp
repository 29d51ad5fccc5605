// companion/solve/results_out.cpp - the results of femtool solve as the VTU of femtool export (one
// file per model and result set), each written under a temporary name and renamed when complete.
// The binary VTU, CSV and summary writers take this place when they are built.
#include "companion/solve/results_out.h"

#include <cstdio>      // std::rename, std::remove
#include <fstream>     // std::ofstream

#include "companion/export/vtu.h"

namespace femtool::solve {

namespace {

bool writeOne(const Model& m, const ResultSet* r, const std::string& path, std::ostream& err) {
  const std::string part = path + ".part";
  std::ofstream out(part, std::ios::binary);
  writeVtu(m, r, out);
  out.close();
  if (out && std::rename(part.c_str(), path.c_str()) == 0) return true;
  std::remove(part.c_str());
  err << "femtool solve: cannot write " << path << '\n';
  return false;
}

}  // namespace

bool writeSolveResults(const std::vector<Model>& models, const std::string& output, std::ostream& err) {
  for (size_t k = 0; k < models.size(); ++k) {
    const Model& m = models[k];
    const std::string stem = models.size() > 1 ? output + "_" + std::to_string(k + 1) : output;
    for (size_t t = 0; t < m.results.size(); ++t) {
      const std::string path = m.results.size() > 1 ? stem + "_" + std::to_string(t + 1) + ".vtu" : stem + ".vtu";
      if (!writeOne(m, &m.results[t], path, err)) return false;
    }
  }
  return true;
}

}  // namespace femtool::solve
