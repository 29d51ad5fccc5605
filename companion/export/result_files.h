// companion/export/result_files.h - the files of the models that femtool solve has solved, under
// one stem: STEM.vtu (binary, vtu_binary.h), or for several result sets (umbrik's printed
// times) STEM_1.vtu, STEM_2.vtu, ... and STEM.pvd with their times; STEM_summary.csv; and with
// the tables STEM_nodes.csv, STEM_elements.csv, STEM_reactions.csv (csv.h). Several models
// (tessan's problems) each take the stem STEM_<problem>. Every file is written under a
// temporary name (".part") and all are renamed only when every one is complete: on a failure
// none is left, and the files of an earlier run stay as they were.
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/export/vtu_binary.h"
#include "companion/model/model.h"

namespace femtool {

// What was compressed ahead for a model's VTU files: its mesh's arrays, and fields of each of
// its result sets (vtu_binary.h).
struct ModelAhead {
  VtuMeshChunks mesh;
  std::vector<std::vector<VtuFieldChunk>> fields;
};

struct ResultFileOptions {
  bool tables = false;  // nodes, elements and reactions as CSV beside the VTU
  int threads = compressionThreads();
  const std::vector<ModelAhead>* ahead = nullptr;  // one per model; null: nothing ahead
};

// addReactionSummary - for a result set whose reactions the solve gave (no dense system): per
// component that has reactions their sum ("reactions_x", ...) unless the set has it, and the
// largest reaction in magnitude with its node as a maximum ("reaction_x", ...); nothing for a
// component without reactions.
void addReactionSummary(const Model& m, ResultSet& r);

// stemFault - why stem cannot name the results (it is a folder, so a file would be named ".vtu"
// in it); empty when it can.
std::string stemFault(const std::string& stem);

// writeResultFiles - the files of the models under stem as above (its folder made when
// missing), the paths written in written; false, with why, when one could not be written or
// the stem has a fault (stemFault).
bool writeResultFiles(const std::vector<Model>& models, const std::string& stem, const ResultFileOptions& options,
                      std::vector<std::string>& written, std::string& why);

}  // namespace femtool
