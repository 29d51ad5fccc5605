// tests/companion/solve/fields_command_test.cpp - femtool solve as a user runs it on tessan's and
// umbrik's inputs: the column of examples/mesh/ (consolidation, drained at both faces) writes a
// .pvd series of one VTU per printed time. The printed times are the setup's nine output times,
// each a multiple of the step of 5000, and the last ends the stepping: with cv = K / (RO_DEN C_MV)
// = 1.0194e-6 and the drainage path 1 (half the layer), Terzaghi's degree reaches 0.98 between
// 1.2e6 (Tv 1.22, U 0.96) and 1.6e6 (Tv 1.63, U 0.985). A deck of five tessan problems writes
// a stem of results each; a singular deck, and an umbrik deck on which umbrik divides by 0, write
// nothing, with status 2.
#include <gtest/gtest.h>

#include <sys/wait.h>  // WIFEXITED, WEXITSTATUS
#include <unistd.h>    // getpid

#include <cstdlib>     // std::system
#include <filesystem>  // std::filesystem
#include <fstream>     // std::ifstream
#include <regex>       // std::regex
#include <sstream>     // std::stringstream
#include <string>      // std::string
#include <vector>      // std::vector

namespace {

namespace fs = std::filesystem;

const fs::path kSource = FESUITE_SOURCE;

struct Folder {
  fs::path path = fs::temp_directory_path() / ("solve_fields_command_" + std::to_string(::getpid()));
  Folder() { fs::create_directories(path); }
  ~Folder() { fs::remove_all(path); }
};

// femtool - the command's exit status, its output and errors into the folder's files.
int femtool(const Folder& f, const std::string& arguments) {
  const std::string line = std::string(FEMTOOL_EXE) + " solve " + arguments + " > " + (f.path / "out").string() +
                           " 2> " + (f.path / "err").string();
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string text(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FieldsCommand, ColumnWritesASeriesOfItsPrintedTimes) {
  Folder f;
  const fs::path mesh = kSource / "examples/mesh";
  ASSERT_EQ(femtool(f, (mesh / "column.msh").string() + " --program umbrik --setup " + (mesh / "column.toml").string() +
                           " -o " + (f.path / "col").string()), 0)
      << text(f.path / "err");
  const std::string series = text(f.path / "col.pvd");
  const std::regex dataset(R"re(<DataSet timestep="([^"]+)" part="0" file="([^"]+)"/>)re");
  std::vector<double> times;
  for (auto i = std::sregex_iterator(series.begin(), series.end(), dataset); i != std::sregex_iterator(); ++i) {
    times.push_back(std::stod((*i)[1]));
    EXPECT_TRUE(fs::exists(f.path / (*i)[2].str())) << (*i)[2];
  }
  const std::vector<double> printed = {5000, 20000, 50000, 100000, 200000, 400000, 800000, 1200000, 1600000};
  EXPECT_EQ(times, printed) << series;
}

TEST(FieldsCommand, ProblemsOfADeckEachWriteTheirStem) {
  Folder f;
  ASSERT_EQ(femtool(f, (kSource / "examples/tessan/problems.dat").string() + " -o " + (f.path / "p").string()), 0)
      << text(f.path / "err");
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(fs::exists(f.path / ("p_" + std::to_string(k) + ".vtu"))) << k;
}

TEST(FieldsCommand, ASingularDeckWritesNothing) {
  Folder f;
  const fs::path deck = kSource / "tests/fieldsolve/golden/singular_torsion/input";
  ASSERT_FALSE(fs::is_empty(deck));
  const fs::path input = fs::directory_iterator(deck)->path();
  EXPECT_EQ(femtool(f, input.string() + " -o " + (f.path / "s").string()), 2);
  EXPECT_NE(text(f.path / "err").find("singular system: no value determined at node"), std::string::npos)
      << text(f.path / "err");
  for (const auto& entry : fs::directory_iterator(f.path))
    EXPECT_TRUE(entry.path().filename() == "out" || entry.path().filename() == "err") << entry.path();
}

// An umbrik deck whose chain ends where it began: the initial values on the line through its end
// values divide by Y(3) - Y(1) = 0, where umbrik stops with a division by zero. Refused, nothing
// written.
TEST(FieldsCommand, AnUmbrikDeckTheProgramDividesByZeroOnWritesNothing) {
  Folder f;
  const fs::path deck = f.path / "loop.dat";
  std::ofstream(deck) << "CHAIN BACK TO ITS START\n3 1 0 0 3 2 1\n1.0 1.0 1.0 0.0\n1 1 0.0 0.0\n2 0 1.0 0.0\n"
                         "3 0 0.0 0.0\n1 1 2 1\n2 2 3 1\n1\n1.0\n0.5 1.0 2\n0.5\n10.0 20.0\n";
  EXPECT_EQ(femtool(f, deck.string() + " -o " + (f.path / "s").string()), 2);
  EXPECT_NE(text(f.path / "err").find("femtool solve: node 2: its initial value is not a finite number"),
            std::string::npos)
      << text(f.path / "err");
  for (const auto& entry : fs::directory_iterator(f.path))
    EXPECT_TRUE(entry.path().filename() == "out" || entry.path().filename() == "err" || entry.path() == deck)
        << entry.path();
}

}  // namespace
