// tests/companion/solve/command_test.cpp - femtool solve end to end, in a scratch folder: every byte
// of standard error and the status of a refused mesh, setup or command line, and that nothing is
// left behind then; a solve that succeeds writes its results (no .part), one summary line and,
// under --quiet, nothing at all. The meshes of meshes/ are written by hand: strip.msh is two unit
// squares side by side (MSH 2.2), bad_corner.msh the same with corner -1 in element 4, on line 24
// of the file (3 lines of format, 6 of names, 9 of nodes, then $Elements, the count, elements 1
// to 4). The messages are those of femtool mesh (docs/femtool-mesh.md), under solve's name.
#include <gtest/gtest.h>
#include <sys/wait.h>  // WEXITSTATUS

#include <filesystem>  // std::filesystem
#include <fstream>     // std::ifstream
#include <regex>       // std::regex_match
#include <set>         // std::set
#include <sstream>     // std::stringstream

#include "companion/solve/results_out.h"
#include "solve_support.h"

namespace femtool::solve::test {
namespace {

namespace fs = std::filesystem;

struct CommandRun {
  int status = -1;
  std::string out, err;
  std::set<std::string> files;  // the folder's files afterwards
};

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// runShell - the shell command in a fresh folder holding the meshes and setups of meshes/.
CommandRun runShell(const std::string& shell) {
  const fs::path top = scratchFolder(), work = top / "work";
  fs::create_directory(work);
  for (const auto& entry : fs::directory_iterator(fs::path(FESUITE_SOURCE) / "tests/companion/solve/meshes"))
    fs::copy_file(entry.path(), work / entry.path().filename());
  const std::string command = "cd '" + work.string() + "' && " + shell + " > ../out.txt 2> ../err.txt";
  CommandRun r;
  r.status = WEXITSTATUS(std::system(command.c_str()));
  r.out = slurp(top / "out.txt");
  r.err = slurp(top / "err.txt");
  for (const auto& entry : fs::directory_iterator(work)) r.files.insert(entry.path().filename().string());
  fs::remove_all(top);
  return r;
}

// run - femtool solve with args.
CommandRun run(const std::string& args) { return runShell(std::string(FEMTOOL_EXE) + " solve " + args); }

const std::set<std::string> kInputs = {"strip.msh", "bad_corner.msh", "strip.toml", "unknown_group.toml", "free.toml"};

TEST(SolveCommand, RefusalsWriteNothing) {
  const struct {
    const char* args;
    int status;
    const char* err;
  } cases[] = {
      {"bad_corner.msh --program korvel --setup strip.toml", 1,
       "femtool solve: bad_corner.msh:24: not a readable mesh: element 4 has corner -1, which is no node of the file\n"},
      {"strip.msh --program korvel --setup unknown_group.toml", 1,
       "femtool solve: unknown_group.toml:8: [boundary.clamp] names no physical curve or point of strip.msh "
       "(it has \"clamped\", \"loaded\")\n"},
      {"strip.msh --program korvel", 1, "femtool solve: a mesh needs --program and --setup\n"},
      {"strip.msh --program korvel --setup strip.toml --ordering best", 1,
       "femtool solve: --ordering best is none of metis, amd, default\n"},
      {"missing.dat", 2, "femtool: cannot read missing.dat\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const CommandRun r = run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.files, kInputs);
  }
}

// A strip held nowhere moves rigidly: its system is singular (which column fails first depends
// on the ordering), status 2, nothing written.
TEST(SolveCommand, ASingularMeshIsNamedAndNothingWritten) {
  const CommandRun r = run("strip.msh --program korvel --setup free.toml");
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(std::regex_match(r.err, std::regex("femtool solve: singular system: no stiffness left at node [1-6], "
                                                  "(R/X|Z/Y) direction \\(no support against rigid motion, or a "
                                                  "zero material constant\\)\n")))
      << r.err;
  EXPECT_EQ(r.files, kInputs);
}

TEST(SolveCommand, ASolveWritesItsResultsAndOneSummaryLine) {
  const CommandRun r = run("strip.msh --program korvel --setup strip.toml");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");  // not a terminal: no progress
  EXPECT_TRUE(std::regex_match(r.out, std::regex("femtool solve: korvel, 8 unknowns, 36 nonzeros in the factor "
                                                 "\\(amd\\), peak memory [0-9]+ MB, residual [0-9.]+e-[0-9]+; read "
                                                 "[0-9.]+ s, assemble and stresses [0-9.]+ s, order [0-9.]+ s, factor "
                                                 "[0-9.]+ s, solve [0-9.]+ s, write [0-9.]+ s, total [0-9.]+ s\n")))
      << r.out;
  std::set<std::string> files = kInputs;
  files.insert("strip.vtu");
  files.insert("strip_summary.csv");  // the maxima and the reactions beside the VTU
  EXPECT_EQ(r.files, files);
  const CommandRun quiet = run("strip.msh --program korvel --setup strip.toml --quiet -o results");
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.out + quiet.err, "");
  EXPECT_EQ(quiet.files.count("results.vtu"), 1u);
}

// On a terminal (script(1) gives the command one) every phase gets its progress line before the
// summary, each with the time since the start; --quiet leaves the terminal silent. The strip's
// free nodes 2, 3, 5, 6 all lie in element 2, so its 8 unknowns are coupled each with each: the
// upper triangle holds 8 x 9 / 2 = 36 entries, and so does the factor (nothing fills in).
TEST(SolveCommand, ProgressOnATerminalOnly) {
  if (std::system("script -qc true /dev/null > /dev/null 2>&1") != 0) GTEST_SKIP() << "no terminal from script(1)";
  auto onTerminal = [](const std::string& args) {
    return runShell("script -qc '" + std::string(FEMTOOL_EXE) + " solve " + args + "' /dev/null");
  };
  const CommandRun r = onTerminal("strip.msh --program korvel --setup strip.toml -o tty");
  const std::string t = "\\([0-9]+\\.[0-9] s\\)\r\n";
  EXPECT_TRUE(std::regex_match(r.out, std::regex("femtool solve: reading strip\\.msh " + t +
                                                 "femtool solve: assembling 2 elements " + t +
                                                 "femtool solve: ordering 8 unknowns, 36 entries of the matrix " + t +
                                                 "femtool solve: factorising \\(amd\\): the factor will hold 36 "
                                                 "nonzeros, 0 Gflop " + t + "femtool solve: solving " + t +
                                                 "femtool solve: stresses of 2 elements " + t +
                                                 "femtool solve: writing tty " + t + "femtool solve: korvel, .*\r\n")))
      << r.out;
  EXPECT_EQ(onTerminal("strip.msh --program korvel --setup strip.toml --quiet -o quiet").out, "");
}

// The mesh arrays compressed beside the solve are those the writer would make, for every model;
// a MeshesAhead never taken (a solve that failed) stops its thread as it ends.
TEST(SolveCommand, TheMeshCompressedBesideTheSolveIsTheWriters) {
  std::vector<Model> models(2);
  for (int k = 0; k < 2; ++k) {
    for (int n = 0; n < 30000; ++n) models[k].nodes.push_back({n * 0.5, k + n / 7.0});
    for (int e = 1; e + 1 < 30000; e += 2) models[k].elements.push_back({{e, e + 1, e + 2, e + 2}, 3, 1 + k});
  }
  {
    MeshesAhead ahead;
    startMeshesAhead(models, ahead);
    ASSERT_TRUE(ahead.job.finish());
    const std::vector<VtuMeshChunks>* chunks = &ahead.chunks;
    ASSERT_EQ(chunks->size(), 2u);
    for (int k = 0; k < 2; ++k) {
      VtuMeshChunks own;
      ASSERT_TRUE(compressVtuMesh(vtuMeshArrays(models[k]), 1, own));
      ASSERT_EQ((*chunks)[k].chunks.size(), own.chunks.size());
      for (size_t a = 0; a < own.chunks.size(); ++a) {
        EXPECT_EQ((*chunks)[k].chunks[a].header, own.chunks[a].header) << k << ' ' << a;
        EXPECT_EQ((*chunks)[k].chunks[a].blocks, own.chunks[a].blocks) << k << ' ' << a;
      }
    }
  }
  MeshesAhead untaken;
  startMeshesAhead(models, untaken);
}

}  // namespace
}  // namespace femtool::solve::test
