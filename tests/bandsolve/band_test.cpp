// tests/bandsolve/band_test.cpp - imposeValue, factorBand and substituteBand.
// Exact small systems first (results compared bit for bit), then seeded symmetric positive
// definite bands of 101 x 3, 300 x 20 and 440 x 35 against a double-precision dense solution and,
// bit for bit, against the algorithm written one entry at a time.
// Entries outside the system are NaN, so any read of them would spoil the solution. Every
// system here is well conditioned, so factorBand also returns 0 for each (checked in solve's
// callers where it matters). The pivot test and the error estimate: pivot_test.cpp.
#include "bandsolve/band.h"

#include <gtest/gtest.h>

#include <algorithm>  // std::min, std::max
#include <cmath>    // std::isnan, std::fabs
#include <cstring>  // std::memcmp
#include <random>   // std::mt19937
#include <vector>   // std::vector

#include "band_fixture.h"
#include "recordio/run_end.h"

namespace {

using bandsolve::BandMatrix;
using bandsolve_test::Band;
using bandsolve_test::solveDense;

TEST(BandSolve, ThreeEquationExampleGivesOnes) {
  Band s(3, 2, 2);
  for (int i = 1; i <= 3; ++i) s.set(i, i, 2.0f);
  s.set(1, 2, -1.0f), s.set(2, 3, -1.0f);
  s.rhs = {0.0f, 1.0f, 0.0f, 1.0f};
  s.solve();
  for (int i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(s.rhs[i], 1.0f) << i;  // within 4 units in the last place
  EXPECT_EQ(s.view().at(1, 1), 2.0f);   // pivots 2, 3/2, 4/3
  EXPECT_EQ(s.view().at(2, 1), 1.5f);
  EXPECT_EQ(s.view().at(1, 2), -0.5f);  // multiplier: coupling / pivot
}

TEST(BandSolve, SingleEquationDividesByItsDiagonal) {
  Band s(1, 3, 3);
  s.set(1, 1, 4.0f);
  s.rhs[1] = 3.0f;
  s.solve();
  EXPECT_EQ(s.rhs[1], 0.75f);
  EXPECT_EQ(s.view().at(1, 1), 4.0f);
  EXPECT_TRUE(std::isnan(s.view().at(1, 2)));  // outside the system: never written
}

TEST(BandSolve, DiagonalMatrixIsLeftAsItIs) {
  Band s(4, 3, 3);
  const float d[] = {0.0f, 2.0f, 4.0f, 8.0f, 5.0f};
  for (int i = 1; i <= 4; ++i) s.set(i, i, d[i]), s.rhs[i] = 1.0f;
  const std::vector<float> before = s.entries;
  s.solve();
  for (size_t k = 0; k < before.size(); ++k)
    if (!std::isnan(before[k])) {
      EXPECT_EQ(s.entries[k], before[k]) << k;
    }
  EXPECT_EQ(s.rhs[1], 0.5f);
  EXPECT_EQ(s.rhs[2], 0.25f);
  EXPECT_EQ(s.rhs[3], 0.125f);
  EXPECT_EQ(s.rhs[4], 0.2f);
}

// A tridiagonal 5 x 5 system with a coupling pattern that makes every entry distinct.
Band tridiagonal(int columns, int B) {
  Band s(5, columns, B);
  for (int i = 1; i <= 5; ++i) s.set(i, i, 4.0f + i), s.rhs[i] = 1.0f + 0.5f * i;
  for (int i = 1; i <= 4; ++i) s.set(i, i + 1, -1.0f - 0.25f * i);
  return s;
}

TEST(BandSolve, WiderBandThanNeededGivesTheSameSolution) {
  Band narrow = tridiagonal(2, 2);
  narrow.solve();
  for (int B : {3, 5}) {
    SCOPED_TRACE(B);
    Band wide = tridiagonal(5, B);
    wide.solve();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(wide.rhs[i], narrow.rhs[i]) << i;
  }
}

TEST(ImposeValue, FirstAndLastEquationTouchOnlyTheirCouplings) {
  struct Case { int line; int n; float v; };
  const Case kCases[] = {{__LINE__, 1, 2.0f}, {__LINE__, 5, -3.0f}, {__LINE__, 3, 0.0f}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    Band s = tridiagonal(3, 3);
    for (int i = 1; i <= 3; ++i) s.set(i, i + 2, 0.125f * i);  // fill band column 3 as well
    Band before = s;
    s.impose(c.n, c.v);
    for (int r = 1; r <= 5; ++r) {
      for (int col = r; col <= std::min(5, r + 2); ++col) {
        const float a = s.view().at(r, col - r + 1), a0 = before.view().at(r, col - r + 1);
        if (r == c.n && col == c.n) EXPECT_EQ(a, 1.0f);
        else if (r == c.n || col == c.n) EXPECT_EQ(a, 0.0f) << r << "," << col;
        else EXPECT_EQ(a, a0) << r << "," << col;
      }
      // known value moved to the neighbours' right-hand sides: r couples with n at A(min, max)
      float expected = before.rhs[r];
      if (r == c.n) expected = c.v;
      else if (std::abs(r - c.n) <= 2)
        expected = before.rhs[r] - before.view().at(std::min(r, c.n), std::abs(r - c.n) + 1) * c.v;
      EXPECT_EQ(s.rhs[r], expected) << r;
    }
    s.solve();
    EXPECT_EQ(s.rhs[c.n], c.v);  // the prescribed value comes back exactly
  }
}

TEST(ImposeValue, SecondCallForTheSameVariableChangesNothingElse) {
  Band once = tridiagonal(2, 2), twice = tridiagonal(2, 2);
  once.impose(2, 7.0f);
  twice.impose(2, 7.0f);
  twice.impose(2, 7.0f);
  EXPECT_EQ(once.rhs, twice.rhs);
  EXPECT_EQ(0, std::memcmp(once.entries.data(), twice.entries.data(),  // NaN entries included
                           once.entries.size() * sizeof(float)));
}

TEST(ImposeValue, ReplayedTermsGiveAnotherRightHandSideTheBitsOfImposing) {
  struct Case { int line; int columns; int B; };
  const Case kCases[] = {{__LINE__, 2, 2}, {__LINE__, 3, 3}, {__LINE__, 3, 2}};
  // Neighbouring variables (the second finds its coupling zeroed) and signed zeros.
  const int nodes[] = {1, 2, 4, 5};
  const float values[] = {-0.0f, -2.5f, 0.0f, 3.0f};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    Band first = tridiagonal(c.columns, c.B);
    if (c.B == 3)
      for (int i = 1; i <= 3; ++i) first.set(i, i + 2, 0.125f * static_cast<float>(i));
    Band second = first;
    const int N = first.N;
    bandsolve::ImposedTerm terms[4 * (2 * 3 - 1)];
    int count = 0;
    for (int r = 1; r <= N; ++r) second.rhs[r] = r % 2 ? -0.0f : 0.5f * static_cast<float>(r);
    Band expected = second;
    BandMatrix m = first.view();
    for (int i = 0; i < 4 && nodes[i] <= N; ++i) {
      bandsolve::imposeValueRecorded(m, first.rhs.data(), N, c.B, nodes[i], values[i], terms, count);
      expected.impose(nodes[i], values[i]);
    }
    EXPECT_EQ(0, std::memcmp(first.entries.data(), expected.entries.data(),
                             first.entries.size() * sizeof(float)));
    bandsolve::replayImposition(terms, count, second.rhs.data());
    EXPECT_EQ(0, std::memcmp(second.rhs.data(), expected.rhs.data(), second.rhs.size() * sizeof(float)));
  }
}

TEST(BandSolve, RandomPositiveDefiniteBandsMatchDoublePrecision) {
  struct Case { int rows, columns, B; };
  const Case kCases[] = {{101, 3, 2}, {101, 3, 3}, {300, 20, 20}, {300, 20, 7}, {440, 35, 35}};
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> coupling(-1.0f, 1.0f);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns << ", B = " << c.B);
    Band s(c.rows, c.columns, c.B);
    for (int r = 1; r <= c.rows; ++r) {
      for (int j = 2; j <= c.B && r + j - 1 <= c.rows; ++j) s.view().at(r, j) = coupling(random);
      s.rhs[r] = coupling(random);
    }
    // A diagonal above the sum of the row's couplings makes the matrix positive definite.
    for (int r = 1; r <= c.rows; ++r) s.view().at(r, 1) = 2.0f * c.B + 1.0f;
    const std::vector<double> x = solveDense(s);
    ASSERT_EQ(s.solve(), 0);
    double worst = 0.0, largest = 0.0;
    for (int i = 1; i <= c.rows; ++i) {
      ASSERT_FALSE(std::isnan(s.rhs[i])) << i;
      worst = std::max(worst, std::fabs(s.rhs[i] - x[i]));
      largest = std::max(largest, std::fabs(x[i]));
    }
    EXPECT_LT(worst / largest, 1.0e-5);
    for (int i = 1; i <= c.rows; ++i)  // entries outside the system are still untouched
      for (int j = 1; j <= c.columns; ++j)
        if (i + j - 1 > c.rows) {
          EXPECT_TRUE(std::isnan(s.view().at(i, j)));
        }
  }
}

