// companion/solve/results_out.cpp - the derived results added to every model, then one batch of
// files for them all; the mesh arrays compressed beside the solve.
#include "companion/solve/results_out.h"

#include <malloc.h>  // malloc_trim

#include <functional>    // std::ref
#include <system_error>  // std::system_error

#include "companion/export/result_files.h"
#include "companion/model/derived.h"

namespace femtool::solve {

namespace {

// kAheadThreads - the anchor's mesh arrays (7.9 MB of its 29.7 MB) take 0.1 s on one thread,
// done long before the factorisation begins (the assembly and the ordering take 0.6 s); on
// eight threads they raised the peak memory by 13 MB (the workers' heaps), on one by 5 MB.
constexpr int kAheadThreads = 1;

void compressAhead(MeshesAhead& ahead) {
  bool ok = true;
  for (std::size_t k = 0; ok && k < ahead.arrays.size(); ++k) {
    ok = compressVtuMesh(ahead.arrays[k], kAheadThreads, ahead.chunks[k], &ahead.stop);
    ahead.arrays[k] = {};
  }
  ahead.ok = ok;
  malloc_trim(0);  // the arrays and the workers' blocks go back before the factor needs the memory
}

}  // namespace

MeshesAhead::~MeshesAhead() {
  stop = true;
  if (worker.joinable()) worker.join();
}

void startMeshesAhead(const std::vector<Model>& models, MeshesAhead& ahead) {
  for (const Model& m : models) ahead.arrays.push_back(vtuMeshArrays(m));
  ahead.chunks.resize(models.size());
  try {
    ahead.worker = std::thread(compressAhead, std::ref(ahead));
  } catch (const std::system_error&) {  // no thread to be had: the writer compresses the mesh
    ahead.arrays.clear();
  }
}

const std::vector<VtuMeshChunks>* takeMeshesAhead(MeshesAhead& ahead) {
  if (!ahead.worker.joinable()) return nullptr;
  ahead.worker.join();
  return ahead.ok ? &ahead.chunks : nullptr;
}

void addSolveResults(Model& m) {
  addDerivedResults(m, Refinement::None);
  for (ResultSet& r : m.results) addReactionSummary(m, r);
}

bool writeSolveResults(std::vector<Model>& models, const std::string& output, std::ostream& err, bool tables,
                       const std::vector<VtuMeshChunks>* meshes) {
  for (Model& m : models) addSolveResults(m);
  ResultFileOptions options;
  options.tables = tables;
  options.meshes = meshes;
  std::vector<std::string> written;
  std::string why;
  if (writeResultFiles(models, output, options, written, why)) return true;
  err << "femtool solve: " << why << '\n';
  return false;
}

}  // namespace femtool::solve
