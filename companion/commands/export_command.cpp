// companion/commands/export_command.cpp - femtool export DECK --vtu FILE.vtu | --csv DIR: the results of
// the in-process run with the derived results, as VTK XML (one file per printed time and a
// .pvd collection for umbrik's transient types, one per problem for tessan) or CSV tables.
#include <filesystem>  // std::filesystem::create_directories, rename, remove
#include <fstream>     // std::ofstream
#include <iostream>    // std::cerr, std::cout

#include "bandsolve/loss.h"
#include "companion/commands/commands.h"
#include "companion/export/csv.h"
#include "companion/model/derived.h"
#include "companion/deck/load_models.h"
#include "companion/export/vtu.h"
#include "recordio/recordio.h"

namespace femtool {

namespace {

struct ExportCommand {
  std::string deck, program, vtu, csv;
  bool refine = false;
};

// writeFile - the file written under a temporary name and renamed when complete, so that a
// failed write leaves no half-made file.
bool writeFile(const std::string& path, const auto& write) {
  std::string part = path + ".part";
  std::ofstream out(part, std::ios::binary);
  write(out);
  out.close();
  std::error_code renamed;
  if (out) std::filesystem::rename(part, path, renamed);
  if (!out || renamed) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    std::cerr << "femtool: cannot write " << path << '\n';
    return false;
  }
  std::cout << path << '\n';
  return true;
}

std::string baseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool exportVtu(const Model& m, const std::string& path) {
  if (m.results.size() <= 1)
    return writeFile(path, [&](std::ostream& o) { writeVtu(m, m.results.empty() ? nullptr : &m.results[0], o); });
  std::vector<std::pair<double, std::string>> files;
  std::string stem = defaultOutput(path, "");
  for (size_t k = 0; k < m.results.size(); ++k) {
    std::string file = numberedPath(stem + ".vtu", static_cast<int>(k + 1));
    if (!writeFile(file, [&](std::ostream& o) { writeVtu(m, &m.results[k], o); })) return false;
    files.push_back({m.results[k].time, baseName(file)});
  }
  return writeFile(stem + ".pvd", [&](std::ostream& o) { writePvd(files, o); });
}

bool exportCsv(const Model& m, const std::string& dir, const std::string& prefix) {
  std::error_code made;
  std::filesystem::create_directories(dir, made);
  if (made) {
    std::cerr << "femtool: cannot make the folder " << dir << ": " << made.message() << '\n';
    return false;
  }
  std::string p = dir + "/" + prefix;
  return writeFile(p + "nodes.csv", [&](std::ostream& o) { writeNodeCsv(m, o); }) &&
         writeFile(p + "elements.csv", [&](std::ostream& o) { writeElementCsv(m, o); }) &&
         writeFile(p + "reactions.csv", [&](std::ostream& o) { writeReactionCsv(m, o); }) &&
         writeFile(p + "summary.csv", [&](std::ostream& o) { writeSummaryCsv(m, o); });
}

// lossAdvice - without --refine, a model whose program measured a loss of at least 0.1% in its
// printed results says so, with the option that writes the double results beside them.
void lossAdvice(const ExportCommand& c, const Model& m) {
  const Loss* worst = nullptr;
  for (const ResultSet& r : m.results)
    for (const Loss& l : r.shadow.losses)
      if (!worst || l.value > worst->value) worst = &l;
  if (c.refine || !worst || !(worst->value >= bandsolve::kLossWarning)) return;
  std::cerr << "femtool: warning: " << programName(m.program) << "'s 32-bit rounding moved the printed "
            << worst->kind << " by up to " << recordio::percentText(worst->value) << " (at " << worst->place << ' '
            << worst->at << "); --refine adds the double-precision results\n";
}

// runExport - the files of the command; its exit status.
int runExport(const ExportCommand& c) {
  std::vector<Model> models;
  int failStatus = 1;
  if (!loadModels(c.deck, c.program, Needed::Results, models, std::cerr, failStatus)) return failStatus;
  bool ok = true;
  for (Model& m : models) {
    addDerivedResults(m, c.refine ? Refinement::Double : Refinement::None);
    lossAdvice(c, m);
    bool several = models.size() > 1;
    std::string tag = several ? "problem" + std::to_string(m.problem) + "_" : "";
    if (!c.vtu.empty()) ok &= exportVtu(m, several ? numberedPath(c.vtu, m.problem) : c.vtu);
    if (!c.csv.empty()) ok &= exportCsv(m, c.csv, tag);
  }
  return ok ? 0 : 1;
}

}  // namespace

void addExportCommand(CLI::App& app, int& status) {
  auto c = std::make_shared<ExportCommand>();
  CLI::App* cmd = app.add_subcommand("export", "write the results with reactions, nodal stresses and "
                                     "von Mises as VTK XML (.vtu) or CSV tables");
  addDeckArgument(cmd, c->deck);
  addProgramOption(cmd, c->program);
  cmd->add_option("--vtu", c->vtu, "VTK XML unstructured grid; umbrik's printed times give FILE_k.vtu "
                  "and FILE.pvd, tessan's problems FILE_<problem>.vtu");
  cmd->add_option("--csv", c->csv, "folder for nodes.csv, elements.csv, reactions.csv, summary.csv");
  cmd->add_flag("--refine", c->refine, "add the double-precision solution and its difference from the 32-bit one");
  cmd->callback([c, &status] {
    if (c->vtu.empty() && c->csv.empty()) throw CLI::RequiredError("--vtu or --csv");
    status = runExport(*c);
  });
}

}  // namespace femtool
