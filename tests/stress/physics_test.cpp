// tests/stress/physics_test.cpp - korvel's stages against known solutions: uniform tension
// reproduced on distorted quadrilaterals and on triangles (the patch test), a rigid translation
// without stress, and the thick-walled cylinder under internal pressure.
#include <gtest/gtest.h>

#include <cmath>  // std::fabs

#include "mesh.h"

namespace korvel::testing {
namespace {

// The distorted 2 x 2 patch on [0,2] x [0,2], numbered column by column, with its left edge held
// in R/X, node 1 also in Z/Y, and a uniform traction p in R/X on the right edge (nodes 7-8-9).
void setPatch(Tables& m, int ntype, float e, float pr, float p, float thick) {
  setMesh(m, ntype, e, pr,
          {{0.0f, 0.0f, 3, 0, 0}, {0.0f, 1.1f, 1, 0, 0}, {0.0f, 2.0f, 1, 0, 0},
           {0.9f, 0.0f, 0, 0, 0}, {1.2f, 0.9f, 0, 0, 0}, {1.1f, 2.0f, 0, 0, 0},
           {2.0f, 0.0f, 0, 0, 0}, {2.0f, 0.8f, 0, 0, 0}, {2.0f, 2.0f, 0, 0, 0}},
          {{1, 4, 5, 2}, {2, 5, 6, 3}, {4, 7, 8, 5}, {5, 8, 9, 6}},
          {{7, 8, p, p, 0, 0}, {8, 9, p, p, 0, 0}}, 0.0f, thick);
}

// expectUniformTension - every element carries sx = p alone; every node moves by the strains
// ex and ey of that stress.
void expectUniformTension(const Tables& m, float p, float ex, float ey) {
  const auto& SIG = m.work.SIG;
  const float* R = m.system.R;
  const float* X = m.deck.X;
  const float* Y = m.deck.Y;
  for (int e = 1; e <= m.deck.NUMEL; ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(SIG[e][1], p, 1e-5f * p);
    EXPECT_NEAR(SIG[e][2], 0.0f, 1e-5f * p);
    EXPECT_NEAR(SIG[e][3], 0.0f, 1e-5f * p);
    EXPECT_NEAR(SIG[e][5], p, 1e-5f * p);
    EXPECT_NEAR(SIG[e][7], 0.0f, 1e-3f);
  }
  for (int n = 1; n <= m.deck.NUMNP; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(R[2 * n - 1], ex * X[n], 1e-5f * std::fabs(ex));
    EXPECT_NEAR(R[2 * n], ey * Y[n], 1e-5f * std::fabs(ex));
  }
}

TEST(PatchTest, PlaneStressOnDistortedQuadrilaterals) {
  Tables m;
  setPatch(m, 2, 1000.0f, 0.25f, 10.0f, 0.5f);
  ASSERT_TRUE(solveMesh(m));
  expectUniformTension(m, 10.0f, 10.0f / 1000.0f, -0.25f * 10.0f / 1000.0f);
}

TEST(PatchTest, PlaneStrainOnDistortedQuadrilaterals) {
  const float nu = 0.3f, p = 10.0f, e = 2000.0f;
  Tables m;
  setPatch(m, 1, e, nu, p, 2.0f);
  ASSERT_TRUE(solveMesh(m));
  expectUniformTension(m, p, (1.0f - nu * nu) * p / e, -nu * (1.0f + nu) * p / e);
}

// Two triangles (fourth corner = third) make the square [0,2] x [0,2]; the repeated corner's
// stiffness must merge into the third node, else the mesh is far too soft.
TEST(PatchTest, PlaneStressOnTriangles) {
  Tables m;
  setMesh(m, 2, 1000.0f, 0.25f,
          {{0, 0, 3, 0, 0}, {2, 0, 0, 0, 0}, {2, 2, 0, 0, 0}, {0, 2, 1, 0, 0}},
          {{1, 2, 3, 3}, {1, 3, 4, 4}}, {{2, 3, 10.0f, 10.0f, 0, 0}});
  ASSERT_TRUE(solveMesh(m));
  expectUniformTension(m, 10.0f, 10.0f / 1000.0f, -0.25f * 10.0f / 1000.0f);
}

TEST(RigidMotion, TranslationGivesNoStressAndExactDisplacements) {
  Tables m;
  setPatch(m, 2, 1000.0f, 0.25f, 0.0f, 1.0f);
  Deck& d = m.deck;
  for (int n = 1; n <= d.NUMNP; ++n) {
    d.KODE[n] = 3;
    d.UX[n] = 0.01f;
    d.UY[n] = -0.02f;
  }
  ASSERT_TRUE(solveMesh(m));
  for (int n = 1; n <= d.NUMNP; ++n) {
    EXPECT_EQ(m.system.R[2 * n - 1], 0.01f);
    EXPECT_EQ(m.system.R[2 * n], -0.02f);
  }
  for (int e = 1; e <= d.NUMEL; ++e) {
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(m.work.SIG[e][i], 0.0f, 1e-4f) << e << " " << i;
  }
}

// Thick-walled cylinder, radii a = 1 and b = 2, pressure p inside, no axial displacement:
// sr = A - B/r^2, st = A + B/r^2, u = (1+nu)/E ((1-2nu) A r + B/r), A = p a^2/(b^2-a^2),
// B = p a^2 b^2/(b^2-a^2). One row of 20 elements of height 0.1 along the radius.
TEST(ThickCylinder, RadialDisplacementAndHoopStressNearClassical) {
  const int nel = 20;
  const double a = 1.0, b = 2.0, p = 1.0, e = 1000.0, nu = 0.3;
  Tables m;
  setMesh(m, 3, 1000.0f, 0.3f, {}, {}, {{1, 2, 1.0f, 1.0f, 0.0f, 0.0f}});
  Deck& d = m.deck;
  d.NUMNP = 2 * (nel + 1);
  d.NUMEL = nel;
  for (int k = 1; k <= nel + 1; ++k) {
    const float r = 1.0f + static_cast<float>(k - 1) / nel;
    for (int n : {2 * k - 1, 2 * k}) {
      d.X[n] = r;
      d.Y[n] = n == 2 * k ? 0.1f : 0.0f;
      d.KODE[n] = 2;
    }
  }
  for (int k = 1; k <= nel; ++k) {
    const int corners[6] = {0, 2 * k - 1, 2 * k + 1, 2 * k + 2, 2 * k, 1};
    for (int c = 1; c <= 5; ++c) d.NOD[k][c] = corners[c];
  }
  m.system.IBAND = bandWidth(d);
  m.system.NEQ = 2 * d.NUMNP;
  ASSERT_TRUE(solveMesh(m));
  const float* R = m.system.R;
  const auto& SIG = m.work.SIG;
  const double A = p * a * a / (b * b - a * a), Bc = p * a * a * b * b / (b * b - a * a);
  const double uInner = (1 + nu) / e * ((1 - 2 * nu) * A * a + Bc / a);
  EXPECT_NEAR(R[1], uInner, 0.01 * uInner);
  EXPECT_NEAR(R[5], (1 + nu) / e * ((1 - 2 * nu) * A * 1.05 + Bc / 1.05), 0.01 * uInner);
  for (int el : {1, nel / 2, nel}) {
    const double r = 1.0 + (el - 0.5) / nel;
    SCOPED_TRACE(el);
    EXPECT_NEAR(SIG[el][4], A + Bc / (r * r), 0.03 * (A + Bc / (r * r)));
    EXPECT_NEAR(SIG[el][1], A - Bc / (r * r), 0.03 * p);
  }
}

}  // namespace
}  // namespace korvel::testing
