// companion/solve/results_out.h - what femtool solve writes from its solved models: first the
// derived results of femtool export (von Mises and sigma_z, the nodal stresses recovered by
// patches with the element error indicator, the maxima) and the reactions' sums and largest,
// then the files of companion/export/result_files.h under the output name: the binary VTU (a
// series with its .pvd for several printed times), OUTPUT_summary.csv and, with tables, the CSV
// tables. Every file is written under a temporary name and all are renamed when complete, so a
// failure leaves nothing half-written. Returns false with a message on err.
//
// What the VTU holds of the mesh alone (points, cells, material) does not wait for the solution:
// MeshesAhead compresses it on a thread of its own while the models are solved; and the fields
// the solve gives (the displacement, the centroid stresses) are compressed while the others are
// derived. The writer takes their chunks, the file's bytes the same as without.
#pragma once
#include <atomic>   // std::atomic
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <thread>   // std::thread
#include <vector>   // std::vector

#include "companion/export/vtu_binary.h"
#include "companion/model/model.h"

namespace femtool::solve {

// A job on a thread of its own that nothing outlives: finish joins it, and so does the end of
// the struct, after asking the job to stop.
struct AheadJob {
  std::atomic<bool> stop{false};
  bool ok = false;
  std::thread worker;
  AheadJob() = default;
  AheadJob(const AheadJob&) = delete;
  AheadJob& operator=(const AheadJob&) = delete;
  ~AheadJob();
  bool finish();  // false when the job failed or never started
};

// The mesh arrays of every model, compressed by the job that startMeshesAhead begins.
struct MeshesAhead {
  std::vector<VtuMeshArrays> arrays;  // freed as each model's are compressed
  std::vector<VtuMeshChunks> chunks;
  AheadJob job;  // last: it ends first
};

// startMeshesAhead - the arrays laid out here (so the models may change once this returns),
// compressed on the job's thread; when no thread can be had, nothing is started and the writer
// compresses the mesh itself.
void startMeshesAhead(const std::vector<Model>& models, MeshesAhead& ahead);

// addSolveResults - the derived results of a model that a solve has filled (its reactions from
// the sparse system, no dense one).
void addSolveResults(Model& m);

// writeSolveResults - output is the -o argument, or the input's path without its extension;
// tables adds OUTPUT_nodes.csv, OUTPUT_elements.csv and OUTPUT_reactions.csv; meshes (may be
// null) the models' mesh arrays being compressed ahead, finished here.
bool writeSolveResults(std::vector<Model>& models, const std::string& output, std::ostream& err,
                       bool tables = false, MeshesAhead* meshes = nullptr);

}  // namespace femtool::solve
