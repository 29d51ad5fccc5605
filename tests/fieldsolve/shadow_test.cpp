// tests/fieldsolve/shadow_test.cpp - the double shadow of a problem: the singular test of the
// double elimination on meshes free to float and on held ones of large contrast, and the
// measured loss with its warning line on fields that lose to 32-bit rounding and fields whose
// results are zero by construction.
#include <gtest/gtest.h>

#include <algorithm>  // std::min, std::max
#include <cmath>      // std::fabs
#include <cstdio>     // std::printf
#include <initializer_list>  // std::initializer_list
#include <string>     // std::string
#include <vector>     // std::vector

#include "fieldsolve/assembly.h"
#include "fieldsolve/element.h"
#include "fieldsolve/results.h"
#include "fieldsolve/shadow.h"
#include "mesh.h"

namespace fieldsolve {
namespace {

using testing::gridNode;
using testing::makeGrid;

FieldProblem P;
FieldSystem S;
ElementWork E;
FieldResults R;
ShadowResults W;

// A heat-flow strip of nx by ny elements, 1.3 wide and 3.7 high (nodes numbered across its
// width), whose middle third of rows is of a material contrast times as conductive; held at 100
// on the lower edge and 0 on the upper one (held false: nothing prescribed).
void makeWall(int nx, int ny, float contrast, bool held) {
  makeGrid(P, nx, ny, 1.3f, 3.7f, 5);
  P.NUMMAT = 2;
  P.PROP[1][1] = P.PROP[1][2] = 1.0f;
  P.PROP[2][1] = P.PROP[2][2] = contrast;
  for (int j = ny / 3; j < 2 * ny / 3; ++j)
    for (int i = 0; i < nx; ++i) P.MAT[j * nx + i + 1] = 2;
  P.NBC = 0;
  for (int i = 0; held && i <= nx; ++i) {
    P.BCNODE[++P.NBC] = gridNode(nx, i, 0);
    P.BCVAL[gridNode(nx, i, 0)] = 100.0f;
    P.BCNODE[++P.NBC] = gridNode(nx, i, ny);
    P.BCVAL[gridNode(nx, i, ny)] = 0.0f;
  }
}

void assemble() {
  S.MBAND = bandWidth(P);
  ASSERT_LE(S.MBAND, MAXBW);
  clearSystem(P, S);
  ASSERT_TRUE(assembleSystem(P, S, E));
  for (int i = 1; i <= P.NBC; ++i) imposeNodalValue(P, S, P.BCNODE[i], P.BCVAL[P.BCNODE[i]]);
}

// The smallest |pivot| / |assembled diagonal| of the double elimination, without a test.
double smallestPivotRatio() {
  assemble();
  bandsolve::Band<double> A = S.D.matrix();
  bandsolve::keepDiagonal(A, P.NUMNP, S.D.DIAG);
  bandsolve::factorBand<double>(A, P.NUMNP, S.MBAND, nullptr);
  double ratio = 1.0;
  for (int i = 1; i <= P.NUMNP; ++i) ratio = std::min(ratio, std::fabs(A.at(i, 1)) / S.D.DIAG[i]);
  return ratio;
}

TEST(FieldSingularTest, MeshesFreeToFloatFailHeldOnesPass) {
  double freeLargest = 0.0, heldSmallest = 1.0;
  for (float contrast : {1.0e-6f, 1.0e-3f, 1.0f, 1.0e3f, 1.0e5f, 1.0e6f}) {
    for (int ny : {6, 12, 24}) {
      makeWall(9, ny, contrast, false);
      freeLargest = std::max(freeLargest, smallestPivotRatio());
      makeWall(9, ny, contrast, true);
      heldSmallest = std::min(heldSmallest, smallestPivotRatio());
    }
  }
  std::printf("free: largest ratio %.3g; held: smallest ratio %.3g\n", freeLargest, heldSmallest);
  EXPECT_LT(freeLargest, kFieldSingular);
  EXPECT_GT(heldSmallest, kFieldSingular);
}

// The float results as the output tables form them, then the shadow's measure of them: whether
// the results are unusable, and the warning written on standard error.
struct Measured {
  bool unusable;
  std::string warning;
};

Measured solveAndMeasure() {
  assemble();
  EXPECT_TRUE(solveBand(P, S));
  R.TORQUE = 0.0f;
  for (int e = 1; e <= P.NUMEL; ++e) centroidPair(P, S.RHS, E, R, e);
  if (P.NQYES > 0) lineFlows(P, R);
  ::testing::internal::CaptureStderr();
  const bool unusable = reportShadowLoss(P, S, R, W);
  return Measured{unusable, ::testing::internal::GetCapturedStderr()};
}

// A line of flow up each column of elements in columns (0-based).
void addColumnLines(int nx, int ny, std::initializer_list<int> columns) {
  P.NQYES = 1;
  P.NLINE = 0;
  for (int i : columns) {
    ++P.NLINE;
    P.NELINE[P.NLINE] = ny;
    for (int j = 0; j < ny; ++j) P.LINEEL[P.NLINE][j + 1] = j * nx + i + 1;
  }
}

// The warning lines of a run's standard error, each without its line end.
std::vector<std::string> warningLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// Fields that lose to 32-bit rounding: each kind whose loss is at least 0.1% warns on its own
// line, in the order of the report, naming the kind, the problem and the cause that fits that
// kind; a line says not usable when its own kind is above 10%, and the problem's results are
// not usable when any kind is.
TEST(FieldShadowLoss, EachKindWarnsOnItsOwnLine) {
  struct Line {
    const char* kind;
    bool unusable;
    const char* cause;
  };
  struct Case {
    int line;
    float contrast, datum, drop;
    std::vector<Line> lines;
  };
  const char* nodal = "nodal values of problem 7";
  const char* pairs = "centroid pairs of problem 7";
  const Case kCases[] = {
      {__LINE__, 1.0e4f, 0.0f, 100.0f, {{pairs, false, "conductivities"}}},
      {__LINE__, 1.0e3f, 0.0f, 100.0f,
       {{nodal, false, "conductivities"}, {pairs, false, "conductivities"}}},
      {__LINE__, 1.0e5f, 0.0f, 100.0f,  // nodal values usable, pairs not
       {{nodal, false, "conductivities"}, {pairs, true, "conductivities"}}},
      {__LINE__, 1.0e6f, 0.0f, 100.0f,
       {{nodal, true, "conductivities"}, {pairs, true, "conductivities"}}},
      {__LINE__, 1.0e-6f, 0.0f, 100.0f, {{pairs, true, "conductivities"}}},
      {__LINE__, 1.0f, 1.0e3f, 1.0f, {{pairs, false, "datum"}}},
      {__LINE__, 1.0f, 1.0e5f, 0.1f, {{pairs, true, "datum"}}},
      {__LINE__, 1.0e5f, 1.0e4f, 90.0f,  // the datum is the pairs' cause, not the values'
       {{nodal, false, "conductivities"}, {pairs, true, "datum"}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    makeWall(9, 18, c.contrast, true);
    P.NPROB = 7;
    for (int i = 1; i <= P.NBC; ++i)
      P.BCVAL[P.BCNODE[i]] = P.BCVAL[P.BCNODE[i]] > 0.0f ? c.datum + c.drop : c.datum;
    addColumnLines(9, 18, {2, 4});  // along the flow: no flow crosses them, their totals silent
    const Measured m = solveAndMeasure();
    const std::vector<std::string> lines = warningLines(m.warning);
    ASSERT_EQ(lines.size(), c.lines.size()) << m.warning;
    bool unusable = false;
    for (size_t k = 0; k < lines.size(); ++k) {
      const Line& want = c.lines[k];
      EXPECT_EQ(lines[k].rfind(std::string("tessan: warning: 32-bit rounding moved the printed ") +
                               want.kind + " by up to ", 0), 0u) << lines[k];
      EXPECT_EQ(lines[k].find(": the 32-bit results are not usable; ") != std::string::npos,
                want.unusable) << lines[k];
      EXPECT_NE(lines[k].find(want.cause), std::string::npos) << lines[k];
      unusable = unusable || want.unusable;
    }
    EXPECT_EQ(m.unusable, unusable) << m.warning;
  }
}

// Results that are zero by construction are measured against the terms they are summed from:
// a constant field (its pairs and line flows), a line of flow across a line of symmetry, and
// the torque of a section whose stress function is balanced about its middle.
TEST(FieldShadowLoss, ResultsZeroByConstructionDoNotWarn) {
  const int nx = 11, ny = 6;
  for (float contrast : {1.0f, 1.0e2f}) {  // constant: 37.3 at both ends
    makeWall(nx, ny, contrast, true);
    for (int i = 1; i <= P.NBC; ++i) P.BCVAL[P.BCNODE[i]] = 37.3f;
    addColumnLines(nx, ny, {3, 5});
    const Measured m = solveAndMeasure();
    EXPECT_FALSE(m.unusable);
    EXPECT_EQ(m.warning, "");
  }
  makeGrid(P, nx, ny, 3.3f, 1.0f, 1);  // torsion, PHI 1 and -1 at the ends, a tiny load
  for (int n = 1; n <= P.NUMNP; ++n) P.X[n] -= 1.65f;
  P.PROP[1][1] = 1.0f;
  P.PROP[1][2] = 1.0e-12f;
  P.PROP[1][3] = 1.0f;
  P.NBC = 0;
  for (int j = 0; j <= ny; ++j) {
    P.BCNODE[++P.NBC] = gridNode(nx, 0, j);
    P.BCVAL[gridNode(nx, 0, j)] = 1.0f;
    P.BCNODE[++P.NBC] = gridNode(nx, nx, j);
    P.BCVAL[gridNode(nx, nx, j)] = -1.0f;
  }
  addColumnLines(nx, ny, {5});  // the middle column: no flow crosses it
  const Measured m = solveAndMeasure();
  EXPECT_FALSE(m.unusable);
  EXPECT_EQ(m.warning, "");
  EXPECT_LT(std::fabs(W.R.TORQUE), kRoundingLevel * W.TORQUESCALE);  // the case is the one meant
  EXPECT_LT(std::fabs(W.R.TOTAL[1]), kRoundingLevel * W.FLOWSCALE);
}

}  // namespace
}  // namespace fieldsolve
