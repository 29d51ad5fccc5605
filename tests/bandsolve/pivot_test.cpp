// tests/bandsolve/pivot_test.cpp - the pivot test of factorBand and estimateRelativeError.
// Singular systems are chains of springs 1/3, 1/4, 1/5, 1/6, ..., values that do not round exactly,
// so the pivot that ought to vanish comes out as rounding residue, as in a mesh free to move.
#include <gtest/gtest.h>

#include <cmath>    // std::fabs, std::ldexp
#include <cstdlib>  // std::exit
#include <cstring>  // std::memcmp
#include <random>   // std::mt19937
#include <vector>   // std::vector

#include "band_fixture.h"
#include "bandsolve/band.h"
#include "recordio/run_end.h"

namespace {

using bandsolve::BandMatrix;
using bandsolve_test::Band;
using bandsolve_test::solveDense;

// springChain - equations 1..k a chain of springs held nowhere (singular, its null vector all
// ones); equations k+1..N a chain of the same springs, each node also held by a spring of 1.
Band springChain(int N, int columns, int B, int k) {
  Band s(N, columns, B);
  for (int i = 1; i < N; ++i) {
    if (i == k) continue;  // the two chains do not couple
    const float spring = 1.0f / static_cast<float>(3 + i % 4);
    s.set(i, i + 1, -spring);
    s.view().at(i, 1) += spring;
    s.view().at(i + 1, 1) += spring;
  }
  for (int i = k + 1; i <= N; ++i) s.view().at(i, 1) += 1.0f;
  for (int i = 1; i <= N; ++i) s.rhs[i] = 1.0f;
  return s;
}

// The singular block ends at equation k: factorBand names k, wherever k falls. Bands of 8
// columns and more are eliminated four pivot rows per pass (passes from 1, 5, 9, ..., the last
// from 29 for N = 40, B = 9; rows 33..40 one by one), so k = 13..16 meets each of the four pivot
// rows of a pass, 36 the rows after the passes, and k = N the last pivot, which only
// substituteBand divides by.
TEST(PivotTest, NamesTheLastEquationOfASingularBlock) {
  struct Case { int line, N, columns, B, k; };
  const Case kCases[] = {
      {__LINE__, 10, 2, 2, 6},   {__LINE__, 10, 3, 3, 6},   {__LINE__, 10, 2, 2, 10},
      {__LINE__, 40, 9, 9, 13},  {__LINE__, 40, 9, 9, 14},
      {__LINE__, 40, 9, 9, 15},  {__LINE__, 40, 9, 9, 16},  {__LINE__, 40, 9, 9, 36},
      {__LINE__, 40, 9, 9, 40},  {__LINE__, 440, 35, 35, 217},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    Band s = springChain(c.N, c.columns, c.B, c.k);
    EXPECT_EQ(s.solve(), c.k);
  }
}

// The threshold itself, on A = [1 1; 1 1+delta]: the second pivot is exactly delta, its diagonal
// 1+delta. Scaling the whole system by 2^-100 or 2^100 changes nothing: the test is relative.
// A negative pivot is judged by its size alone; an exactly zero one is left to divide.
TEST(PivotTest, ThresholdIsTwoToTheMinus18OfTheDiagonal) {
  struct Case { int line; float delta; int scale; int failed; };
  const Case kCases[] = {
      {__LINE__, 0x1p-17f, 0, 0},    {__LINE__, 0x1p-18f, 0, 2},  {__LINE__, 0x1p-19f, 0, 2},
      {__LINE__, 0x1p-18f, -100, 2}, {__LINE__, 0x1p-17f, 100, 0}, {__LINE__, -0x1p-10f, 0, 0},
      {__LINE__, -0x1p-20f, 0, 2},   {__LINE__, 0.0f, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    Band s(2, 2, 2);
    s.set(1, 1, std::ldexp(1.0f, c.scale)), s.set(1, 2, std::ldexp(1.0f, c.scale));
    s.set(2, 2, std::ldexp(1.0f + c.delta, c.scale));
    std::vector<float> copy = s.entries;
    BandMatrix m = s.view();
    EXPECT_EQ(bandsolve::factorBand(m, 2, 2, BandMatrix{copy.data(), 2, 2}), c.failed);
    EXPECT_EQ(m.at(2, 1), std::ldexp(c.delta, c.scale));  // the pivot, formed exactly
  }
}

// With the traps on, on A = [1 1 0; 1 D2 A23; 0 A23 D3]: a failing pivot is never divided by
// (D2 = 1 + 2^-20 and A23 = 2^110 would make a multiplier of 2^130, an overflow), while an
// exactly zero one still divides: in the factorisation (D2 = 1) or, for the last equation
// (D2 = 2, D3 = 1), in the substitution.
void factorAndExit(float D2, float A23, float D3) {
  recordio::startRun(0, nullptr);
  Band s(3, 2, 2);
  s.set(1, 1, 1.0f), s.set(1, 2, 1.0f), s.set(2, 2, D2), s.set(2, 3, A23), s.set(3, 3, D3);
  s.rhs = {0.0f, 1.0f, 1.0f, 1.0f};
  std::exit(s.solve());
}

TEST(PivotTestDeathTest, SmallPivotStopsAndZeroPivotTraps) {
  EXPECT_EXIT(factorAndExit(1.0f + 0x1p-20f, 0x1p110f, 0x1p120f), testing::ExitedWithCode(2), "");
  EXPECT_EXIT(factorAndExit(1.0f, 1.0f, 1.0f), testing::ExitedWithCode(1),
              "run-time error M6103: MATH");
  EXPECT_EXIT(factorAndExit(2.0f, 1.0f, 1.0f), testing::ExitedWithCode(1),
              "run-time error M6103: MATH");
}

// estimate - solves s with a kept copy and returns the estimate and the true relative error
// (max-norm, against a double-precision dense solution), checking that the estimate leaves the
// solution, the right-hand side and the factors as they were.
void estimate(Band s, double& estimated, double& actual) {
  const std::vector<double> x = solveDense(s);
  Band kept = s;
  ASSERT_EQ(s.solve(), 0);
  const Band solved = s;
  std::vector<float> work(s.N + 1, 0.0f);
  estimated = bandsolve::estimateRelativeError(kept.view(), kept.rhs.data(), s.view(),
                                               s.rhs.data(), work.data(), s.N, s.B);
  EXPECT_EQ(0, std::memcmp(s.entries.data(), solved.entries.data(), s.entries.size() * sizeof(float)));
  EXPECT_EQ(s.rhs, solved.rhs);
  double worst = 0.0, largest = 0.0;
  for (int i = 1; i <= s.N; ++i) {
    worst = std::max(worst, std::fabs(s.rhs[i] - x[i]));
    largest = std::max(largest, std::fabs(x[i]));
  }
  actual = largest > 0.0 ? worst / largest : 0.0;
}

// A chain of 60 unit springs hung from a spring of 1e-4 and pulled at its far end loses 0.59% to
// rounding; one correction estimates that to within a tenth of itself (it gives 0.5866% for 0.5866%).
TEST(ErrorEstimate, MatchesTheErrorOfAnIllConditionedChain) {
  Band s(60, 2, 2);
  for (int i = 1; i < 60; ++i) {
    s.set(i, i + 1, -1.0f);
    s.view().at(i, 1) += 1.0f, s.view().at(i + 1, 1) += 1.0f;
  }
  s.view().at(1, 1) += 1.0e-4f;
  s.rhs[60] = 1.0f;
  double estimated = 0.0, actual = 0.0;
  estimate(s, estimated, actual);
  EXPECT_GT(actual, bandsolve::kErrorWarning);
  EXPECT_GT(estimated, actual * 0.9);
  EXPECT_LT(estimated, actual * 1.1);
}

// Well-conditioned systems: exact ones estimate 0; a seeded 300 x 20 band with prescribed values
// (rows that imposeValue left hold no residual) estimates rounding-level error, as it has.
TEST(ErrorEstimate, IsZeroOrTinyForWellConditionedSystems) {
  double estimated = 1.0, actual = 1.0;
  Band diagonal(3, 2, 2);
  for (int i = 1; i <= 3; ++i) diagonal.set(i, i, 0x1p-3f * i), diagonal.rhs[i] = 0.5f;
  diagonal.rhs[3] = 0.0f;
  estimate(diagonal, estimated, actual);
  EXPECT_EQ(estimated, 0.0);
  Band zero(3, 2, 2);
  for (int i = 1; i <= 3; ++i) zero.set(i, i, 3.0f);
  estimate(zero, estimated, actual);
  EXPECT_EQ(estimated, 0.0);  // X is zero
  std::mt19937 random(77);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  Band s(300, 20, 20);
  for (int r = 1; r <= 300; ++r) {
    s.view().at(r, 1) = 41.0f + u(random);
    for (int j = 2; j <= 20 && r + j - 1 <= 300; ++j) s.view().at(r, j) = u(random);
    s.rhs[r] = u(random);
  }
  for (int n : {1, 150, 300}) s.impose(n, 0.25f * n);
  estimate(s, estimated, actual);
  EXPECT_LT(estimated, 1.0e-6);
  EXPECT_LT(actual, 1.0e-6);
}

}  // namespace
