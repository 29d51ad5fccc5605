// tests/companion/mesh/physics_test.cpp - decks from the example meshes, run by the programs,
// against theory and against the bundled hand-numbered decks. Each case runs on the stored
// .msh file and, where the gmsh command is installed, on a mesh made fresh from the .geo file.
#include <gtest/gtest.h>

#include <algorithm>  // std::sort, std::max
#include <cmath>      // std::atan2, std::hypot, std::fabs
#include <regex>      // std::regex, std::sregex_iterator
#include <sstream>    // std::istringstream
#include <string>     // std::string, std::stod
#include <vector>     // std::vector

#include "test_support.h"

namespace {

using meshtest::femtoolMesh;
using meshtest::run;

struct Centroid {
  double x, y;
  std::vector<double> s;  // the stresses of the element's line in output table 2
};

// Output table 2 of a korvel report: the centroid and the first `count` stresses per element.
std::vector<Centroid> centroids(const std::string& report, int count) {
  const std::string table = report.substr(report.find("OUTPUT TABLE 2"));
  const std::regex element(R"(ELEMENT +\d+, +[XR] = +(\S+), +[YZ] = +(\S+)\s*\r\n[^\r]*\r\n([^\r]*))");
  std::vector<Centroid> out;
  for (auto it = std::sregex_iterator(table.begin(), table.end(), element); it != std::sregex_iterator(); ++it) {
    Centroid c{std::stod((*it)[1]), std::stod((*it)[2]), {}};
    std::istringstream values((*it)[3].str());
    for (int k = 0; k < count; ++k) {
      double v = 0.0;
      values >> v;
      c.s.push_back(v);
    }
    out.push_back(c);
  }
  return out;
}

// The mesh of example `name`: the stored file, or one made now by gmsh from the .geo file.
std::string meshOf(const std::string& name, bool fresh, const std::filesystem::path& folder, int dim) {
  if (!fresh) return meshtest::examples() + "/mesh/" + name + ".msh";
  const std::string made = (folder / (name + ".msh")).string();
  const meshtest::Run r = run(folder, "gmsh -" + std::to_string(dim) + " '" + meshtest::examples() +
                                          "/mesh/" + name + ".geo' -o '" + made + "'");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  return made;
}

class ExampleTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && run(std::filesystem::temp_directory_path(), "command -v gmsh").status != 0)
      GTEST_SKIP() << "the gmsh command is not installed: only the stored .msh files are tested";
  }
};

