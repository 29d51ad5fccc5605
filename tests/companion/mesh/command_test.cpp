// tests/companion/mesh/command_test.cpp - `femtool mesh` as a user runs it: a strip whose own
// numbering needs a band of 60 comes out within korvel's limit and runs; triangles become
// quadrilaterals with a repeated corner; bad input gives one clear message and no deck.
#include <gtest/gtest.h>

#include <filesystem>  // std::filesystem::exists
#include <regex>       // std::regex, std::smatch
#include <sstream>     // std::istringstream, std::ostringstream
#include <string>      // std::string

#include "test_support.h"

namespace {

using meshtest::femtoolMesh;
using meshtest::run;
using meshtest::writeFile;

// The table names must match the physical groups gridMesh writes: surface "body", curves "left"
// and "right".
const char* const kStripSetup =
    "title = \"STRIP 27 X 3, HELD AT THE LEFT, PULLED AT THE RIGHT\"\n"
    "idealization = \"plane stress\"\n"
    "[material.body]\nE = 1000.0\nPR = 0.25\n"
    "[boundary.left]\nfix = \"xy\"\n"
    "[boundary.right]\ntraction = [1.0, 0.0]\n";

TEST(CommandTest, StripNeedingBand60ComesWithinTheLimit) {
  const auto folder = meshtest::scratch("strip");
  // Rows of 28 make an element hold nodes n, n + 1, n + 29 and n + 28, a difference of 29, so
  // IBAND is 2 * 29 + 2 = 60. The mesh has 112 nodes, below korvel's limit of 220, so the band is
  // what stands in its way.
  writeFile(folder / "strip.msh", meshtest::gridMesh(28, 4));  // rows of 28: IBAND 60
  writeFile(folder / "strip.toml", kStripSetup);
  const meshtest::Run made = femtoolMesh(folder, "strip.msh", "korvel", "strip.toml", "strip.dat");
  // Stops here on failure, because the steps below need both the command's report and the deck.
  ASSERT_EQ(made.status, 0) << made.err;
  // The band the command reports after renumbering is the one korvel finds in the deck.
  std::smatch band;
  // The match results point into made.out, so made has to outlive every use of band.
  ASSERT_TRUE(std::regex_search(made.out, band,
                                std::regex("band: IBAND 60 in the mesh file's numbering, (\\d+) after")))
      << made.out;
  // IBAND is twice the difference plus 2 and so is even: the widest band that passes is 34, a
  // difference of 16.
  EXPECT_LE(std::stoi(band[1]), 35);
  // korvel takes the deck's name without its extension on standard input, here for strip.dat.
  const meshtest::Run korvel = run(folder, meshtest::program("korvel"), "strip\n");
  // korvel right-aligns the number in 11 columns, so the padding depends on its digits: a
  // two-digit band follows 9 spaces.
  EXPECT_NE(korvel.out.find("MATRIX BANDWIDTH (IBAND) ............. " + std::string(11 - band[1].length(), ' ') +
                            band[1].str()), std::string::npos) << korvel.out;
  EXPECT_NE(korvel.out.find("Analysis Complete"), std::string::npos);
}

TEST(CommandTest, TrianglesBecomeQuadrilateralsWithARepeatedCorner) {
  const auto folder = meshtest::scratch("triangles");
  // Two clockwise triangles on the unit square; the deck turns them and repeats corner 3.
  writeFile(folder / "t.msh",
            "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$PhysicalNames\n2\n2 1 \"body\"\n1 2 \"left\"\n"
            "$EndPhysicalNames\n$Nodes\n4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n$EndNodes\n"
            "$Elements\n3\n1 1 2 2 1 1 4\n2 2 2 1 1 1 3 2\n3 2 2 1 1 1 4 3\n$EndElements\n");
  // [material.body] and [boundary.left] refer to the surface and the curve (side 1-4) named in the
  // mesh above.
  writeFile(folder / "t.toml", "problem = \"heat\"\n[material.body]\nKX = 1\nKY = 1\n[boundary.left]\nvalue = 5\n");
  ASSERT_EQ(femtoolMesh(folder, "t.msh", "tessan", "t.toml", "t.dat").status, 0);
  const std::string deck = meshtest::readFile(folder / "t.dat");
  std::istringstream cards(deck);
  std::string line;
  // Three single lines come first, then one line for each of the 4 nodes, which leaves the stream
  // at the first element.
  for (int skip = 0; skip < 1 + 1 + 1 + 4; ++skip) std::getline(cards, line);  // header to nodes
  for (int m = 1; m <= 2; ++m) {
    int number = 0, n1 = 0, n2 = 0, n3 = 0, n4 = 0, material = 0;
    // Extraction skips line ends, so the loop needs no getline. If a read fails, number is 0 and
    // the check against m reports it.
    cards >> number >> n1 >> n2 >> n3 >> n4 >> material;
    EXPECT_EQ(number, m);
    EXPECT_EQ(n3, n4) << "element " << m;
    // Guards the check above, which would also pass if the corners were all equal, such as all
    // zero after a failed read.
    EXPECT_NE(n2, n3) << "element " << m;
  }
  run(folder, meshtest::program("tessan"), "t.dat\nt.out\n");  // clockwise would stop it
  EXPECT_EQ(meshtest::readFile(folder / "t.out").find("NEGATIVE"), std::string::npos);
  // Needed beside the check above: readFile gives an empty text for a missing report, and that
  // holds no "NEGATIVE" either.
  EXPECT_NE(meshtest::readFile(folder / "t.out").find("OUTPUT TABLE 2"), std::string::npos);
}

// Meshes and setups that must be refused, each with the message that says why.
struct BadCase {
  // Source line of the case, shown by SCOPED_TRACE so that a failure inside the loop points to its
  // entry in the table.
  int line;
  // Must not be empty, since the loop looks at its first character; MSH text starts with '$', so
  // '@' can't be mistaken for contents.
  std::string mesh;     // file contents, or "@NAME" for examples/mesh/NAME.msh
  const char* program;
  std::string setup;    // file contents, or "@NAME" for examples/mesh/NAME.toml
  const char* message;  // part of standard error
};

// The element's first tag, its physical group, is 0, and there is no $PhysicalNames section.
const char* const kNoGroups =
    "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n$EndNodes\n"
    "$Elements\n1\n1 3 2 0 1 1 2 3 4\n$EndElements\n";
// Element 1 is in group 1, "body"; element 2 has physical tag 0 on surface 2, so one surface is
// named and the other is not.
const char* const kUnnamedSurface =
    "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$PhysicalNames\n1\n2 1 \"body\"\n$EndPhysicalNames\n"
    "$Nodes\n6\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n5 2 0 0\n6 2 1 0\n$EndNodes\n"
    "$Elements\n2\n1 3 2 1 1 1 2 3 4\n2 3 2 0 2 2 5 6 3\n$EndElements\n";
// A four-node quadrilateral (type 3) beside a six-node triangle (type 9). They share side 2-3,
// where the triangle has midside node 8 and the quadrilateral has none.
const char* const kMixedOrders =
    "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$PhysicalNames\n1\n2 1 \"body\"\n$EndPhysicalNames\n"
    "$Nodes\n9\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n5 2 0 0\n6 1.5 0 0\n7 1.5 0.5 0\n8 1 0.5 0\n"
    "9 2 1 0\n$EndNodes\n"
    "$Elements\n2\n1 3 2 1 1 1 2 3 4\n2 9 2 1 1 2 5 3 6 7 8\n$EndElements\n";
const char* const kKorvelSetup =
    "idealization = \"plane strain\"\n[material.body]\nE = 1\nPR = 0.3\n";
const char* const kTessanSetup = "problem = \"heat\"\n[material.body]\nKX = 1\nKY = 1\n";

// A chain of `nodes` nodes along x as 2-node lines of physical curve "body".
std::string chainMesh(int nodes) {
  std::ostringstream m;
  m << "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$PhysicalNames\n1\n1 1 \"body\"\n$EndPhysicalNames\n"
    << "$Nodes\n" << nodes << "\n";
  for (int n = 1; n <= nodes; ++n) m << n << " " << n - 1 << " 0 0\n";
  m << "$EndNodes\n$Elements\n" << nodes - 1 << "\n";
  for (int e = 1; e < nodes; ++e) m << e << " 1 2 1 1 " << e << " " << e + 1 << "\n";
  m << "$EndElements\n";
  return m.str();
}

// The consolidation of the column example with `count` output times 1, 2, ...
std::string columnSetup(int count) {
  std::string times;
  for (int t = 1; t <= count; ++t) times += (t > 1 ? ", " : "") + std::to_string(t);
  return "problem = \"consolidation\"\n[material.clay]\nK = 1e-8\nC_MV = 1e-3\nRO_DEN = 9.81\n"
         "[time]\nstep = 1\ntotal = 100\noutput = [" + times + "]\ninitial = 100\n";
}

TEST(CommandTest, BadInputIsRefusedWithAMessageAndNoDeck) {
  const BadCase kCases[] = {
      {__LINE__, kNoGroups, "korvel", kKorvelSetup,
       "m.msh: the mesh has no physical groups; name the materials (Physical Surface)"},
      {__LINE__, kUnnamedSurface, "korvel", kKorvelSetup,
       "m.msh: surface 2 holds 1 elements but lies in no physical surface"},
      {__LINE__, "@plate", "korvel", std::string(kKorvelSetup) + "[boundary.hole]\nfix = \"x\"\n",
       "s.toml:5: [boundary.hole] names no physical curve or point of m.msh (it has \"bottom\", "
       "\"left\", \"right\")"},
      {__LINE__, "@plate", "korvel", "idealization = \"plane strain\"\n[material.steel]\nE = 1\nPR = 0.3\n",
       "s.toml:2: [material.steel] names no physical surface of m.msh (it has \"plate\")"},
      {__LINE__, "@plate", "korvel", "idealization = \"plane strain\"\n[material.steel]\nE = 1\nPR = 0.3\n",
       "m.msh: physical surface \"plate\" has no [material.plate] in s.toml"},
      {__LINE__, kMixedOrders, "korvel", kKorvelSetup, "m.msh: mixed element orders in the surfaces"},
      {__LINE__, meshtest::gridMesh(30, 8), "korvel", kKorvelSetup,
       "korvel: 240 nodes, 20 above its limit of 220"},
      {__LINE__, meshtest::gridMesh(27, 12), "tessan", kTessanSetup,
       "tessan: 324 nodes, 24 above its limit of 300\nfemtool mesh: tessan: 286 elements, 36 above its limit of 250"},
      // One count beyond its table each, the rest within: the deck's tables are never filled.
      // The left side of a 4 x 25 grid is 24 line elements, a surface load each; the left side
      // of a 3 x 60 grid holds 60 nodes, a prescribed value each.
      {__LINE__, meshtest::gridMesh(4, 25), "korvel", std::string(kKorvelSetup) + "[boundary.left]\ntraction = [1, 0]\n",
       "korvel: 24 surface loads, 4 above its limit of 20\nfemtool mesh: no deck written"},
      {__LINE__, meshtest::gridMesh(3, 60), "tessan", std::string(kTessanSetup) + "[boundary.left]\nvalue = 1\n",
       "tessan: 60 prescribed values, 10 above its limit of 50\nfemtool mesh: no deck written"},
      {__LINE__, chainMesh(103), "umbrik", "problem = \"flow\"\n[material.body]\nK = 1\n",
       "umbrik: 103 nodes, 2 above its limit of 101\nfemtool mesh: umbrik: 102 elements, 2 above its limit of 100\n"},
      {__LINE__, "@column", "umbrik", columnSetup(51), "umbrik: 51 output times, 1 above its limit of 50\n"},
      {__LINE__, "@plate", "korvel", "idealization = \"plane strain\"\n[material.plate\nE = 1\n",
       "s.toml:2:"},
      {__LINE__, "@column", "korvel", kKorvelSetup, "m.msh: no surface elements"},
      {__LINE__, "@plate", "umbrik", "problem = \"flow\"\n[material.plate]\nK = 1\n",
       "m.msh: the mesh holds surface elements; umbrik takes a chain of line elements"},
  };
  for (const BadCase& c : kCases) {
    SCOPED_TRACE(c.line);
    const auto folder = meshtest::scratch("bad");
    if (c.mesh.front() == '@')
      std::filesystem::copy_file(meshtest::examples() + "/mesh/" + c.mesh.substr(1) + ".msh", folder / "m.msh");
    else
      writeFile(folder / "m.msh", c.mesh);
    writeFile(folder / "s.toml", c.setup);
    const meshtest::Run r = femtoolMesh(folder, "m.msh", c.program, "s.toml", "d.dat");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no deck written"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "d.dat"));
  }
}

}  // namespace