// referenceFactor, referenceSubstitute - the elimination and substitution written straight
// from the algorithm, one entry at a time, as the yardstick for the faster loops of the solver.
template <class Real>
void referenceFactor(bandsolve::Band<Real> A, int N, int B) {
  for (int i = 1; i <= N - 1; ++i) {
    const Real p = A.at(i, 1);
    const int last = std::min(N - i + 1, B);
    for (int j = 2; j <= last; ++j) {
      const Real c = A.at(i, j) / p;
      const int r = i + j - 1;
      for (int k = j; k <= last; ++k) A.at(r, k - j + 1) = A.at(r, k - j + 1) - c * A.at(i, k);
      A.at(i, j) = c;
    }
  }
}

template <class Real>
void referenceSubstitute(bandsolve::Band<Real> A, Real* RHS, int N, int B) {
  for (int i = 1; i <= N - 1; ++i) {
    const Real t = RHS[i];
    RHS[i] = t / A.at(i, 1);
    for (int j = 2; j <= std::min(N - i + 1, B); ++j)
      RHS[i + j - 1] = RHS[i + j - 1] - A.at(i, j) * t;
  }
  RHS[N] = RHS[N] / A.at(N, 1);
  for (int i = N - 1; i >= 1; --i)
    for (int k = 2; k <= std::min(N - i + 1, B); ++k)
      RHS[i] = RHS[i] - A.at(i, k) * RHS[i + k - 1];
}

