// tests/companion/derived_test.cpp - the derived results on systems small enough to know by
// hand: the reaction of a bar, von Mises and sigma_z, the nodal averages, the
// classical consolidation curve, and a degenerate element written to VTU as a triangle.
#include <gtest/gtest.h>

#include <cmath>    // std::sqrt
#include <sstream>  // std::ostringstream

#include "companion/model/consolidation.h"
#include "companion/model/derived.h"
#include "companion/model/linear_system.h"
#include "companion/export/vtu.h"

namespace femtool {
namespace {

// A bar of three nodes, springs 2 and 3, node 1 fixed at 0.5, a load 6 at node 3.
LinearSystem bar() {
  LinearSystem s = makeSystem(3);
  const double k[2] = {2, 3};
  for (int e = 0; e < 2; ++e) {
    s.add(e, e, k[e]);
    s.add(e + 1, e + 1, k[e]);
    s.add(e, e + 1, -k[e]);
    s.add(e + 1, e, -k[e]);
  }
  s.f[2] = 6;
  s.prescribed[0] = 1;
  s.value[0] = 0.5;
  return s;
}

TEST(LinearSystem, ReactionOfTheSupportBalancesTheLoad) {
  LinearSystem s = bar();
  EXPECT_NEAR(reactionAt(s, {0.5, 3.5, 5.5}, 0), -6, 1e-13);  // 0.5, + 6/2, + 6/3
  EXPECT_NEAR(reactionAt(s, {0.5, 3.5, 5.5}, 2), 0, 1e-13);   // a free node: its load met
}

TEST(StressResults, VonMisesAndTheNormalStressAcrossThePlaneByIdealisation) {
  // NTYPE 1 plane strain, 2 plane stress: sigma_z = nu (sx + sy) or 0 is added; about the axis
  // (3) the hoop stress is the third normal stress and sigma_z stays the axial stress as read.
  const struct { int NTYPE; double sx, sy, txy, hoop, sz, vm; } cases[] = {
      {2, 5, 0, 0, 0, 0, 5},                   // uniaxial, plane stress
      {2, 0, 0, 2, 0, 0, 2 * std::sqrt(3.0)},  // pure shear
      {1, 4, 2, 0, 0, 0.25 * 6, std::sqrt(((4 - 2) * (4 - 2) + (2 - 1.5) * (2 - 1.5) + 2.5 * 2.5) / 2)},
      {3, 1, 1, 0, 7, 1, 6},                   // sigma_r = sigma_z = 1, sigma_theta = 7
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.NTYPE);
    Model m;
    m.NTYPE = c.NTYPE;
    m.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.elements = {{{1, 2, 3, 4}, 4, 1}};
    m.materialValues = {1, 0.25, 0, 1};
    m.materialStride = 4;
    ResultSet r;
    bool axis = c.NTYPE == 3;
    r.shadow.elementFields = {{axis ? "sigma_r" : "sigma_x", 1, {c.sx}}, {axis ? "sigma_z" : "sigma_y", 1, {c.sy}},
                              {axis ? "tau_rz" : "tau_xy", 1, {c.txy}}};
    if (axis) r.shadow.elementFields.push_back({"sigma_theta", 1, {c.hoop}});
    r.elementFields = r.shadow.elementFields;  // the report's, as a run keeps them beside the double ones
    addStressResults(m, r);
    EXPECT_NEAR(findField(r.elementFields, "sigma_z")->values[0], c.sz, 1e-12);
    EXPECT_NEAR(findField(r.elementFields, "von_mises")->values[0], c.vm, 1e-12);
  }
}

TEST(Consolidation, ClassicalDegreeAtKnownTimeFactors) {
  EXPECT_NEAR(terzaghiDegree(0.197), 0.5, 1e-3);
  EXPECT_NEAR(terzaghiDegree(0.848), 0.9, 1e-3);
  EXPECT_EQ(terzaghiDegree(0), 0);
}

TEST(Vtu, DegenerateQuadrilateralIsATriangle) {
  Model m;
  m.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}};
  m.elements = {{{1, 2, 3, 4}, 4, 1}, {{2, 5, 3, 3}, 3, 2}};
  std::ostringstream out;
  writeVtu(m, nullptr, out);
  std::string text = out.str();
  EXPECT_NE(text.find("0 1 2 3 1 4 2 "), std::string::npos) << text;  // connectivity
  EXPECT_NE(text.find("4 7 "), std::string::npos);                    // offsets
  EXPECT_NE(text.find("9 5 "), std::string::npos);                    // quad, triangle
}

}  // namespace
}  // namespace femtool
