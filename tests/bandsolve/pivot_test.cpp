// tests/bandsolve/pivot_test.cpp - the singular test of the double factorisation: where it names
// a singular block, its threshold, and the 32-bit factorisation after it, whose exactly zero
// pivot still divides under the trap. Singular systems are chains of springs 1/3, 1/4, 1/5,
// 1/6, ..., values that do not round exactly, so the pivot that ought to vanish comes out as
// rounding residue, as in a mesh free to move.
#include <gtest/gtest.h>

#include <cmath>    // std::ldexp
#include <cstdlib>  // std::exit
#include <vector>   // std::vector

#include "band_fixture.h"
#include "bandsolve/band.h"
#include "recordio/run_end.h"

namespace {

using bandsolve_test::Band;

// Chain - a band in double, assembled in double as a program's shadow is.
struct Chain {
  int N, B;
  std::vector<double> entries;
  Chain(int N_, int columns, int B_) : N(N_), B(B_), entries(static_cast<size_t>(N_) * columns, 0.0) {}
  bandsolve::Band<double> view() { return {entries.data(), N, static_cast<int>(entries.size()) / N}; }
  // singular - the first equation whose double pivot fails the test, or 0.
  int singular() {
    std::vector<double> diagonal(N + 1, 0.0);
    bandsolve::Band<double> m = view();
    bandsolve::keepDiagonal(m, N, diagonal.data());
    return bandsolve::factorBand(m, N, B, diagonal.data());
  }
};

// springChain - equations 1..k a chain of springs held nowhere (singular, its null vector all
// ones); equations k+1..N a chain of the same springs, each node also held by a spring of 1.
Chain springChain(int N, int columns, int B, int k) {
  Chain s(N, columns, B);
  bandsolve::Band<double> m = s.view();
  for (int i = 1; i < N; ++i) {
    if (i == k) continue;  // the two chains do not couple
    const double spring = 1.0f / static_cast<float>(3 + i % 4);
    m.at(i, 2) = -spring;
    m.at(i, 1) += spring;
    m.at(i + 1, 1) += spring;
  }
  for (int i = k + 1; i <= N; ++i) m.at(i, 1) += 1.0;
  return s;
}

// The singular block ends at equation k: the test names k, wherever k falls. Bands of 8
// columns and more are eliminated four pivot rows per pass (passes from 1, 5, 9, ..., the last
// from 29 for N = 40, B = 9; rows 33..40 one by one), so k = 13..16 meets each of the four pivot
// rows of a pass, 36 the rows after the passes, and k = N the last pivot. With no block
// (k = 0) every pivot passes.
TEST(PivotTest, NamesTheLastEquationOfASingularBlock) {
  struct Case { int line, N, columns, B, k; };
  const Case kCases[] = {
      {__LINE__, 10, 2, 2, 6},   {__LINE__, 10, 3, 3, 6},   {__LINE__, 10, 2, 2, 10},
      {__LINE__, 40, 9, 9, 13},  {__LINE__, 40, 9, 9, 14},
      {__LINE__, 40, 9, 9, 15},  {__LINE__, 40, 9, 9, 16},  {__LINE__, 40, 9, 9, 36},
      {__LINE__, 40, 9, 9, 40},  {__LINE__, 440, 35, 35, 217}, {__LINE__, 440, 35, 35, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(springChain(c.N, c.columns, c.B, c.k).singular(), c.k);
  }
}

// The threshold itself, on A = [1 1; 1 1+delta] in double: the second pivot is exactly delta,
// its diagonal 1+delta. Scaling the whole system by 2^-100 or 2^100 changes nothing: the test
// is relative. A negative pivot is judged by its size alone; an exactly zero one is named, not
// divided; a program's own fraction replaces the default.
TEST(PivotTest, ThresholdIsAFractionOfTheDiagonal) {
  struct Case { int line; double delta; int scale; double tolerance; int failed; };
  const double standard = bandsolve::kSingularTolerance;  // 2^-36
  const Case kCases[] = {
      {__LINE__, 0x1p-35, 0, standard, 0},    {__LINE__, 0x1p-36, 0, standard, 2},
      {__LINE__, 0x1p-37, 0, standard, 2},    {__LINE__, 0x1p-36, -100, standard, 2},
      {__LINE__, 0x1p-35, 100, standard, 0},  {__LINE__, -0x1p-30, 0, standard, 0},
      {__LINE__, -0x1p-40, 0, standard, 2},   {__LINE__, 0.0, 0, standard, 2},
      {__LINE__, 0x1p-25, 0, 0x1p-24, 2},     {__LINE__, 0x1p-23, 0, 0x1p-24, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    std::vector<double> entries = {std::ldexp(1.0, c.scale), std::ldexp(1.0, c.scale),
                                   std::ldexp(1.0 + c.delta, c.scale), 0.0};
    std::vector<double> diagonal(3, 0.0);
    bandsolve::Band<double> m{entries.data(), 2, 2};
    bandsolve::keepDiagonal(m, 2, diagonal.data());
    EXPECT_EQ(bandsolve::factorBand(m, 2, 2, diagonal.data(), c.tolerance), c.failed);
    EXPECT_EQ(m.at(2, 1), std::ldexp(c.delta, c.scale));  // the pivot, formed exactly
  }
}

// With the traps on, as the programs run: the singular test first, then the 32-bit
// factorisation of a system it found regular. A = [3 1; 1 D]: with D = 1/3 rounded to 24 bits
// (0.33333334) the double pivot keeps 1.0e-8 of it (regular), while the 32-bit one is exactly
// zero and divides (the trap's report); with D = 1/3 + 2^-24 both are regular. A pivot the test
// fails is never divided: A = [1 1; 1 1] ends with the test's verdict.
void solveAndExit(float D) {
  recordio::startRun(0, nullptr);
  Band s(2, 2, 2);
  s.set(1, 1, 3.0f), s.set(1, 2, 1.0f), s.set(2, 2, D);
  s.rhs = {0.0f, 1.0f, 1.0f};
  if (const int failed = s.singular()) std::exit(10 + failed);
  std::exit(s.solve());
}

void singularAndExit() {
  recordio::startRun(0, nullptr);
  Band s(2, 2, 2);
  s.set(1, 1, 1.0f), s.set(1, 2, 1.0f), s.set(2, 2, 1.0f);
  std::exit(10 + s.singular());
}

TEST(PivotTestDeathTest, ARegularSystemsZero32BitPivotTraps) {
  EXPECT_EXIT(solveAndExit(1.0f / 3.0f), testing::ExitedWithCode(1), "run-time error M6103: MATH");
  EXPECT_EXIT(solveAndExit(1.0f / 3.0f + 0x1p-24f), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(singularAndExit(), testing::ExitedWithCode(12), "");
}

}  // namespace
