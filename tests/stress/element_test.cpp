// tests/stress/element_test.cpp - the quadrilateral's closed-form geometry and derivatives, and
// the constitutive matrix of each idealization.
#include <gtest/gtest.h>

#include "mesh.h"
#include "stress/element.h"

namespace korvel::testing {
namespace {

TEST(ElementGeometry, UnitSquareDerivativesAndDeterminant) {
  setMesh(2, 1.0f, 0.0f, {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}},
          {{1, 2, 3, 4}});
  elementGeometry(1);
  EXPECT_EQ(GEOM.AREA, 1.0f);
  EXPECT_EQ(GEOM.XC, 0.5f);
  for (float s : {-0.5f, 0.0f, 0.75f}) {
    for (float t : {-1.0f, 0.25f}) {
      computeStrainMatrix(s, t);
      EXPECT_EQ(DET, 0.25f);
      EXPECT_FLOAT_EQ(B[1][1], (t - 1.0f) / 2.0f);  // dN1/dx
      EXPECT_FLOAT_EQ(B[2][2], (s - 1.0f) / 2.0f);  // dN1/dy
      EXPECT_FLOAT_EQ(B[3][1], B[2][2]);
      EXPECT_FLOAT_EQ(B[1][5], (t + 1.0f) / 2.0f);  // dN3/dx
    }
  }
}

// A triangle as a degenerate quadrilateral: its area, and DET = AREA (1 - t) / 4 > 0 inside.
TEST(ElementGeometry, DegenerateQuadrilateralKeepsAPositiveDeterminant) {
  setMesh(2, 1.0f, 0.0f, {{0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {0, 2, 0, 0, 0}}, {{1, 2, 3, 3}});
  elementGeometry(1);
  EXPECT_EQ(GEOM.AREA, 2.0f);
  computeStrainMatrix(0.3f, 0.5f);
  EXPECT_FLOAT_EQ(DET, 2.0f * 0.5f / 4.0f);
}

TEST(ConstitutiveMatrix, EachIdealization) {
  setMesh(2, 8.0f, 0.0f, {}, {{1, 2, 3, 4}});
  constitutiveMatrix(1);  // plane stress, nu = 0: E diag(1, 1, 0.5)
  EXPECT_EQ(C[1][1], 8.0f);
  EXPECT_EQ(C[1][2], 0.0f);
  EXPECT_EQ(C[3][3], 4.0f);
  const float f = 10.0f / ((1.0f - 0.5f) * 1.25f);  // E / ((1 - 2 nu)(1 + nu)), nu = 0.25
  for (int ntype : {1, 3}) {
    setMesh(ntype, 10.0f, 0.25f, {}, {{1, 2, 3, 4}});
    constitutiveMatrix(1);
    EXPECT_FLOAT_EQ(C[1][1], 0.75f * f);
    EXPECT_FLOAT_EQ(C[2][1], 0.25f * f);
    EXPECT_FLOAT_EQ(C[3][3], 0.25f * f);
    EXPECT_FLOAT_EQ(C[4][1], ntype == 3 ? 0.25f * f : 0.0f);
    EXPECT_FLOAT_EQ(C[4][4], ntype == 3 ? 0.75f * f : 0.0f);
  }
}

}  // namespace
}  // namespace korvel::testing
