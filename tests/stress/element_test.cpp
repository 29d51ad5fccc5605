// tests/stress/element_test.cpp - the quadrilateral's closed-form geometry and derivatives, and
// the constitutive matrix of each idealization.
#include <gtest/gtest.h>

#include "mesh.h"
#include "stress/element.h"

namespace korvel::testing {
namespace {

TEST(ElementGeometry, UnitSquareDerivativesAndDeterminant) {
  Tables m;
  setMesh(m, 2, 1.0f, 0.0f, {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}},
          {{1, 2, 3, 4}});
  ElementWork& w = m.work;
  ASSERT_TRUE(elementGeometry(m.deck, 1, w));
  EXPECT_EQ(w.GEOM.AREA, 1.0f);
  EXPECT_EQ(w.GEOM.XC, 0.5f);
  for (float s : {-0.5f, 0.0f, 0.75f}) {
    for (float t : {-1.0f, 0.25f}) {
      formStrainMatrix(m.deck.NTYPE, s, t, w);
      EXPECT_EQ(w.DET, 0.25f);
      EXPECT_FLOAT_EQ(w.B[1][1], (t - 1.0f) / 2.0f);  // dN1/dx
      EXPECT_FLOAT_EQ(w.B[2][2], (s - 1.0f) / 2.0f);  // dN1/dy
      EXPECT_FLOAT_EQ(w.B[3][1], w.B[2][2]);
      EXPECT_FLOAT_EQ(w.B[1][5], (t + 1.0f) / 2.0f);  // dN3/dx
    }
  }
}

// A triangle as a degenerate quadrilateral: its area, and DET = AREA (1 - t) / 4 > 0 inside.
TEST(ElementGeometry, DegenerateQuadrilateralKeepsAPositiveDeterminant) {
  Tables m;
  setMesh(m, 2, 1.0f, 0.0f, {{0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {0, 2, 0, 0, 0}}, {{1, 2, 3, 3}});
  ASSERT_TRUE(elementGeometry(m.deck, 1, m.work));
  EXPECT_EQ(m.work.GEOM.AREA, 2.0f);
  formStrainMatrix(m.deck.NTYPE, 0.3f, 0.5f, m.work);
  EXPECT_FLOAT_EQ(m.work.DET, 2.0f * 0.5f / 4.0f);
}

// Corners listed clockwise, or all on one line: the element is refused, not formed.
TEST(ElementGeometry, ClockwiseOrFlatCornersAreRefused) {
  Tables m;
  setMesh(m, 2, 1.0f, 0.0f, {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}},
          {{1, 4, 3, 2}, {1, 2, 2, 1}});
  EXPECT_FALSE(elementGeometry(m.deck, 1, m.work));
  EXPECT_EQ(m.work.GEOM.AREA, -1.0f);
  EXPECT_FALSE(elementGeometry(m.deck, 2, m.work));
  EXPECT_FALSE(elementStiffness(m.deck, 1, m.work));
}

TEST(ConstitutiveMatrix, EachIdealization) {
  Tables m;
  ElementWork& w = m.work;
  setMesh(m, 2, 8.0f, 0.0f, {}, {{1, 2, 3, 4}});
  formConstitutiveMatrix(m.deck, 1, w);  // plane stress, nu = 0: E diag(1, 1, 0.5)
  EXPECT_EQ(w.C[1][1], 8.0f);
  EXPECT_EQ(w.C[1][2], 0.0f);
  EXPECT_EQ(w.C[3][3], 4.0f);
  const float f = 10.0f / ((1.0f - 0.5f) * 1.25f);  // E / ((1 - 2 nu)(1 + nu)), nu = 0.25
  for (int ntype : {1, 3}) {
    setMesh(m, ntype, 10.0f, 0.25f, {}, {{1, 2, 3, 4}});
    formConstitutiveMatrix(m.deck, 1, w);
    EXPECT_FLOAT_EQ(w.C[1][1], 0.75f * f);
    EXPECT_FLOAT_EQ(w.C[2][1], 0.25f * f);
    EXPECT_FLOAT_EQ(w.C[3][3], 0.25f * f);
    EXPECT_FLOAT_EQ(w.C[4][1], ntype == 3 ? 0.25f * f : 0.0f);
    EXPECT_FLOAT_EQ(w.C[4][4], ntype == 3 ? 0.75f * f : 0.0f);
  }
}

}  // namespace
}  // namespace korvel::testing
