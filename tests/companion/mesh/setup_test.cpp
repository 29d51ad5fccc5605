// tests/companion/mesh/setup_test.cpp - the setup file: what each program reads from it, and
// the message (with its line) for each kind of malformed file.
#include <gtest/gtest.h>

#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/mesh/setup.h"
#include "test_support.h"

namespace {

using femtool::Program;
using femtool::mesh::readSetup;
using MeshSetup = femtool::mesh::Setup;

// The text goes into a file named s.toml in a fresh scratch folder, and the expected messages
// below count on that name. The reader's verdict is passed back unchanged, and what it reads or
// complains of lands in the caller's setup and errors.
bool readText(const std::string& text, Program program, MeshSetup& setup,
              std::vector<std::string>& errors) {
  const auto folder = meshtest::scratch("setup");
  meshtest::writeFile(folder / "s.toml", text);
  return readSetup((folder / "s.toml").string(), program, setup, errors);
}

TEST(SetupTest, KorvelSetupKeepsTheFileOrderAndDefaults) {
  MeshSetup s;
  std::vector<std::string> errors;
  // The streamed errors.front() is evaluated only when the assertion fails, so the empty list of a
  // good read is not touched.
  ASSERT_TRUE(readText("title = \"T\"\nidealization = \"axisymmetric\"\nself_weight = true\n"
                       "[material.zz]\nE = 1\nPR = 0.25\n[material.aa]\nE = 2.5\nPR = 0.1\nRHO = 7\n"
                       "[boundary.hole]\npressure = 10\n[boundary.axis]\nfix = \"xy\"\n"
                       "displacement = [0.5, -1]\n",
                       Program::Korvel, s, errors))
      << errors.front();
  // korvel's types count 1 plane strain, 2 plane stress, 3 axisymmetric.
  EXPECT_EQ(s.NTYPE, 3);
  EXPECT_EQ(s.NBODY, 1);
  ASSERT_EQ(s.materials.size(), 2u);
  EXPECT_EQ(s.materials[0].name, "zz");  // file order, not the keys' order
  // The values stand in the order E, PR, RHO, THICK. This material leaves out the last two, so
  // they take their defaults, 0 and 1; the next one gives RHO = 7 and defaults only THICK.
  EXPECT_EQ(s.materials[0].values, (std::vector<double>{1.0, 0.25, 0.0, 1.0}));
  EXPECT_EQ(s.materials[1].values, (std::vector<double>{2.5, 0.1, 7.0, 1.0}));
  ASSERT_EQ(s.boundaries.size(), 2u);
  EXPECT_TRUE(s.boundaries[0].hasPressure);
  // One key, fix = "xy", has to set both flags.
  EXPECT_TRUE(s.boundaries[1].fixX && s.boundaries[1].fixY);
  EXPECT_EQ(s.boundaries[1].dispY, -1.0);
}

TEST(SetupTest, UmbrikSetupReadsTheTimeData) {
  MeshSetup s;
  std::vector<std::string> errors;
  ASSERT_TRUE(readText("problem = \"temperature\"\n[material.rod]\nK = 3\nAREA = 0.5\n"
                       "[boundary.end]\nvalue = 20\n[time]\nstep = 0.1\ntotal = 1\n"
                       "output = [0.5, 1]\ninitial = 0\n",
                       Program::Umbrik, s, errors))
      << errors.front();
  // For umbrik the number comes from the problem key: 3 is "temperature" here, not korvel's
  // axisymmetric.
  EXPECT_EQ(s.NTYPE, 3);
  EXPECT_EQ(s.materials[0].area, 0.5);
  EXPECT_EQ(s.time.output, (std::vector<double>{0.5, 1.0}));
}

// 100 letters and 4 digits make 104 characters, and the distinct tail shows up a title cut at its
// end.
const std::string kTitle104 = std::string(100, 'T') + "1234";
// These strings stay at namespace scope because the case table below keeps only their c_str()
// pointers. kTitle104 must be defined first, as they are built from it in order of definition.
const std::string kLongTitle104 = "title = \"" + kTitle104 + "\"\nproblem = \"heat\"\n";
const std::string kLongTitle105 = "title = \"" + kTitle104 + "5\"\n";

// 104 characters is the most korvel keeps, so this title must pass whole; the table below refuses
// one of 105.
TEST(SetupTest, ATitleOfTheFullFieldIsKept) {
  MeshSetup s;
  std::vector<std::string> errors;
  ASSERT_TRUE(readText("title = \"" + kTitle104 + "\"\nidealization = \"plane stress\"\n[material.a]\n"
                       "E = 1\nPR = 0\n", Program::Korvel, s, errors)) << errors.front();
  EXPECT_EQ(s.title, kTitle104);
}

TEST(SetupTest, MalformedSetupsNameTheLine) {
  struct Case {
    int line;
    Program program;
    const char* text;
    const char* message;  // part of the first message
  };
  const Case kCases[] = {
      {__LINE__, Program::Korvel, "title = \"x\"\nidealization = plane\n", "s.toml:2:"},
      {__LINE__, Program::Korvel, "idealization = \"plane strain\"\n[material.a]\nE = 1\nPR = 0.3\nTHIK = 1\n",
       "s.toml:5: unknown key 'THIK' in [material.a] (korvel knows E, PR, RHO, THICK)"},
      {__LINE__, Program::Korvel, "idealization = \"plane strain\"\n[material.a]\nE = \"stiff\"\nPR = 0.3\n",
       "s.toml:3: E in [material.a] must be a number"},
      {__LINE__, Program::Korvel, "idealization = \"plane strain\"\n[material.a]\nPR = 0.3\n",
       "s.toml:2: [material.a] needs E"},
      {__LINE__, Program::Korvel, "idealization = \"plane\"\n[material.a]\nE = 1\nPR = 0\n",
       "s.toml:1: idealization must be one of \"plane strain\", \"plane stress\", \"axisymmetric\""},
      {__LINE__, Program::Korvel, "idealization = \"plane stress\"\n[material.a]\nE = 1\nPR = 0\n"
       "[boundary.b]\nfix = \"z\"\n", "s.toml:6: fix in [boundary.b] must be \"x\", \"y\" or \"xy\""},
      {__LINE__, Program::Korvel, "idealization = \"plane stress\"\n[material.a]\nE = 1\nPR = 0\n"
       "[boundary.b]\ntraction = [1]\n", "s.toml:6: traction in [boundary.b] must be a list of 2 numbers"},
      {__LINE__, Program::Tessan, "problem = \"seepage\"\n", "no [material.NAME] table"},
      {__LINE__, Program::Tessan, "[material.a]\nKX = 1\nKY = 1\n", "problem is missing"},
      {__LINE__, Program::Tessan, "problem = \"heat\"\n[material.a]\nKX = 1\nKY = 1\n[boundary.b]\n"
       "line_of_flow = 1\n", "s.toml:6: line_of_flow in [boundary.b] must be true or false"},
      {__LINE__, Program::Umbrik, "problem = \"consolidation\"\n[material.a]\nK = 1\n",
       "[time] is missing"},
      // korvel and umbrik read the title as A104; tessan's header card is (I5,A104) and the deck
      // puts a blank after the problem number, so 103 characters of the title reach tessan.
      {__LINE__, Program::Korvel, kLongTitle105.c_str(), "s.toml:1: title has 105 characters; korvel keeps 104"},
      {__LINE__, Program::Tessan, kLongTitle104.c_str(), "s.toml:1: title has 104 characters; tessan keeps 103"},
      {__LINE__, Program::Umbrik, "problem = \"flow\"\n[material.a]\nK = 1\n[boundary.b]\nvalue = 1\n"
       "load = 2\n", "s.toml:4: [boundary.b] gives both value and load"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    // Setup and errors are new for each case, so errors.front() cannot be a message left by an
    // earlier one.
    MeshSetup s;
    std::vector<std::string> errors;
    EXPECT_FALSE(readText(c.text, c.program, s, errors));
    // front() on an empty list is undefined, so a refusal without a message ends the test here.
    ASSERT_FALSE(errors.empty());
    // The message is searched for, not compared whole, so a case may give just a part such as
    // "s.toml:2:". Later errors are not looked at, so the reader must report the expected one
    // first.
    EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
  }
}

}  // namespace
