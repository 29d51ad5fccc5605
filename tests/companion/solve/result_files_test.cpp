// tests/companion/solve/result_files_test.cpp - the files of solved models: which are written
// and under which names (one VTU, a numbered series with its .pvd, a stem per problem), the
// summary's reaction rows worked out by hand, and a failure part way that leaves no file and
// keeps those an earlier run left.
#include <gtest/gtest.h>

#include <filesystem>  // std::filesystem
#include <fstream>     // std::ifstream, std::ofstream
#include <sstream>     // std::stringstream
#include <string>      // std::string

#include "companion/export/result_files.h"

namespace femtool {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh folder for one test.
fs::path folderFor(const std::string& test) {
  fs::path p = fs::temp_directory_path() / ("femtool_result_files_" + test + std::to_string(::getpid()));
  fs::remove_all(p);
  return p;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// One square element held at nodes 1 and 4, pulled at 2 and 3; the reactions as a solve gives them.
Model solvedSquare() {
  Model m;
  m.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m.elements = {{{1, 2, 3, 4}, 4, 1}};
  ResultSet r;
  r.nodeFields = {{"displacement", 2, {0, 0, 0.5, 0.25, 0.5, -0.25, 0, 0}}};
  r.reactions = {{1, 0, -1.5}, {1, 1, 0.25}, {4, 0, -0.5}, {4, 1, -0.75}};
  m.results = {r};
  return m;
}

TEST(ResultFiles, SteadyModelWritesOneVtuAndTheTables) {
  fs::path folder = folderFor("steady");
  Model m = solvedSquare();
  addReactionSummary(m, m.results[0]);
  ResultFileOptions withTables;
  withTables.tables = true;
  std::vector<std::string> written;
  std::string why;
  ASSERT_TRUE(writeResultFiles({m}, (folder / "square").string(), withTables, written, why)) << why;
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"square.vtu", "square_elements.csv", "square_nodes.csv",
                                                       "square_reactions.csv", "square_summary.csv"}));
  EXPECT_EQ(written.size(), 5u);
  // x: -1.5 - 0.5 = -2, the largest -1.5 at node 1; y: 0.25 - 0.75 = -0.5, the largest -0.75 at node 4.
  EXPECT_EQ(readFile(folder / "square_summary.csv"),
            "quantity,value,at,number\nreactions_x,-2,,\nreactions_y,-0.5,,\n"
            "max_abs_reaction_x,-1.5,node,1\nmax_abs_reaction_y,-0.75,node,4\n");
  fs::remove_all(folder);
}

// A sum the set has already is not repeated; a component with no reaction (the y of a set
// held only in x, or a transient set that gives none) has no row at all.
TEST(ResultFiles, ReactionSumsOnlyOnceAndOnlyWhereThereAreReactions) {
  Model m = solvedSquare();
  m.results[0].scalars = {{"reactions_x", -2}};
  addReactionSummary(m, m.results[0]);
  ASSERT_EQ(m.results[0].scalars.size(), 2u);
  EXPECT_EQ(m.results[0].scalars[1].first, "reactions_y");
  Model heldInX = solvedSquare();
  heldInX.results[0].reactions = {{1, 0, -1.5}, {4, 0, -0.5}};
  addReactionSummary(heldInX, heldInX.results[0]);
  ASSERT_EQ(heldInX.results[0].scalars.size(), 1u);
  EXPECT_EQ(heldInX.results[0].scalars[0].first, "reactions_x");
  ASSERT_EQ(heldInX.results[0].maxima.size(), 1u);
  EXPECT_EQ(heldInX.results[0].maxima[0].field, "reaction_x");
  Model none = solvedSquare();
  none.results[0].reactions.clear();
  addReactionSummary(none, none.results[0]);
  EXPECT_TRUE(none.results[0].scalars.empty());
  EXPECT_TRUE(none.results[0].maxima.empty());
}

TEST(ResultFiles, SeveralTimesWriteASeriesAndItsCollection) {
  fs::path folder = folderFor("series");
  Model m = solvedSquare();
  m.results.resize(3, m.results[0]);
  for (int k = 0; k < 3; ++k) m.results[k].time = 0.5 * k;
  std::vector<std::string> written;
  std::string why;
  ASSERT_TRUE(writeResultFiles({m}, (folder / "bar").string(), {}, written, why)) << why;
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"bar.pvd", "bar_1.vtu", "bar_2.vtu", "bar_3.vtu",
                                                       "bar_summary.csv"}));
  std::string pvd = readFile(folder / "bar.pvd");
  EXPECT_NE(pvd.find("<DataSet timestep=\"0\" part=\"0\" file=\"bar_1.vtu\"/>"), std::string::npos);
  EXPECT_NE(pvd.find("<DataSet timestep=\"1\" part=\"0\" file=\"bar_3.vtu\"/>"), std::string::npos);
  fs::remove_all(folder);
}

TEST(ResultFiles, SeveralProblemsEachTakeTheirNumber) {
  fs::path folder = folderFor("problems");
  Model one = solvedSquare(), three = solvedSquare();
  one.problem = 1;
  three.problem = 3;
  std::vector<std::string> written;
  std::string why;
  ASSERT_TRUE(writeResultFiles({one, three}, (folder / "sheet").string(), {}, written, why)) << why;
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"sheet_1.vtu", "sheet_1_summary.csv", "sheet_3.vtu",
                                                       "sheet_3_summary.csv"}));
  fs::remove_all(folder);
}

// A folder where square_summary.csv.part cannot be made (a directory holds its name): the VTU
// already written under its temporary name goes, and the earlier run's square.vtu stays.
TEST(ResultFiles, AFailurePartWayLeavesNothingNew) {
  fs::path folder = folderFor("failure");
  fs::create_directories(folder / "square_summary.csv.part");
  std::ofstream(folder / "square.vtu") << "earlier run";
  std::vector<std::string> written;
  std::string why;
  EXPECT_FALSE(writeResultFiles({solvedSquare()}, (folder / "square").string(), {}, written, why));
  EXPECT_EQ(why, "cannot write " + (folder / "square_summary.csv").string());
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"square.vtu", "square_summary.csv.part"}));
  EXPECT_EQ(readFile(folder / "square.vtu"), "earlier run");
  fs::remove_all(folder);
}

TEST(ResultFiles, AStemThatIsAFolderIsRefused) {
  fs::path folder = folderFor("stem");
  fs::create_directories(folder);
  for (const std::string& stem : {folder.string(), folder.string() + "/"}) {
    std::vector<std::string> written;
    std::string why;
    EXPECT_FALSE(writeResultFiles({solvedSquare()}, stem, {}, written, why));
    EXPECT_EQ(why, stem + " is a folder: the results need a name without extension in it, as " +
                       (fs::path(stem) / "results").string());
  }
  EXPECT_TRUE(fs::is_empty(folder));
  fs::remove_all(folder);
}

TEST(ResultFiles, AFolderThatCannotBeMadeIsNamed) {
  fs::path folder = folderFor("file");
  std::ofstream(folder) << "a file";
  std::vector<std::string> written;
  std::string why;
  EXPECT_FALSE(writeResultFiles({solvedSquare()}, (folder / "out" / "square").string(), {}, written, why));
  EXPECT_EQ(why.rfind("cannot make the folder " + (folder / "out").string() + ": ", 0), 0u) << why;
  fs::remove(folder);
}

}  // namespace
}  // namespace femtool
