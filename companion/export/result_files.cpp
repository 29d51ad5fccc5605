// companion/export/result_files.cpp - the files made one by one under their temporary names, then
// renamed together; the reactions' summary rows.
#include "companion/export/result_files.h"

#include <cmath>       // std::fabs
#include <filesystem>  // std::filesystem::create_directories, rename, remove
#include <fstream>     // std::ofstream
#include <functional>  // std::function
#include <utility>     // std::pair

#include "companion/export/csv.h"
#include "companion/export/vtu.h"
#include "companion/export/vtu_binary.h"
#include "companion/model/result_fields.h"

namespace femtool {

namespace {

namespace fs = std::filesystem;

// The files being made: each final path and its temporary one.
struct Batch {
  std::vector<std::pair<std::string, std::string>> files;
  std::string why;
};

// addFile - the file written by write under path.part; false, with why, when it failed.
bool addFile(Batch& b, const std::string& path, const std::function<bool(std::ostream&)>& write) {
  std::string part = path + ".part";
  std::ofstream out(part, std::ios::binary);
  if (out) b.files.push_back({path, part});  // only what this run made is removed on a failure
  bool made = out && write(out);
  out.close();
  if (made && out) return true;
  b.why = "cannot write " + path;
  return false;
}

void discard(const Batch& b) {
  std::error_code ignored;
  for (const auto& [path, part] : b.files) fs::remove(part, ignored);
}

// commit - every temporary file renamed to its path; false when one could not be.
bool commit(Batch& b, std::vector<std::string>& written) {
  for (const auto& [path, part] : b.files) {
    std::error_code renamed;
    fs::rename(part, path, renamed);
    if (renamed) {
      b.why = "cannot write " + path + ": " + renamed.message();
      discard(b);
      return false;
    }
    written.push_back(path);
  }
  return true;
}

// aheadOf - what was compressed ahead for result set k of a model (ahead may be null).
VtuAhead aheadOf(const ModelAhead* ahead, size_t k) {
  if (!ahead) return {};
  return {&ahead->mesh, k < ahead->fields.size() ? &ahead->fields[k] : nullptr};
}

// addVtuFiles - the VTU of the model's result, or its series; ahead (may be null) what was
// compressed ahead, the mesh's arrays the same for every file of a series.
bool addVtuFiles(Batch& b, const Model& m, const std::string& stem, int threads, const ModelAhead* ahead) {
  if (m.results.size() <= 1) {
    const ResultSet* r = m.results.empty() ? nullptr : &m.results[0];
    return addFile(b, stem + ".vtu",
                   [&](std::ostream& o) { return writeVtuBinary(m, r, o, threads, aheadOf(ahead, 0)); });
  }
  std::vector<std::pair<double, std::string>> series;
  std::string base = fs::path(stem).filename().string();
  for (size_t k = 0; k < m.results.size(); ++k) {
    std::string suffix = "_" + std::to_string(k + 1) + ".vtu";
    auto write = [&](std::ostream& o) { return writeVtuBinary(m, &m.results[k], o, threads, aheadOf(ahead, k)); };
    if (!addFile(b, stem + suffix, write))
      return false;
    series.push_back({m.results[k].time, base + suffix});
  }
  return addFile(b, stem + ".pvd", [&](std::ostream& o) {
    writePvd(series, o);
    return true;
  });
}

bool addCsvFiles(Batch& b, const Model& m, const std::string& stem, bool tables) {
  auto table = [&](const char* file, void (*write)(const Model&, std::ostream&)) {
    return addFile(b, stem + "_" + file, [&](std::ostream& o) {
      write(m, o);
      return true;
    });
  };
  if (tables && !(table("nodes.csv", writeNodeCsv) && table("elements.csv", writeElementCsv) &&
                  table("reactions.csv", writeReactionCsv)))
    return false;
  return table("summary.csv", writeSummaryCsv);
}

// modelStem - the stem of model k of several: STEM_<problem> (its place when it has no number).
std::string modelStem(const std::vector<Model>& models, size_t k, const std::string& stem) {
  if (models.size() == 1) return stem;
  return stem + "_" + std::to_string(models[k].problem > 0 ? models[k].problem : static_cast<int>(k + 1));
}

bool hasScalar(const ResultSet& r, const std::string& name) {
  for (const auto& [known, value] : r.scalars)
    if (known == name) return true;
  return false;
}

}  // namespace

void addReactionSummary(const Model& m, ResultSet& r) {
  for (int c = 0; c < m.components; ++c) {
    std::string suffix = componentSuffix(m, c);
    double sum = 0;
    Extreme largest{"reaction" + suffix, 0, true, 0};
    for (const Reaction& x : r.reactions) {
      if (x.component != c) continue;
      sum += x.value;
      if (largest.number == 0 || std::fabs(x.value) > std::fabs(largest.value)) {
        largest.value = x.value;
        largest.number = x.node;
      }
    }
    if (largest.number == 0) continue;  // no reaction of this component (a transient type gives none)
    if (!hasScalar(r, "reactions" + suffix)) r.scalars.push_back({"reactions" + suffix, sum});
    r.maxima.push_back(largest);
  }
}

std::string stemFault(const std::string& stem) {
  std::error_code ignored;
  if (!fs::path(stem).filename().empty() && !fs::is_directory(stem, ignored)) return "";
  return stem + " is a folder: the results need a name without extension in it, as " +
         (fs::path(stem) / "results").string();
}

bool writeResultFiles(const std::vector<Model>& models, const std::string& stem, const ResultFileOptions& options,
                      std::vector<std::string>& written, std::string& why) {
  if (!(why = stemFault(stem)).empty()) return false;
  std::error_code made;
  fs::path folder = fs::path(stem).parent_path();
  if (!folder.empty()) fs::create_directories(folder, made);
  if (made) {
    why = "cannot make the folder " + folder.string() + ": " + made.message();
    return false;
  }
  Batch b;
  bool ok = true;
  for (size_t k = 0; ok && k < models.size(); ++k) {
    std::string each = modelStem(models, k, stem);
    const ModelAhead* ahead = options.ahead && k < options.ahead->size() ? &(*options.ahead)[k] : nullptr;
    ok = addVtuFiles(b, models[k], each, options.threads, ahead) && addCsvFiles(b, models[k], each, options.tables);
  }
  ok = ok && commit(b, written);
  if (!ok) {
    discard(b);
    why = b.why;
  }
  return ok;
}

}  // namespace femtool
