// companion/solve/results_out.cpp - the derived results added to every model, then one batch of
// files for them all; the mesh arrays compressed beside the solve, the solve's own fields beside
// the derived results.
#include "companion/solve/results_out.h"

#include <malloc.h>  // malloc_trim

#include <system_error>  // std::system_error
#include <utility>       // std::move

#include "companion/export/result_files.h"
#include "companion/model/derived.h"

namespace femtool::solve {

namespace {

// kAheadThreads - the anchor's mesh arrays (7.9 MB of its 29.7 MB) take 0.1 s on one thread,
// done long before the factorisation begins (the assembly and the ordering take 0.6 s); on
// eight threads they raised the peak memory by 13 MB (the workers' heaps), on one by 5 MB.
constexpr int kAheadThreads = 1;

// kFieldThreads - the anchor's displacement and centroid stresses (13.5 MB) on four threads,
// beside the four of the stress recovery (0.07 s).
constexpr int kFieldThreads = 4;

// start - job run on the job's thread; false (and the job not started) when no thread is had.
template <class Job>
bool start(AheadJob& ahead, Job job) {
  try {
    ahead.worker = std::thread([&ahead, job] { ahead.ok = job(); });
    return true;
  } catch (const std::system_error&) {  // no thread to be had: the writer compresses it all
    return false;
  }
}

bool compressMeshes(MeshesAhead& ahead) {
  bool ok = true;
  for (std::size_t k = 0; ok && k < ahead.arrays.size(); ++k) {
    ok = compressVtuMesh(ahead.arrays[k], kAheadThreads, ahead.chunks[k], &ahead.job.stop);
    ahead.arrays[k] = {};
  }
  malloc_trim(0);  // the arrays and the blocks go back before the factorisation needs the memory
  return ok;
}

// The fields of every model's result sets as the solve gave them, compressed while the rest
// are derived: [model][result set][field].
struct FieldsAhead {
  std::vector<std::vector<std::vector<VtuFieldChunk>>> sets;
  AheadJob job;  // last: it ends first
};

void startFieldsAhead(const std::vector<Model>& models, FieldsAhead& ahead) {
  for (const Model& m : models) {
    auto& sets = ahead.sets.emplace_back();
    for (const ResultSet& r : m.results) {
      auto& fields = sets.emplace_back();
      for (const std::vector<Field>* kind : {&r.nodeFields, &r.elementFields})
        for (const Field& f : *kind) fields.push_back({f.name, vtuFieldBytes(f), {}});
    }
  }
  start(ahead.job, [&ahead] {
    std::vector<ByteArray> arrays;
    for (auto& sets : ahead.sets)
      for (auto& fields : sets)
        for (VtuFieldChunk& f : fields) arrays.push_back({f.bytes.data(), f.bytes.size()});
    std::vector<Chunk> chunks;
    if (!compressArrays(arrays, kFieldThreads, chunks, &ahead.job.stop)) return false;
    std::size_t next = 0;
    for (auto& sets : ahead.sets)
      for (auto& fields : sets)
        for (VtuFieldChunk& f : fields) f.chunk = std::move(chunks[next++]);
    return true;
  });
}

// aheadOf - what was compressed ahead for each model, taken from the two jobs once they are done.
std::vector<ModelAhead> aheadOf(std::size_t models, MeshesAhead* meshes, FieldsAhead& fields) {
  std::vector<ModelAhead> ahead(models);
  if (meshes && meshes->job.finish())
    for (std::size_t k = 0; k < models; ++k) ahead[k].mesh = std::move(meshes->chunks[k]);
  if (fields.job.finish())
    for (std::size_t k = 0; k < models; ++k) ahead[k].fields = std::move(fields.sets[k]);
  return ahead;
}

}  // namespace

AheadJob::~AheadJob() {
  stop = true;
  if (worker.joinable()) worker.join();
}

bool AheadJob::finish() {
  if (!worker.joinable()) return false;
  worker.join();
  return ok;
}

void startMeshesAhead(const std::vector<Model>& models, MeshesAhead& ahead) {
  for (const Model& m : models) ahead.arrays.push_back(vtuMeshArrays(m));
  ahead.chunks.resize(models.size());
  if (!start(ahead.job, [&ahead] { return compressMeshes(ahead); })) ahead.arrays.clear();
}

void addSolveResults(Model& m) {
  addDerivedResults(m, Refinement::None);
  for (ResultSet& r : m.results) addReactionSummary(m, r);
}

bool writeSolveResults(std::vector<Model>& models, const std::string& output, std::ostream& err, bool tables,
                       MeshesAhead* meshes) {
  FieldsAhead fields;
  startFieldsAhead(models, fields);
  for (Model& m : models) addSolveResults(m);
  const std::vector<ModelAhead> ahead = aheadOf(models.size(), meshes, fields);
  ResultFileOptions options;
  options.tables = tables;
  options.ahead = &ahead;
  std::vector<std::string> written;
  std::string why;
  if (writeResultFiles(models, output, options, written, why)) return true;
  err << "femtool solve: " << why << '\n';
  return false;
}

}  // namespace femtool::solve
