// fuzz/femtool_mesh_fuzz.cpp - `femtool mesh` in process on a mesh file and a setup file held in
// memory. The first byte picks the program (korvel, tessan, umbrik); the bytes up to the first
// NUL after it are the .msh file, the rest the setup file (a small setup of groups "body" and
// "left" when there is no NUL). The mesher's library reads in a child process, as in femtool.
// A run may end only as femtool promises: status 0 or 1, a deck after 0 and none after 1, never
// a temporary file of one left behind, and never a deck its program cannot read (the program is
// run on every deck written, in process, and a read error of its report is a finding; a deck
// fault or a floating-point trap is not: check reports the one, and foresees not the other).
// Anything else aborts, and libFuzzer keeps the input.
#include <fcntl.h>     // open, O_DIRECTORY
#include <unistd.h>    // pipe, write, close, chdir, fchdir

#include <cstdint>     // uint8_t
#include <cstdlib>     // std::abort
#include <filesystem>  // std::filesystem
#include <fstream>     // std::ifstream
#include <iterator>    // std::istreambuf_iterator
#include <sstream>     // std::ostringstream
#include <string>      // std::string
#include <string_view> // std::string_view

#include "companion/mesh/mesh_command.h"
#include "fieldsolve/driver.h"
#include "fuzz/scratch_file.h"
#include "onedim/driver.h"
#include "recordio/in_process.h"
#include "stress/driver.h"

namespace {

const char* const kSetups[] = {
    "idealization = \"plane stress\"\n[material.body]\nE = 1000\nPR = 0.25\n[boundary.left]\nfix = \"xy\"\n",
    "problem = \"heat\"\n[material.body]\nKX = 1\nKY = 1\n[boundary.left]\nvalue = 1\n",
    "problem = \"flow\"\n[material.body]\nK = 1\n[boundary.left]\nvalue = 0\n",
};

// Any file of the scratch folder but the two inputs: a deck or a part of one.
bool otherFiles(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "m.msh" && name != "s.toml") return true;
  }
  return false;
}

// The deck's program run on it in the scratch folder; the text of its error reports.
std::string runProgram(int pick) {
  static const int home = ::open(".", O_RDONLY | O_DIRECTORY);
  const recordio::ProgramRun runs[] = {korvel::run, fieldsolve::run, onedim::run};
  const std::string answers = pick == 0 ? "d\n" : "d.dat\nd.out\n";
  int console[2];
  if (home < 0 || ::pipe(console) != 0) return "";
  (void)::write(console[1], answers.data(), answers.size());
  ::close(console[1]);
  const std::string errors = fuzz::scratchFolder() + "/errors.txt";
  const int error = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (error >= 0 && ::chdir(fuzz::scratchFolder().c_str()) == 0) {
    char name[] = "program";
    char* argv[] = {name, nullptr};
    recordio::runInProcess(runs[pick], 1, argv, recordio::ConsoleFiles{console[0], fuzz::nullDescriptor(), error});
    if (::fchdir(home) != 0) std::abort();
  }
  ::close(console[0]);
  if (error >= 0) ::close(error);
  std::ifstream file(errors, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every file of the scratch folder but the two inputs removed.
void clearOutputs(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "m.msh" && name != "s.toml") std::filesystem::remove_all(entry.path());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 200000) return 0;
  const femtool::Program programs[] = {femtool::Program::Korvel, femtool::Program::Tessan,
                                       femtool::Program::Umbrik};
  const int pick = data[0] % 3;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t split = bytes.find('\0');
  const std::string_view mesh = bytes.substr(0, split);
  const std::string_view setup = split == std::string_view::npos ? kSetups[pick] : bytes.substr(split + 1);
  femtool::MeshOptions o;
  o.program = programs[pick];
  o.meshPath = fuzz::writeScratch("m.msh", mesh);
  o.setupPath = fuzz::writeScratch("s.toml", setup);
  o.deckPath = fuzz::scratchFolder() + "/d.dat";
  std::ostringstream out, err;
  const int status = femtool::runMesh(o, nullptr, out, err);
  const bool deck = std::filesystem::exists(o.deckPath);
  std::ifstream written(o.deckPath, std::ios::binary);
  const std::string deckText{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
  written.close();
  if (status != 0 && status != 1) std::abort();  // without the check hook: 0 or 1 only
  if ((status == 0) != deck) std::abort();       // a deck exactly when it says so
  std::filesystem::remove(o.deckPath);
  if (otherFiles(fuzz::scratchFolder())) std::abort();  // a temporary file left behind
  if (status == 0) {
    fuzz::writeScratch("d.dat", deckText);
    const std::string errors = runProgram(pick);
    clearOutputs(fuzz::scratchFolder());
    if (errors.find("run-time error F6") != std::string::npos) std::abort();  // it cannot read the deck
  }
  return 0;
}
