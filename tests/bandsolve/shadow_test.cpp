// tests/bandsolve/shadow_test.cpp - the double elimination as the singular test, and the measured
// loss with its warning line. The singular cases are chains of springs: free (every pivot of
// the exact elimination regular but the last, which is zero), held at one end, and held but
// with a contrast of stiffness that the 32-bit pivot test once took for a free chain.
#include <gtest/gtest.h>

#include <string>  // std::string
#include <vector>  // std::vector

#include "bandsolve/band.h"
#include "bandsolve/loss.h"

namespace {

// Chain - springs k(1..N-1) between N nodes in a row: a band of width 2, in double.
struct Chain {
  int N;
  std::vector<double> entries, diagonal;
  explicit Chain(const std::vector<double>& k)
      : N(static_cast<int>(k.size()) + 1), entries(2 * N, 0.0), diagonal(N + 1, 0.0) {
    bandsolve::Band<double> A = band();
    for (int e = 1; e < N; ++e) {
      const int LM[3] = {0, e, e + 1};
      const double KE[3][3] = {{0, 0, 0}, {0, k[e - 1], -k[e - 1]}, {0, -k[e - 1], k[e - 1]}};
      bandsolve::addElementMatrix(A, LM, KE);
    }
  }
  bandsolve::Band<double> band() { return bandsolve::Band<double>{entries.data(), N, 2}; }
  int factor() {
    bandsolve::Band<double> A = band();
    bandsolve::keepDiagonal(A, N, diagonal.data());
    return bandsolve::factorBand(A, N, 2, diagonal.data());
  }
  void hold(int n) {
    std::vector<double> rhs(N + 1, 0.0);
    bandsolve::Band<double> A = band();
    bandsolve::imposeValue(A, rhs.data(), N, 2, n, 0.0);
  }
};

TEST(SingularTest, FreeChainFailsAtItsLastEquationHeldChainPasses) {
  struct Case { int line; std::vector<double> k; int held; int failed; };
  const Case kCases[] = {
      {__LINE__, {1.0, 1.0, 1.0}, 0, 4},                   // free to move
      {__LINE__, {1.0, 1.0, 1.0}, 1, 0},                   // held at node 1
      {__LINE__, {0.05, 210000.0, 0.05, 210000.0}, 0, 5},  // free, whatever the contrast
      {__LINE__, {0.05, 210000.0, 0.05, 210000.0}, 5, 0},  // held: regular in double
      {__LINE__, {210000.0, 210000.0, 0.05}, 1, 0},        // the pivot of the soft end: 2.4e-7 of d
      {__LINE__, {1.0e-6, 1.0e6}, 3, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    Chain chain(c.k);
    if (c.held != 0) chain.hold(c.held);
    EXPECT_EQ(chain.factor(), c.failed);
  }
}

TEST(SingularTest, ExactlyZeroDoublePivotIsNamedNotDivided) {
  Chain chain({1.0});
  chain.entries = {0.0, 0.0, 0.0, 1.0};  // A(1,1) = 0 exactly
  EXPECT_EQ(chain.factor(), 1);
}

TEST(MeasuredLoss, LargestDifferenceOverTheKindsLargestValue) {
  struct Case {
    int line;
    std::vector<float> r32;
    std::vector<double> r64;
    int m;
    double scale;
    double loss;
    int at;
  };
  const Case kCases[] = {
      {__LINE__, {1.0f, 2.0f, 3.0f}, {1.0, 2.0, 3.0}, 1, 0.0, 0.0, 0},       // nothing moved
      {__LINE__, {1.0f, 2.5f, 4.0f}, {1.0, 2.0, 4.0}, 1, 0.0, 0.125, 8},     // 0.5 of 4, item 8
      {__LINE__, {0.0f, 0.0f, 1.0f, -5.0f}, {0.0, 0.0, 1.0, -4.0}, 2, 0.0, 0.25, 8},  // item 8
      {__LINE__, {1.0e-6f}, {0.0}, 1, 2.0, 5.0e-7, 7},                        // against the field
      {__LINE__, {1.0e-6f}, {0.0}, 1, 0.0, 1.0, 7},                           // all of it moved
      {__LINE__, {0.0f}, {0.0}, 1, 0.0, 0.0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const bandsolve::ResultLoss measured =
        bandsolve::measureLoss("values", "node", c.r32, c.r64, c.m, 7, c.scale);
    EXPECT_NEAR(measured.loss, c.loss, 1.0e-12 + 1.0e-7 * c.loss);
    EXPECT_EQ(measured.at, c.at);
  }
}

TEST(MeasuredLoss, WarningLineAndItsVerdict) {
  struct Case { int line; double loss; const char* stderrText; bool unusable; };
  const Case kCases[] = {
      {__LINE__, 0.000999, "", false},
      {__LINE__, 0.001,
       "korvel: warning: 32-bit rounding moved the printed displacements by up to 0.10% (at node "
       "12); a hint\r\n",
       false},
      {__LINE__, 0.1, "korvel: warning: 32-bit rounding moved the printed displacements by up to "
                      "10.00% (at node 12); a hint\r\n", false},
      {__LINE__, 0.71,
       "korvel: warning: 32-bit rounding moved the printed displacements by up to 71.00% (at node "
       "12): the 32-bit results are not usable; a hint\r\n",
       true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const bandsolve::ResultLoss loss{"displacements", "node", c.loss, 12};
    testing::internal::CaptureStderr();
    const bool unusable = bandsolve::reportLoss("korvel", loss, "a hint");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderrText);
    EXPECT_EQ(unusable, c.unusable);
  }
}

TEST(MeasuredLoss, WorstOfTwoKinds) {
  const bandsolve::ResultLoss a{"displacements", "node", 0.02, 3}, b{"stresses", "element", 0.5, 9};
  EXPECT_STREQ(bandsolve::worstLoss(a, b).kind, "stresses");
  EXPECT_STREQ(bandsolve::worstLoss(b, a).kind, "stresses");
  EXPECT_STREQ(bandsolve::worstLoss(a, a).kind, "displacements");
}

}  // namespace