INSTANTIATE_TEST_SUITE_P(Mesh, ExampleTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FreshFromGeo" : "StoredMsh"; });

TEST_P(ExampleTest, PlateWithHoleConcentratesStressAsKirsch) {
  const auto folder = meshtest::scratch(std::string("plate") + (GetParam() ? "_fresh" : ""));
  const std::string mesh = meshOf("plate", GetParam(), folder, 2);
  const meshtest::Run made = femtoolMesh(folder, mesh, "korvel", meshtest::examples() + "/mesh/plate.toml", "plate.dat");
  ASSERT_EQ(made.status, 0) << made.out << made.err;
  const meshtest::Run korvel = run(folder, meshtest::program("korvel"), "plate\n");
  ASSERT_NE(korvel.out.find("Analysis Complete"), std::string::npos) << korvel.out;
  // The column of elements nearest the top of the hole (x = 0, y = a = 1): sigma x of the
  // three centroids nearest the hole, extrapolated to its edge by a parabola in the radius.
  std::vector<Centroid> c = centroids(meshtest::readFile(folder / "plate.out"), 1);
  ASSERT_EQ(c.size(), 132u);
  double top = 0.0;  // the largest centroid angle: the column next to x = 0
  for (const Centroid& e : c) top = std::max(top, std::atan2(e.y, e.x));
  std::vector<Centroid> column;
  for (const Centroid& e : c)
    if (std::atan2(e.y, e.x) > top - 0.03) column.push_back(e);
  std::sort(column.begin(), column.end(), [](const Centroid& a, const Centroid& b) {
    return std::hypot(a.x, a.y) < std::hypot(b.x, b.y);
  });
  ASSERT_GE(column.size(), 3u);
  const double r0 = std::hypot(column[0].x, column[0].y), r1 = std::hypot(column[1].x, column[1].y),
               r2 = std::hypot(column[2].x, column[2].y);
  const double s0 = column[0].s[0], s1 = column[1].s[0], s2 = column[2].s[0];
  const double d01 = (s1 - s0) / (r1 - r0), d12 = (s2 - s1) / (r2 - r1), d012 = (d12 - d01) / (r2 - r0);
  const double atHole = s0 + (1.0 - r0) * d01 + (1.0 - r0) * (1.0 - r1) * d012;
  // Kirsch: 3.0 for an infinite plate, about 3.03 for this width (hole 1/10 of the width).
  // The first centroids lie 0.10 radii off the hole, and the parabola through them leaves the
  // peak some 5 % low: the mesh allows 7 %.
  EXPECT_NEAR(atHole, 3.0, 0.07 * 3.0);
  EXPECT_GT(s0, 2.3);  // the element at the hole itself already shows most of it
}

TEST_P(ExampleTest, ThickCylinderFollowsLame) {
  const auto folder = meshtest::scratch(std::string("cylinder") + (GetParam() ? "_fresh" : ""));
  const std::string mesh = meshOf("cylinder", GetParam(), folder, 2);
  const meshtest::Run made = femtoolMesh(folder, mesh, "korvel", meshtest::examples() + "/mesh/cylinder.toml", "cyl.dat");
  ASSERT_EQ(made.status, 0) << made.out << made.err;
  const meshtest::Run korvel = run(folder, meshtest::program("korvel"), "cyl\n");
  ASSERT_NE(korvel.out.find("Analysis Complete"), std::string::npos) << korvel.out;
  // Lame, radii a = 1, b = 2, pressure p = 10: sigma r, theta = p a2 / (b2 - a2) (1 -+ b2 / r2);
  // held ends give sigma z = 2 nu p a2 / (b2 - a2) = 2. Ten elements through the wall: 1 %.
  const std::vector<Centroid> c = centroids(meshtest::readFile(folder / "cyl.out"), 4);
  ASSERT_EQ(c.size(), 30u);
  for (const Centroid& e : c) {
    const double k = 10.0 / 3.0, b2r2 = 4.0 / (e.x * e.x);
    EXPECT_NEAR(e.s[0], k * (1.0 - b2r2), 0.01 * 10.0) << "radial stress at r = " << e.x;
    EXPECT_NEAR(e.s[1], 2.0, 0.01 * 2.0) << "axial stress at r = " << e.x;
    EXPECT_NEAR(e.s[3], k * (1.0 + b2r2), 0.01 * k * (1.0 + b2r2)) << "hoop stress at r = " << e.x;
  }
}

// The totals "TOTAL FLOW THRO LINE n = q" of a tessan report, in order.
std::vector<double> lineFlows(const std::string& report) {
  const std::regex total(R"(TOTAL FLOW THRO LINE +\d+ += +(\S+))");
  std::vector<double> flows;
  for (auto it = std::sregex_iterator(report.begin(), report.end(), total); it != std::sregex_iterator(); ++it)
    flows.push_back(std::stod((*it)[1]));
  return flows;
}

TEST_P(ExampleTest, DamSeepageCarriesTheFlowOfTheBundledDeck) {
  const auto folder = meshtest::scratch(std::string("dam") + (GetParam() ? "_fresh" : ""));
  const std::string mesh = meshOf("dam", GetParam(), folder, 2);
  const meshtest::Run made = femtoolMesh(folder, mesh, "tessan", meshtest::examples() + "/mesh/dam.toml", "dam.dat");
  ASSERT_EQ(made.status, 0) << made.out << made.err;
  run(folder, meshtest::program("tessan"), "dam.dat\ndam.out\n");
  std::filesystem::copy_file(meshtest::examples() + "/tessan/problems.dat", folder / "problems.dat");
  run(folder, meshtest::program("tessan"), "problems.dat\nproblems.out\n");
  const std::vector<double> generated = lineFlows(meshtest::readFile(folder / "dam.out"));
  const std::vector<double> bundled = lineFlows(meshtest::readFile(folder / "problems.out"));
  // The bundled deck's problem 2 is the same layer, numbered by hand along its length; its two
  // lines of flow (the first lines of flow of the deck) cross the columns at x = 5.5 and 6.5.
  ASSERT_EQ(generated.size(), 2u);
  ASSERT_GE(bundled.size(), 2u);
  EXPECT_NEAR(generated[0], bundled[0], 1e-3 * bundled[0]);
  EXPECT_NEAR(generated[1], bundled[1], 1e-3 * bundled[1]);
  EXPECT_GT(generated[0], 0.0);
}

TEST_P(ExampleTest, SheetPileCutsTheFlowAsInTheBundledDeck) {
  const auto folder = meshtest::scratch(std::string("dam_pile") + (GetParam() ? "_fresh" : ""));
  const std::string mesh = meshOf("dam_pile", GetParam(), folder, 2);
  const meshtest::Run made =
      femtoolMesh(folder, mesh, "tessan", meshtest::examples() + "/mesh/dam_pile.toml", "pile.dat");
  ASSERT_EQ(made.status, 0) << made.out << made.err;
  EXPECT_EQ(run(folder, meshtest::program("tessan"), "pile.dat\npile.out\n").status, 0);
  for (const char* deck : {"sheet_pile.dat", "problems.dat"}) {
    std::filesystem::copy_file(meshtest::examples() + "/tessan/" + deck, folder / deck);
    const std::string name = std::filesystem::path(deck).stem().string();
    EXPECT_EQ(run(folder, meshtest::program("tessan"), name + ".dat\n" + name + ".out\n").status, 0) << deck;
  }
  const std::vector<double> generated = lineFlows(meshtest::readFile(folder / "pile.out"));
  const std::vector<double> bundled = lineFlows(meshtest::readFile(folder / "sheet_pile.out"));
  const std::vector<double> noPile = lineFlows(meshtest::readFile(folder / "problems.out"));
  ASSERT_EQ(generated.size(), 2u);
  ASSERT_EQ(bundled.size(), 2u);
  ASSERT_GE(noPile.size(), 2u);  // problem 2 of problems.dat: the same layer, dam and heads, no pile
  // Everything that enters under the dam leaves under it: the two sections, one either side of
  // the pile, carry the same total (to the four digits of the report).
  EXPECT_NEAR(generated[1], generated[0], 1e-3 * generated[0]);
  EXPECT_NEAR(bundled[1], bundled[0], 1e-3 * bundled[0]);
  EXPECT_GT(generated[0], 0.0);
  // The deck (0.5 squares, 0.4 and 0.2 wide columns at the pile) and the mesh (blocks of 0.67 x
  // 0.4 and 0.475 x 0.4) are different discretisations of one problem. Coarsened once, each moves
  // its flow up: the deck with every second grid line dropped from .3148E-04 to .3303E-04 (4.9 %),
  // the .geo at half its counts (nup 4, nside 3, nlow 4, nhigh 4: element sides 1.7 to 2 times
  // as long) from .3136E-04 to .3247E-04 (3.5 %). Meshing the .geo at counts in between (5 4 5 5:
  // .3174E-04) shows the moves shrinking with the square of the element size, so each mesh keeps
  // about a third of its move, 1.6 % (deck, sides halved) and 1.6 % (mesh, 3.5 % / (1.8^2 - 1)),
  // as error; the two can differ by their sum, 3.2 %: the test allows 3.5 %.
  EXPECT_NEAR(generated[0], bundled[0], 0.035 * bundled[0]);
  // The pile, reaching half way down the layer, cuts the flow by more than a quarter (.4403E-04
  // without it). Discretisation moves these figures a few percent (problem 2's 1 x 1 mesh gives
  // 3 % more than the deck's 0.5 squares without the pile), so a drop under 10 % means the pile
  // is not in the model.
  EXPECT_LT(bundled[0], 0.9 * noPile[0]);
  EXPECT_LT(generated[0], 0.9 * noPile[0]);
}

TEST_P(ExampleTest, ClayColumnConsolidatesAsTheBundledLayer) {
  const auto folder = meshtest::scratch(std::string("column") + (GetParam() ? "_fresh" : ""));
  const std::string mesh = meshOf("column", GetParam(), folder, 1);
  const meshtest::Run made = femtoolMesh(folder, mesh, "umbrik", meshtest::examples() + "/mesh/column.toml", "col.dat");
  ASSERT_EQ(made.status, 0) << made.out << made.err;
  run(folder, meshtest::program("umbrik"), "col.dat\ncol.out\n");
  std::filesystem::copy_file(meshtest::examples() + "/umbrik/layer.dat", folder / "layer.dat");
  run(folder, meshtest::program("umbrik"), "layer.dat\nlayer.out\n");
  auto degrees = [](const std::string& report) {
    std::vector<std::string> lines;
    const std::regex line(R"(ELAPSED TIME=[^\r]*)");
    for (auto it = std::sregex_iterator(report.begin(), report.end(), line); it != std::sregex_iterator(); ++it)
      lines.push_back(it->str());
    return lines;
  };
  const auto generated = degrees(meshtest::readFile(folder / "col.out"));
  EXPECT_FALSE(generated.empty());
  EXPECT_EQ(generated, degrees(meshtest::readFile(folder / "layer.out")));
}

}  // namespace
