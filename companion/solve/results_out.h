// companion/solve/results_out.h - what femtool solve writes from its solved models: first the
// derived results of femtool export (von Mises and sigma_z, the nodal stresses recovered by
// patches with the element error indicator, the maxima) and the reactions' sums and largest,
// then the files of companion/export/result_files.h under the output name: the binary VTU (a
// series with its .pvd for several printed times), OUTPUT_summary.csv and, with tables, the CSV
// tables. Every file is written under a temporary name and all are renamed when complete, so a
// failure leaves nothing half-written. Returns false with a message on err.
//
// What the VTU holds of the mesh alone (points, cells, material) does not wait for the solution:
// MeshesAhead compresses it on threads of its own while the models are solved, and the writer
// takes its chunks (the file's bytes the same as without).
#pragma once
#include <atomic>   // std::atomic
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <thread>   // std::thread
#include <vector>   // std::vector

#include "companion/export/vtu_binary.h"
#include "companion/model/model.h"

namespace femtool::solve {

// The mesh arrays of every model, compressed by a thread that startMeshesAhead begins and
// takeMeshesAhead (or the end of the struct's life, stopping it first) ends: no thread outlives
// it, whatever becomes of the solve.
struct MeshesAhead {
  std::vector<VtuMeshArrays> arrays;  // freed as each model's are compressed
  std::vector<VtuMeshChunks> chunks;
  std::atomic<bool> stop{false};
  bool ok = false;
  std::thread worker;
  MeshesAhead() = default;
  MeshesAhead(const MeshesAhead&) = delete;
  MeshesAhead& operator=(const MeshesAhead&) = delete;
  ~MeshesAhead();
};

// startMeshesAhead - the arrays laid out here (so the models may change once this returns),
// compressed on the thread; when no thread can be had, nothing is started and the writer
// compresses the mesh itself.
void startMeshesAhead(const std::vector<Model>& models, MeshesAhead& ahead);

// takeMeshesAhead - the chunks once the thread is done; null when it was never started or failed.
const std::vector<VtuMeshChunks>* takeMeshesAhead(MeshesAhead& ahead);

// addSolveResults - the derived results of a model that a solve has filled (its reactions from
// the sparse system, no dense one).
void addSolveResults(Model& m);

// writeSolveResults - output is the -o argument, or the input's path without its extension;
// tables adds OUTPUT_nodes.csv, OUTPUT_elements.csv and OUTPUT_reactions.csv; meshes (may be
// null) the models' mesh arrays compressed ahead.
bool writeSolveResults(std::vector<Model>& models, const std::string& output, std::ostream& err,
                       bool tables = false, const std::vector<VtuMeshChunks>* meshes = nullptr);

}  // namespace femtool::solve
