// tests/companion/solve/korvel_mesh_test.cpp - femtool solve from a Gmsh mesh beyond korvel's tables:
// a 4 x 3 plate of 32 x 24 quadrilaterals (825 nodes, nearly four times korvel's 220, spaced by
// 1/8 so that every coordinate is exact in korvel's 32-bit reals), written here in MSH 2.2, held by rollers on its left edge (x) and its bottom edge (y) and pulled by a
// traction of 10 on its right edge. The exact solution is in the elements' space, so the mesh
// reproduces it: sigma_x = 10 and sigma_y = tau_xy = 0 in every element, and in plane stress
// u_x = 10 x / E, u_y = -nu 10 y / E at every node (E 2000, nu 0.25 as 32-bit reals, exact).
#include <gtest/gtest.h>

#include <algorithm>   // std::max
#include <cmath>       // std::fabs
#include <filesystem>  // std::filesystem::remove_all
#include <fstream>     // std::ofstream
#include <sstream>     // std::ostringstream

#include "companion/solve/solve_input.h"
#include "companion/solve/solve_programs.h"
#include "solve_support.h"

namespace femtool::solve::test {
namespace {

// plateMesh - MSH 2.2: nodes row by row, the three edges as physical curves 1 left, 2 bottom,
// 3 right (line elements), the quadrilaterals in physical surface 4 "plate".
std::string plateMesh(int nx, int ny, double w, double h) {
  std::ostringstream nodes, lines, quads;
  auto id = [nx](int i, int j) { return j * (nx + 1) + i + 1; };
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) nodes << id(i, j) << ' ' << w * i / nx << ' ' << h * j / ny << " 0\n";
  int count = 0;
  for (int j = 0; j < ny; ++j) lines << ++count << " 1 2 1 1 " << id(0, j) << ' ' << id(0, j + 1) << '\n';
  for (int i = 0; i < nx; ++i) lines << ++count << " 1 2 2 2 " << id(i, 0) << ' ' << id(i + 1, 0) << '\n';
  for (int j = 0; j < ny; ++j) lines << ++count << " 1 2 3 3 " << id(nx, j) << ' ' << id(nx, j + 1) << '\n';
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      quads << ++count << " 3 2 4 1 " << id(i, j) << ' ' << id(i + 1, j) << ' ' << id(i + 1, j + 1) << ' '
            << id(i, j + 1) << '\n';
  std::ostringstream m;
  m << "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$PhysicalNames\n4\n1 1 \"left\"\n1 2 \"bottom\"\n"
    << "1 3 \"right\"\n2 4 \"plate\"\n$EndPhysicalNames\n$Nodes\n" << (nx + 1) * (ny + 1) << '\n'
    << nodes.str() << "$EndNodes\n$Elements\n" << count << '\n' << lines.str() << quads.str() << "$EndElements\n";
  return m.str();
}

const char* kSetup = R"(title = "PLATE 4 X 3 ON ROLLERS, PULLED BY 10"
idealization = "plane stress"

[material.plate]
E = 2000.0
PR = 0.25

[boundary.left]
fix = "x"

[boundary.bottom]
fix = "y"

[boundary.right]
traction = [10.0, 0.0]
)";

TEST(KorvelMesh, APlateBeyondTheTablesReproducesUniformTension) {
  const std::string folder = scratchFolder();
  const std::string msh = writeDeck(folder, "plate.msh", plateMesh(32, 24, 4.0, 3.0));
  const std::string toml = writeDeck(folder, "plate.toml", kSetup);
  std::vector<Model> models;
  std::vector<std::string> errors;
  ASSERT_TRUE(modelsFromMesh(msh, Program::Korvel, toml, models, errors)) << (errors.empty() ? "" : errors[0]);
  ASSERT_EQ(models.size(), 1u);
  Model& m = models[0];
  EXPECT_EQ(m.nodes.size(), 825u);
  EXPECT_EQ(m.edgeLoads.size(), 24u);  // one surface load per line element of the right edge
  SolveContext context;
  context.progress = makeProgress(true);
  SolveReport report;
  std::ostringstream err;
  ASSERT_EQ(solveKorvel(m, context, report, err), 0) << err.str();
  const std::vector<double>& u = findField(m.results[0].nodeFields, "displacement")->values;
  const double E = 2000.0, nu = 0.25;
  double off = 0;
  for (size_t n = 0; n < m.nodes.size(); ++n) {
    const double x = m.nodes[n].x, y = m.nodes[n].y;
    off = std::max({off, std::fabs(u[2 * n] - 10 * x / E), std::fabs(u[2 * n + 1] + nu * 10 * y / E)});
  }
  EXPECT_LT(off, 1e-12);  // of displacements up to 0.02
  for (const auto& [name, value] : {std::pair{"sigma_x", 10.0}, {"sigma_y", 0.0}, {"tau_xy", 0.0}}) {
    double worst = 0;
    for (double v : findField(m.results[0].elementFields, name)->values) worst = std::max(worst, std::fabs(v - value));
    EXPECT_LT(worst, 1e-10) << name;
  }
  double pull = 0;  // the left rollers take the whole traction: 10 x thickness 1 x height 3
  for (const Reaction& r : m.results[0].reactions)
    if (r.component == 0) pull += r.value;
  EXPECT_NEAR(pull, -30.0, 1e-10);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace femtool::solve::test
