// tests/companion/mesh/robust_test.cpp - malformed mesh files, values the decks cannot hold and
// files that cannot be written: one message with its line, status 1, and no deck, no temporary
// file left. Line numbers in the expected messages are counted by hand in the fixtures below.
#include <gtest/gtest.h>

#include <filesystem>  // std::filesystem::exists, std::filesystem::directory_iterator
#include <string>      // std::string

#include "test_support.h"

namespace {

using meshtest::femtoolMesh;
using meshtest::writeFile;

// One quadrilateral (surface 1, physical "body") and the line element of its left side (curve
// 1, physical "left"), MSH 4.1 ASCII; line numbers on the right for the cases below.
const std::string kMesh41 =
    "$MeshFormat\n4.1 0 8\n$EndMeshFormat\n"                            // 1-3
    "$PhysicalNames\n2\n1 2 \"left\"\n2 1 \"body\"\n$EndPhysicalNames\n"  // 4-8
    "$Entities\n0 1 1 0\n1 0 0 0 0 1 0 1 2 0\n1 0 0 0 1 1 0 1 1 1 1\n$EndEntities\n"  // 9-13
    "$Nodes\n2 4 1 4\n"                                                 // 14-15
    "1 1 0 2\n1\n4\n0 0 0\n0 1 0\n"                                     // 16-20
    "2 1 0 2\n2\n3\n1 0 0\n1 1 0\n$EndNodes\n"                          // 21-26
    "$Elements\n2 2 1 2\n1 1 1 1\n1 1 4\n2 1 3 1\n2 1 2 3 4\n$EndElements\n";  // 27-33

// The same mesh in MSH 2.2 ASCII.
const std::string kMesh22 =
    "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n"                            // 1-3
    "$PhysicalNames\n2\n1 2 \"left\"\n2 1 \"body\"\n$EndPhysicalNames\n"  // 4-8
    "$Nodes\n4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n$EndNodes\n"         // 9-15
    "$Elements\n2\n1 1 2 2 1 1 4\n2 3 2 1 1 1 2 3 4\n$EndElements\n";   // 16-20

// The same mesh in MSH 4.0 ASCII, which the scan leaves to the library, with corner -1: the
// library dies on it (a segmentation fault) in the reading child.
const std::string kMesh40CornerMinus1 =
    "$MeshFormat\n4 0 8\n$EndMeshFormat\n$Nodes\n1 4\n1 2 0 4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n"
    "4 0 1 0\n$EndNodes\n$Elements\n1 1\n1 2 3 1\n1 1 2 3 -1\n$EndElements\n";

const char* const kSetup =
    "title = \"ONE ELEMENT HELD AT THE LEFT\"\nidealization = \"plane stress\"\n"
    "[material.body]\nE = 1000.0\nPR = 0.25\n[boundary.left]\nfix = \"xy\"\n";

std::string edited(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.substr(0, at) + to + text.substr(at + from.size());
}

// Nothing in the folder but the inputs: no deck and no temporary file of one.
void expectOnlyInputs(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "m.msh" || name == "s.toml" || name == "d.dat" || name.rfind("std", 0) == 0)
        << name;
  }
  EXPECT_FALSE(std::filesystem::is_regular_file(folder / "d.dat"));
}

TEST(RobustTest, TheFixturesMakeADeck) {
  for (const std::string& mesh : {kMesh41, kMesh22}) {
    const auto folder = meshtest::scratch("fixture");
    writeFile(folder / "m.msh", mesh);
    writeFile(folder / "s.toml", kSetup);
    const meshtest::Run r = femtoolMesh(folder, "m.msh", "korvel", "s.toml", "d.dat");
    EXPECT_NE(r.status, 1) << r.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "d.dat"));
  }
}

