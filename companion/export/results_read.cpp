// companion/export/results_read.cpp - the collection's lines read as the writer writes them
// (writePvd, vtu.h), each VTU read in turn and its result set taken with the collection's time.
#include "companion/export/results_read.h"

#include <charconv>    // std::from_chars
#include <cstdio>      // std::snprintf
#include <filesystem>  // std::filesystem::path
#include <fstream>     // std::ifstream
#include <utility>     // std::pair
#include <vector>      // std::vector

#include "companion/export/vtu_read.h"
#include "companion/model/derived.h"
#include "companion/model/results_program.h"

namespace femtool {

namespace {

namespace fs = std::filesystem;

// dataSet - one line `    <DataSet timestep="T" part="0" file="NAME"/>` into its time and name.
bool dataSet(const std::string& line, std::pair<double, std::string>& set) {
  const std::string head = "    <DataSet timestep=\"", middle = "\" part=\"0\" file=\"", tail = "\"/>";
  if (line.compare(0, head.size(), head) != 0 || !line.ends_with(tail)) return false;
  const char* begin = line.data() + head.size();
  // from_chars ignores the locale and stops at the first character that is not part of the number,
  // which is where middle has to begin.
  auto [end, fault] = std::from_chars(begin, line.data() + line.size(), set.first);
  if (fault != std::errc() || end == begin) return false;
  const size_t at = static_cast<size_t>(end - line.data());
  if (line.compare(at, middle.size(), middle) != 0) return false;
  set.second = line.substr(at + middle.size(), line.size() - at - middle.size() - tail.size());
  // The name is later joined to the collection's folder, so an empty name or one with a slash or a
  // quote is refused.
  return !set.second.empty() && set.second.find_first_of("\"/") == std::string::npos;
}

// readCollection - the times and files of the .pvd; false, with why, when it is not the writer's.
bool readCollection(const std::string& path, std::vector<std::pair<double, std::string>>& sets, std::string& why) {
  std::ifstream in(path);
  std::error_code ignored;
  if (!in || fs::is_directory(path, ignored)) return why = "cannot read " + path, false;
  const std::vector<std::string> head = {"<?xml version=\"1.0\"?>", "<VTKFile type=\"Collection\" version=\"0.1\">",
                                         "  <Collection>"};
  std::string line;
  int number = 0;
  bool ok = true;
  // The order of the && terms matters: number goes up only after a line was really read, and
  // nothing more is read once ok is false, so the message below names the line that failed.
  for (const std::string& expected : head) ok = ok && std::getline(in, line) && ++number && line == expected;
  // Stops at the closing line, at the end of the input or at a line dataSet refuses. A refused
  // line leaves its entry in sets, but the function then returns false and readSeries does not use
  // them.
  while (ok && std::getline(in, line) && ++number && line != "  </Collection>")
    ok = dataSet(line, sets.emplace_back());
  // The closing line is tested again because the loop also ends when the input runs out. After
  // </VTKFile> not even an empty line may follow.
  ok = ok && line == "  </Collection>" && std::getline(in, line) && ++number && line == "</VTKFile>" &&
       !std::getline(in, line);
  if (ok && !sets.empty()) return true;
  why = path + ": not a series as femtool solve writes it (one DataSet line a printed time): it differs at line " +
        std::to_string(number);
  return false;
}

// Compares coordinates exactly, without a tolerance, and nodes and elements in their stored order,
// so the same mesh numbered differently counts as another one.
bool sameMesh(const Model& a, const Model& b) {
  if (a.nodes.size() != b.nodes.size() || a.elements.size() != b.elements.size()) return false;
  for (size_t n = 0; n < a.nodes.size(); ++n)
    if (a.nodes[n].x != b.nodes[n].x || a.nodes[n].y != b.nodes[n].y) return false;
  for (size_t e = 0; e < a.elements.size(); ++e)
    if (a.elements[e].corners != b.elements[e].corners || a.elements[e].material != b.elements[e].material) return false;
  return true;
}

// readSeries - the VTU of every printed time into one model, a result set each.
bool readSeries(const std::string& path, Model& m, std::string& why) {
  std::vector<std::pair<double, std::string>> sets;
  if (!readCollection(path, sets, why)) return false;
  const fs::path folder = fs::path(path).parent_path();
  for (size_t k = 0; k < sets.size(); ++k) {
    Model each;
    const std::string file = (folder / sets[k].second).string();
    if (!readVtuFile(file, each, why)) return false;
    // This check has to come before the move below, which keeps only the result set of a later
    // file and drops its mesh.
    if (k > 0 && !sameMesh(m, each)) return why = file + ": its mesh is not the mesh of the series' first file", false;
    if (k == 0) m = std::move(each);
    else m.results.push_back(std::move(each.results.front()));
    char label[32];
    std::snprintf(label, sizeof label, "t = %.6g", sets[k].first);  // as the solve labels a printed time
    // In both cases above the set just read is now the last one, so back() is the set of this
    // file; its time is taken from the collection.
    m.results.back().time = sets[k].first;
    m.results.back().label = label;
  }
  return true;
}

}  // namespace

bool readResultsFile(const std::string& path, const std::string& program, Model& m, std::string& why) {
  const bool series = path.ends_with(".pvd");
  if (!(series ? readSeries(path, m, why) : readVtuFile(path, m, why))) return false;
  // Must come before the checks below, which choose the primary field, the component count and the
  // series rule by what the model says of its program.
  if (!tellResultsProgram(m, program, why)) return why = path + ": " + why, false;
  const char* primary = m.program == Program::Korvel ? kDisplacement : kValue;  // what the picture is of
  const Field* f = findField(m.results.front().nodeFields, primary);
  if (!f || f->components != m.components)
    return why = path + ": holds no node field " + primary + ", which " + std::string(programName(m.program)) +
                 "'s results picture draws", false;
  // Only an Umbrik model with NTYPE 0 may come from a series; a single VTU skips this test.
  if (series && (m.program != Program::Umbrik || m.NTYPE != 0))
    return why = path + ": a series of printed times is umbrik's transient results, not " +
                 std::string(programName(m.program)) + "'s", false;
  // A series keeps the "t = ..." labels that readSeries gave its sets.
  if (!series) m.results.front().label = m.program == Program::Umbrik && m.typeKnown ? "steady" : "one printed time";
  m.title = fs::path(path).filename().string();
  return true;
}

}  // namespace femtool
