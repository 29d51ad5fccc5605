// tests/stress/loads_test.cpp - the load vector (self-weight, edge loads and their thickness),
// the band width, and the principal stresses and their direction.
#include <gtest/gtest.h>

#include <cmath>  // std::sqrt

#include "mesh.h"

namespace korvel::testing {
namespace {

TEST(LoadVector, PlaneSelfWeightQuartersTheWeight) {
  Tables m;
  setMesh(m, 2, 1.0f, 0.0f, {{0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {2, 2, 0, 0, 0}, {0, 2, 0, 0, 0}},
          {{1, 2, 3, 4}}, {}, 2.0f, 0.5f);
  ASSERT_TRUE(formLoadVector(m.deck, m.system, m.work));
  const float* R = m.system.R;
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(R[2 * n - 1], 0.0f);
    EXPECT_EQ(R[2 * n], -1.0f);
  }
}

// About the axis the weight of a corner is RHO THICK times the integral of Ni r; on the square
// 1 <= r <= 2, 0 <= z <= 1 that is 1/3 at the inner and 5/12 at the outer corners.
TEST(LoadVector, AxisymmetricSelfWeightFollowsTheRadius) {
  Tables m;
  setMesh(m, 3, 1.0f, 0.0f, {{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {2, 1, 0, 0, 0}, {1, 1, 0, 0, 0}},
          {{1, 2, 3, 4}}, {}, 3.0f, 2.0f);
  ASSERT_TRUE(formLoadVector(m.deck, m.system, m.work));
  const float expected[5] = {0, -2.0f, -2.5f, -2.5f, -2.0f};
  for (int n = 1; n <= 4; ++n) EXPECT_NEAR(m.system.R[2 * n], expected[n], 1e-6f) << n;
}

struct EdgeCase {
  int line, ntype;
  float xi, xj, yi, yj;
  float r1, r2, r3, r4;  // R(1..4): the loads on nodes 1 and 2
};

// The edge from node 1 to node 2 of the square with corners at r/x = 1 and 3, length 2.
TEST(LoadVector, LinearlyVaryingEdgeLoads) {
  const EdgeCase kCases[] = {
      {__LINE__, 2, 3.0f, 3.0f, 0, 0, 3.0f, 0, 3.0f, 0},       // uniform: p h L / 2 each
      {__LINE__, 2, 3.0f, 0, 0, 0, 2.0f, 0, 1.0f, 0},          // triangular: 1/3 and 1/6
      {__LINE__, 2, 0, 0, 0, 1.5f, 0, 0.5f, 0, 1.0f},          // Z/Y component alone
      {__LINE__, 3, 0, 0, 1.0f, 1.0f, 0, 5.0f / 3, 0, 7.0f / 3},  // Z/Y scaled by the radius
      {__LINE__, 3, 1.0f, 1.0f, 0, 0, 5.0f / 3, 0, 7.0f / 3, 0},
  };
  for (const EdgeCase& c : kCases) {
    SCOPED_TRACE(c.line);
    Tables m;
    setMesh(m, c.ntype, 1.0f, 0.0f,
            {{1, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {3, 2, 0, 0, 0}, {1, 2, 0, 0, 0}}, {{1, 2, 3, 4}},
            {{1, 2, c.xi, c.xj, c.yi, c.yj}}, 0.0f, 1.0f);
    ASSERT_TRUE(formLoadVector(m.deck, m.system, m.work));
    const float* R = m.system.R;
    EXPECT_NEAR(R[1], c.r1, 1e-6f);
    EXPECT_NEAR(R[2], c.r2, 1e-6f);
    EXPECT_NEAR(R[3], c.r3, 1e-6f);
    EXPECT_NEAR(R[4], c.r4, 1e-6f);
  }
}

// The edge 1-4 lies only in element 1 (thickness 1); element 2, the last, is 2 thick.
TEST(LoadVector, EdgeTakesTheThicknessOfItsOwnElement) {
  Tables m;
  setMesh(m, 2, 1.0f, 0.0f,
          {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 0, 0, 0, 0},
           {2, 1, 0, 0, 0}},
          {{1, 3, 4, 2}, {3, 5, 6, 4}}, {{1, 2, 1.0f, 1.0f, 0, 0}});
  m.deck.NUMMAT = 2;
  m.deck.E[2] = 1.0f;
  m.deck.THICK[2] = 2.0f;
  m.deck.NOD[2][5] = 2;
  ASSERT_TRUE(formLoadVector(m.deck, m.system, m.work));
  EXPECT_FLOAT_EQ(m.system.R[1], 0.5f);
  EXPECT_FLOAT_EQ(m.system.R[3], 0.5f);
}

TEST(BandWidth, LargestNodeDifferenceInAnyElement) {
  Tables m;
  setMesh(m, 2, 1.0f, 0.0f, {}, {{1, 2, 3, 4}});
  EXPECT_EQ(bandWidth(m.deck), 8);
  setMesh(m, 2, 1.0f, 0.0f, {}, {{1, 2, 3, 3}, {3, 20, 4, 2}});
  EXPECT_EQ(bandWidth(m.deck), 38);
}

struct PrincipalCase {
  int line;
  float sx, sy, txy;
  float s1, s2, angle;
};

TEST(PrincipalStresses, MagnitudesAndDirection) {
  const float h = std::sqrt(0.5f);
  const PrincipalCase kCases[] = {
      {__LINE__, 1.0f, 0.0f, 0.5f, 0.5f + h, 0.5f - h, 22.5f},
      {__LINE__, 4.0f, 0.0f, 0.0f, 4.0f, 0.0f, 0.0f},
      {__LINE__, -4.0f, 0.0f, 0.0f, 0.0f, -4.0f, 90.0f},   // larger stress along Z/Y
      {__LINE__, -4.0f, 0.0f, -0.0f, 0.0f, -4.0f, 90.0f},  // a negative zero shear is +0
      {__LINE__, 2.0f, 2.0f, 3.0f, 5.0f, -1.0f, 45.0f},    // pure shear
      {__LINE__, 2.0f, 2.0f, -3.0f, 5.0f, -1.0f, -45.0f},
      {__LINE__, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const PrincipalCase& c : kCases) {
    SCOPED_TRACE(c.line);
    float sig[8] = {0, c.sx, c.sy, c.txy, 0, 0, 0, 0};
    principalStresses(sig);
    EXPECT_FLOAT_EQ(sig[5], c.s1);
    EXPECT_FLOAT_EQ(sig[6], c.s2);
    EXPECT_NEAR(sig[7], c.angle, 0.002f);
  }
}

}  // namespace
}  // namespace korvel::testing