// Each malformed file: status 1, its one message, "no deck written", nothing else on standard
// error. The last case is the library's own crash, in the reading child.
TEST(RobustTest, MalformedMeshesAreNotReadable) {
  struct Case {
    int line;
    std::string mesh;
    const char* message;  // the first line of standard error after "femtool mesh: "
  };
  const Case kCases[] = {
      {__LINE__, edited(kMesh41, "2 1 2 3 4\n", "2 1 2 3 -1\n"),
       "m.msh:32: not a readable mesh: element 2 has corner -1, which is no node of the file"},
      {__LINE__, edited(kMesh41, "2 1 \"body\"", "9 1 \"body\""),
       "m.msh:7: not a readable mesh: the dimension of a physical name is 9, outside 0 .. 3"},
      {__LINE__, edited(kMesh41, "2\n3\n1 0 0", "2\n2147483648\n1 0 0"),
       "m.msh:23: not a readable mesh: node tag is 2147483648, outside 1 .. 2147483647"},
      {__LINE__, edited(kMesh41, "2 4 1 4", "2 2147483647 1 4"),
       "m.msh:15: not a readable mesh: the header declares 2147483647 nodes, its blocks hold 4"},
      {__LINE__, edited(kMesh41, "2 4 1 4", "2 100000000 1 4"),
       "m.msh:15: not a readable mesh: the header declares 100000000 nodes, its blocks hold 4"},
      {__LINE__, edited(kMesh41, "2 2 1 2", "2 2 1 9"),
       "m.msh:28: not a readable mesh: the header gives elements 1 .. 9, its blocks hold 1 .. 2"},
      {__LINE__, edited(kMesh41, "2 1 3 1\n", "2 1 1 1\n"),
       "m.msh:31: not a readable mesh: an element block of dimension 2 holds elements of dimension 1"},
      {__LINE__, edited(kMesh22, "$Nodes\n4\n", "$Nodes\n3\n"),
       "m.msh:14: not a readable mesh: the node count 3 is below the nodes given"},
      {__LINE__, edited(kMesh22, "$Nodes\n4\n", "$Nodes\n5\n"),
       "m.msh:15: not a readable mesh: the node count 5 is above the 4 nodes given"},
      {__LINE__, edited(kMesh22, "2 3 2 1 1", "2 77 2 1 1"),
       "m.msh:19: not a readable mesh: element type 77 is not one of the format's types (1-31, 92, 93)"},
      {__LINE__, edited(kMesh41, "4.1 0 8", "4.1 1 8"),
       "m.msh:2: not a readable mesh: the header says binary (file type 1), but the binary mark does "
       "not follow it"},
      {__LINE__, "$NOD\n1\n1 0 0 0\n$ENDNOD\n",
       "m.msh:1: not a readable mesh: unsupported mesh format version 1 (2.2, 4.x supported)"},
      {__LINE__, edited(kMesh41, "4.1 0 8", "5 0 8"),
       "m.msh:2: not a readable mesh: unsupported mesh format version 5 (2.2, 4.x supported)"},
      {__LINE__, "Point(1) = {0, 0, 0};\n",
       "m.msh:1: not a readable mesh: it does not begin with $MeshFormat (a .geo file is meshed "
       "first: gmsh -2 FILE.geo -o FILE.msh)"},
      {__LINE__, edited(kMesh41, "1 1 0\n$EndNodes", "1 nan 0\n$EndNodes"),
       "m.msh: node 3 has y = nan; a coordinate must be a finite number of at most 3.4e38 in size"},
      {__LINE__, edited(kMesh22, "3 1 1 0", "3 1e39 1 0"),
       "m.msh: node 3 has x = 1e+39; a coordinate must be a finite number of at most 3.4e38 in size"},
      {__LINE__, kMesh40CornerMinus1,
       "m.msh: not a readable mesh: the mesher's library stopped on it (signal 11, Segmentation fault)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const auto folder = meshtest::scratch("malformed");
    writeFile(folder / "m.msh", c.mesh);
    writeFile(folder / "s.toml", kSetup);
    const meshtest::Run r = femtoolMesh(folder, "m.msh", "korvel", "s.toml", "d.dat");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "femtool mesh: " + std::string(c.message) + "\nfemtool mesh: no deck written\n");
    expectOnlyInputs(folder);
  }
}

