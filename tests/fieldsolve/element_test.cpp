// tests/fieldsolve/element_test.cpp - the quadrilateral element, the band width and the
// direction of a line-flow segment, each against values worked out by hand.
#include <gtest/gtest.h>

#include "fieldsolve/element.h"
#include "fieldsolve/results.h"
#include "mesh.h"

namespace fieldsolve {
namespace {

using testing::makeElement;

constexpr float kUnitX[4] = {0, 1, 1, 0};
constexpr float kUnitY[4] = {0, 0, 1, 1};

// Unit coefficients on the unit square: 2/3 on the diagonal, -1/6 along a side, -1/3 across.
TEST(ElementMatrix, UnitSquareWithUnitCoefficients) {
  static FieldProblem P;
  makeElement(P, kUnitX, kUnitY, 2);
  ElementWork E{};
  elementMatrix(P, E, 1);
  EXPECT_EQ(E.C0, 2.0f);
  const float side = -1.0f / 6.0f;
  const float across = -1.0f / 3.0f;
  const float diagonal = 2.0f / 3.0f;
  const float expected[5][5] = {{},
                                {0, diagonal, side, across, side},
                                {0, side, diagonal, side, across},
                                {0, across, side, diagonal, side},
                                {0, side, across, side, diagonal}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      SCOPED_TRACE(i * 10 + j);
      EXPECT_NEAR(E.ESM[i][j], expected[i][j], 1e-6f);
      EXPECT_EQ(E.ESM[i][j], E.ESM[j][i]);
    }
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(E.EF[i], 0.0f);  // no load but for torsion
}

// Seepage weights the x and y terms by KX and KY; the rectangle 2 x 1 with KX 3 and KY 1.
TEST(ElementMatrix, SeepageRectangleWeightsByConductivities) {
  static FieldProblem P;
  makeElement(P, {0, 2, 2, 0}, {0, 0, 1, 1}, 4);
  P.PROP[1][1] = 3.0f;
  P.PROP[1][2] = 1.0f;
  ElementWork E{};
  elementMatrix(P, E, 1);
  EXPECT_EQ(E.C0, 4.0f);
  EXPECT_NEAR(E.ESM[1][1], 7.0f / 6.0f, 1e-6f);
  EXPECT_NEAR(E.ESM[1][2], -1.0f / 6.0f, 1e-6f);
  EXPECT_NEAR(E.ESM[1][3], -7.0f / 12.0f, 1e-6f);
  EXPECT_NEAR(E.ESM[1][4], -5.0f / 12.0f, 1e-6f);
  // The same rectangle as a potential-flow element has unit coefficients: KX and KY are ignored.
  P.NTYPE = 2;
  elementMatrix(P, E, 1);
  EXPECT_NEAR(E.ESM[1][1], 5.0f / 6.0f, 1e-6f);
  EXPECT_NEAR(E.ESM[1][2], 1.0f / 6.0f, 1e-6f);
}

// Torsion: G 2, THETA 0.5, LENGTH 1 load each corner of the unit square with 0.5; for the
// results every corner weighs a quarter of the area, and the derivatives are those of the
// centroid.
TEST(ElementMatrix, TorsionLoadAndAreaWeights) {
  static FieldProblem P;
  makeElement(P, kUnitX, kUnitY, 1);
  P.PROP[1][1] = 2.0f;
  P.PROP[1][2] = 0.5f;
  P.PROP[1][3] = 1.0f;
  ElementWork E{};
  elementMatrix(P, E, 1);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(E.EF[i], 0.5f);
  centroidDerivatives(P, E, 1);
  const float BX[5] = {0, -0.5f, 0.5f, 0.5f, -0.5f};
  const float BY[5] = {0, -0.5f, -0.5f, 0.5f, 0.5f};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(E.W[i], 0.25f, 1e-7f);
    EXPECT_EQ(E.BX[i], BX[i]);
    EXPECT_EQ(E.BY[i], BY[i]);
  }
}

TEST(ElementMatrix, AreaSignFollowsCornerOrder) {
  static FieldProblem P;
  ElementWork E{};
  makeElement(P, {0, 0, 1, 1}, {0, 1, 1, 0}, 2);  // clockwise
  elementMatrix(P, E, 1);
  EXPECT_EQ(E.C0, -2.0f);
  makeElement(P, {0, 1, 0, 0}, {0, 0, 1, 1}, 2);  // triangle: corners 3 and 4 at one point
  P.NODES[1][4] = 3;
  elementMatrix(P, E, 1);
  EXPECT_EQ(E.C0, 1.0f);
  EXPECT_GT(E.ESM[1][1], 0.0f);
}

TEST(BandWidth, LargestCornerDifferencePlusOne) {
  static FieldProblem P;
  P.NUMEL = 2;
  const int corners[3][5] = {{}, {0, 1, 2, 7, 6}, {0, 2, 7, 6, 1}};
  for (int e = 1; e <= 2; ++e)
    for (int i = 1; i <= 4; ++i) P.NODES[e][i] = corners[e][i];
  EXPECT_EQ(bandWidth(P), 7);
  P.NODES[2][3] = -2147483647;  // a card in error: no overflow, no crash
  EXPECT_EQ(bandWidth(P), 2147483647);
}

// Each segment takes its own direction; an upward (near-)vertical one keeps S = 1, C = 0.
// The pair (VX, VY) = (1, 2); q = (VX S - VY C) D = VX DY - VY DX.
TEST(ElementFlow, SegmentDirections) {
  struct Case {
    int line;
    float x[4], y[4];  // corners; the segment runs from the middle of 1-2 to that of 3-4
    float q;
  };
  const Case kCases[] = {
      {__LINE__, {0, 1, 1, 0}, {0, 0, 1, 1}, 1.0f},                 // (0.5,0) to (0.5,1): up
      {__LINE__, {0, 0, 1, 1}, {1, 0, 0, 1}, -2.0f},                // (0,0.5) to (1,0.5): +x
      {__LINE__, {1, 1, 0, 0}, {0, 1, 1, 0}, 2.0f},                 // (1,0.5) to (0,0.5): -x
      {__LINE__, {1, 0, 0, 1}, {1, 1, 0, 0}, -1.0f},                // (0.5,1) to (0.5,0): down
      {__LINE__, {1, 1, 0.5f, 0.5f}, {0, 0, 1, 1}, 1.0f * 1 + 2.0f * 0.5f},  // (1,0) to (0.5,1)
      {__LINE__, {0, 0, 0.0001f, 0.0001f}, {0, 0, 1, 1}, 1.0f},     // DX 0.0001: taken as up
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    static FieldProblem P;
    makeElement(P, c.x, c.y, 2);
    FieldResults R{};
    R.VX[1] = 1.0f;
    R.VY[1] = 2.0f;
    EXPECT_NEAR(elementFlow(P, R, 1), c.q, 2e-6f);
  }
}

}  // namespace
}  // namespace fieldsolve
