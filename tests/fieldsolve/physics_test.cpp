// tests/fieldsolve/physics_test.cpp - whole solutions built in memory against closed forms: the
// torque constant of a square bar and the linear head and flow of a seepage strip.
#include <gtest/gtest.h>

#include "fieldsolve/assembly.h"
#include "fieldsolve/element.h"
#include "fieldsolve/results.h"
#include "mesh.h"

namespace fieldsolve {
namespace {

using testing::gridNode;
using testing::makeGrid;

FieldProblem P;
FieldSystem S;
ElementWork E;
FieldResults R;

// Assembles P, fixes every node for which fixed(i, j) holds at value(i, j), and solves.
template <typename Fixed, typename Value>
void solveGrid(int nx, int ny, Fixed fixed, Value value) {
  S.MBAND = bandWidth(P);
  ASSERT_LE(S.MBAND, MAXBW);
  clearSystem(P, S);
  ASSERT_TRUE(assembleSystem(P, S, E));
  P.NBC = 0;  // the prescribed-value list, as the deck gives it
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i)
      if (fixed(i, j)) {
        P.BCNODE[++P.NBC] = gridNode(nx, i, j);
        P.BCVAL[gridNode(nx, i, j)] = value(i, j);
      }
  for (int k = 1; k <= P.NBC; ++k) imposeNodalValue(P, S, P.BCNODE[k], P.BCVAL[P.BCNODE[k]]);
  ASSERT_TRUE(solveBand(P, S));
  R.TORQUE = 0.0f;
  for (int e = 1; e <= P.NUMEL; ++e) centroidPair(P, S.RHS, E, R, e);
}

// A quarter of a square bar of side a = 2, stress function 0 on the two outer edges, symmetry
// on the others: four times the torque constant is 0.1406 a^4 within a few percent.
TEST(FieldPhysics, SquareBarTorqueConstant) {
  const int n = 15;  // 256 nodes, band width 18
  makeGrid(P, n, n, 1.0f, 1.0f, 1);
  P.PROP[1][1] = 1.0f;  // G
  P.PROP[1][2] = 1.0f;  // THETA
  P.PROP[1][3] = 1.0f;  // LENGTH
  solveGrid(n, n, [n](int i, int j) { return i == n || j == n; }, [](int, int) { return 0.0f; });
  const float constant = R.TORQUE / (P.PROP[E.MTYPE][2] * P.PROP[E.MTYPE][1]);
  EXPECT_NEAR(4.0f * constant, 0.1406f * 16.0f, 0.03f * 0.1406f * 16.0f);
  EXPECT_GT(S.RHS[1], 0.0f);  // the stress function peaks at the centre of the bar
}

// A strip 4 long and 1 wide, conductivity 2, heads 10 and 2 at its ends: the head falls
// linearly, every centroid shows VX = -k dh/dx = 4, and a line across the strip carries
// k * (head drop) * width / length = 4.
TEST(FieldPhysics, SeepageStripIsLinearWithItsDarcyFlow) {
  const int nx = 4;
  const int ny = 2;
  makeGrid(P, nx, ny, 4.0f, 1.0f, 4);
  P.PROP[1][1] = 2.0f;
  P.PROP[1][2] = 2.0f;
  solveGrid(nx, ny, [nx](int i, int) { return i == 0 || i == nx; },
            [](int i, int) { return i == 0 ? 10.0f : 2.0f; });
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) EXPECT_NEAR(S.RHS[gridNode(nx, i, j)], 10.0f - 2.0f * i, 1e-5f);
  for (int e = 1; e <= P.NUMEL; ++e) {
    EXPECT_NEAR(R.VX[e], 4.0f, 1e-5f);
    EXPECT_NEAR(R.VY[e], 0.0f, 1e-5f);
  }
  const int line[2] = {2, 2 + nx};  // the elements of the second column, bottom to top
  const float total = elementFlow(P, R, line[0]) + elementFlow(P, R, line[1]);
  EXPECT_NEAR(total, 2.0f * 8.0f * 1.0f / 4.0f, 1e-4f);
}

}  // namespace
}  // namespace fieldsolve