// Setups whose values no deck can carry, and decks that cannot be written or could not be read.
TEST(RobustTest, RefusedBeforeAnythingIsWritten) {
  struct Case {
    int line;
    std::string mesh;   // file contents, or "@NAME" for examples/mesh/NAME.msh
    const char* program;
    std::string setup;
    const char* message;
  };
  const Case kCases[] = {
      {__LINE__, "@dam", "tessan",
       "problem = \"seepage\"\n[material.soil]\nKX = 1\nKY = 1\n[boundary.reservoir]\nvalue = 10.0\n"
       "[boundary.section_a]\nvalue = 5.0\nline_of_flow = true\n",
       "s.toml:7: [boundary.section_a] gives both value and line_of_flow; a line of flow crosses "
       "the mesh and holds no node of it: give the value on a curve of its own"},
      {__LINE__, kMesh41, "korvel", edited(kSetup, "E = 1000.0", "E = inf"),
       "s.toml:4: E in [material.body] is inf; it must be a finite number of at most 3.4e38 in "
       "size (the programs' reals)"},
      {__LINE__, kMesh41, "korvel", edited(kSetup, "PR = 0.25", "PR = nan"),
       "s.toml:5: PR in [material.body] is nan; it must be a finite number of at most 3.4e38 in "
       "size (the programs' reals)"},
      {__LINE__, kMesh41, "korvel", edited(kSetup, "E = 1000.0", "E = 1e39"),
       "s.toml:4: E in [material.body] is 1e+39; it must be a finite number of at most 3.4e38 in "
       "size (the programs' reals)"},
      {__LINE__, kMesh41, "korvel", edited(kSetup, "fix = \"xy\"", "fix = \"x\"\nload = [-inf, 0]"),
       "s.toml:8: load in [boundary.left] must be a list of 2 numbers (finite, at most 3.4e38 in size)"},
      {__LINE__, kMesh41, "korvel", edited(kSetup, "HELD AT", "HELD\\nAT"),
       "s.toml:1: title holds a line break; the deck's title is one line"},
      {__LINE__, kMesh41, "korvel", edited(kSetup, "HELD AT", "HELD\\rAT"),
       "s.toml:1: title holds a line break; the deck's title is one line"},
      {__LINE__, kMesh41, "korvel", edited(kSetup, "HELD AT", "HELD\\u000cAT"),
       "s.toml:1: title holds the control character 12; the deck's title is one line of text"},
      // Node 4 lies on "left" and on the point "corner": its loads add up to 6e38. One element
      // has one band in every numbering, so the file's is kept and node 4 is the deck's line
      // 3 + 4 (title, counts, material, nodes 1 to 4).
      {__LINE__,
       edited(edited(kMesh22, "2\n1 2 \"left\"", "3\n0 3 \"corner\"\n1 2 \"left\""), "$Elements\n2\n",
              "$Elements\n3\n3 15 2 3 1 4\n"),
       "korvel", edited(kSetup, "fix = \"xy\"", "fix = \"y\"\nload = [3e38, 0]\n[boundary.corner]\nload = [3e38, 0]"),
       "line 7 of the deck would hold 6e+38, beyond the programs' 32-bit reals (at most 3.4e38 in size)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const auto folder = meshtest::scratch("refused");
    if (c.mesh.front() == '@')
      std::filesystem::copy_file(meshtest::examples() + "/mesh/" + c.mesh.substr(1) + ".msh", folder / "m.msh");
    else
      writeFile(folder / "m.msh", c.mesh);
    writeFile(folder / "s.toml", c.setup);
    const meshtest::Run r = femtoolMesh(folder, "m.msh", c.program, "s.toml", "d.dat");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "femtool mesh: " + std::string(c.message) + "\nfemtool mesh: no deck written\n");
    expectOnlyInputs(folder);
  }
}

TEST(RobustTest, MissingSetupAndUnwritableDeckSayWhyPlainly) {
  const auto folder = meshtest::scratch("files");
  writeFile(folder / "m.msh", kMesh41);
  meshtest::Run r = femtoolMesh(folder, "m.msh", "korvel", "missing.toml", "d.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "femtool mesh: missing.toml: no such setup file\nfemtool mesh: no deck written\n");
  // The deck's name is a folder: the complete text cannot take its place, and no part of it stays.
  writeFile(folder / "s.toml", kSetup);
  std::filesystem::create_directory(folder / "d.dat");
  r = femtoolMesh(folder, "m.msh", "korvel", "s.toml", "d.dat");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("femtool mesh: d.dat: cannot be written\n"), std::string::npos) << r.err;
  expectOnlyInputs(folder);
}

}  // namespace