// matchesReferenceInDouble - the band s widened to double (NaN entries kept), solved by the
// double instantiation and by the reference loops: every stored bit the same.
bool matchesReferenceInDouble(const Band& s) {
  std::vector<double> entries(s.entries.begin(), s.entries.end()), rhs(s.rhs.begin(), s.rhs.end());
  std::vector<double> expectedEntries = entries, expectedRhs = rhs;
  bandsolve::Band<double> A{entries.data(), s.N, s.columns};
  bandsolve::Band<double> R{expectedEntries.data(), s.N, s.columns};
  bandsolve::factorBand<double>(A, s.N, s.B, nullptr);
  bandsolve::substituteBand(A, rhs.data(), s.N, s.B);
  referenceFactor(R, s.N, s.B);
  referenceSubstitute(R, expectedRhs.data(), s.N, s.B);
  return std::memcmp(entries.data(), expectedEntries.data(), entries.size() * sizeof(double)) == 0 &&
         std::memcmp(rhs.data(), expectedRhs.data(), rhs.size() * sizeof(double)) == 0;
}

// Every stored bit, the NaN entries outside the system included, must match the reference, in
// float and in double: the solver may visit entries in another order, never round them
// differently. Sizes cover N < B, N = 1, each remainder of N modulo four, and the widths of the
// three programs.
TEST(BandSolve, FactorAndSubstituteMatchTheReferenceLoopBitForBit) {
  struct Case { int N, columns, B; };
  const Case kCases[] = {{1, 3, 3},    {1, 1, 1},    {7, 1, 1},     {2, 2, 2},     {101, 3, 2},
                         {101, 3, 3},  {9, 20, 20},  {30, 20, 8},   {31, 20, 9},   {33, 20, 19},
                         {300, 20, 20}, {298, 20, 20}, {40, 35, 35}, {34, 35, 35}, {437, 35, 35},
                         {440, 35, 35}, {439, 36, 35}, {200, 40, 12}, {150, 40, 40},
                         {12, 8, 8},    {37, 35, 35},  {38, 35, 35}, {39, 35, 35}, {1, 2, 2},
                         {3, 2, 2},     {3, 3, 2}};
  std::mt19937 random(4711);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "N = " << c.N << ", columns " << c.columns << ", B = " << c.B);
    Band s(c.N, c.columns, c.B);
    for (int r = 1; r <= c.N; ++r) {
      s.view().at(r, 1) = 2.0f * c.B + 1.0f + u(random);
      for (int j = 2; j <= c.B && r + j - 1 <= c.N; ++j) s.view().at(r, j) = u(random);
      for (int j = c.B + 1; j <= c.columns && r + j - 1 <= c.N; ++j) s.view().at(r, j) = 9.0f;  // unused
      s.rhs[r] = u(random);
    }
    EXPECT_TRUE(matchesReferenceInDouble(s));
    Band expected = s;
    referenceFactor(expected.view(), c.N, c.B);
    referenceSubstitute(expected.view(), expected.rhs.data(), c.N, c.B);
    s.solve();
    EXPECT_EQ(0, std::memcmp(s.entries.data(), expected.entries.data(),
                             s.entries.size() * sizeof(float)));
    EXPECT_EQ(0, std::memcmp(s.rhs.data(), expected.rhs.data(), s.rhs.size() * sizeof(float)));
  }
}

// solveWithZeroPivot - the trap on, then a system whose first pivot is exactly zero.
void solveWithZeroPivot() {
  recordio::startRun(0, nullptr);
  Band s(2, 2, 2);
  s.set(1, 1, 0.0f), s.set(1, 2, 1.0f), s.set(2, 2, 1.0f);
  s.rhs[1] = 1.0f;
  s.solve();
}

TEST(BandSolveDeathTest, ExactlyZeroPivotIsTrapped) {
  EXPECT_EXIT(solveWithZeroPivot(), testing::ExitedWithCode(1), "run-time error M6103: MATH");
}

}  // namespace
