// tests/onedim/physics_test.cpp - the solution stages of umbrik against known physics.
// The deck is filled directly (no deck file, no report): a bar under an end load, a flow between
// two fixed potentials, a heated bar that settles to its steady profile, and a layer whose
// degree of consolidation follows the classical curve. These check the scheme, not digits.
#include <gtest/gtest.h>

#include <cmath>  // std::fabs

#include "onedim/assembly.h"
#include "onedim/tables.h"
#include "onedim/timestep.h"

namespace onedim {
namespace {

// RunState - the structs of one run, from zero as run() has them.
struct RunState {
  Deck deck{};
  System system{};
  TimeState time{};
};

// chain - NUMNP evenly spaced nodes from y0 to y1, material 1 and area A on every element.
void chain(Deck& d, int ntype, int numnp, float y0, float y1, float A, int mband = 2) {
  d.NTYPE = ntype;
  d.NUMNP = numnp;
  d.NUMMAT = 1;
  d.MBAND = mband;
  for (int n = 1; n <= numnp; ++n)
    d.Y[n] = y0 + (y1 - y0) * static_cast<float>(n - 1) / static_cast<float>(numnp - 1);
  for (int e = 1; e <= numnp - 1; ++e) {
    d.NODE_I[e] = e;
    d.NODE_J[e] = e + 1;
    d.MTYPE[e] = 1;
    d.AREA[e] = A;
    d.ELEN[e] = d.Y[e + 1] - d.Y[e];
  }
}

// runSteady - the stages of a steady run after the deck.
void runSteady(RunState& r) {
  setUpSystem(r.deck, r.system);
  assembleSystem(r.deck, r.system);
  solveSteady(r.deck, r.system);
}

// startTransient - the stages of a time-dependent run before its first step.
void startTransient(RunState& r) {
  setUpTime(r.deck, r.time);
  setUpSystem(r.deck, r.system);
  if (r.deck.NTYPE == 4) consolidationConstants(r.deck, r.time);
  assembleSystem(r.deck, r.system);
}

// timeStep - one time step without its output.
void timeStep(RunState& r) {
  beginStep(r.deck, r.time);
  solveTimeStep(r.deck, r.system);
}

TEST(SteadyPhysics, BarUnderEndLoadGivesPLOverAKPerElement) {
  struct Case { int line; float y1; int mband; };
  const Case kCases[] = {
      {__LINE__, 2.0f, 2}, {__LINE__, 2.0f, 3},  // band column 3 stays zero
      {__LINE__, -2.0f, 2},                      // decreasing coordinates: negative lengths
  };
  const float P = 12.0f;
  const float Ar = 0.5f;
  const float Km = 300.0f;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    RunState r;
    Deck& d = r.deck;
    chain(d, 1, 3, 0.0f, c.y1, Ar, c.mband);
    d.K[1] = Km;
    d.KODE[1] = 1;  // fixed at 0.0
    d.DISP_FORCE[3] = P;
    runSteady(r);
    const float* RHS = r.system.RHS;
    const float L = c.y1 / 2.0f;
    EXPECT_EQ(RHS[1], 0.0f);
    EXPECT_NEAR(RHS[2], P * L / (Ar * Km), 1e-6);
    EXPECT_NEAR(RHS[3], 2.0f * P * L / (Ar * Km), 1e-6);
    for (int e = 1; e <= 2; ++e)  // the stress of results.cpp, formed the same way
      EXPECT_NEAR((RHS[e + 1] - RHS[e]) * d.K[1] / d.ELEN[e], P / Ar, 1e-4);
  }
}

TEST(SteadyPhysics, FlowBetweenFixedPotentialsIsLinear) {
  RunState r;
  Deck& d = r.deck;
  chain(d, 2, 11, 0.0f, 5.0f, 1.0f);
  d.K[1] = 0.2f;
  d.KODE[1] = 1;
  d.KODE[11] = 1;
  d.DISP_FORCE[1] = 10.0f;  // and 0.0 at node 11
  runSteady(r);
  const float* RHS = r.system.RHS;
  for (int n = 1; n <= 11; ++n) EXPECT_NEAR(RHS[n], 10.0f - static_cast<float>(n - 1), 1e-5) << n;
  for (int e = 1; e <= 10; ++e)  // velocity K * 10 / total length, positive
    EXPECT_NEAR(-((RHS[e + 1] - RHS[e]) * d.K[1] / d.ELEN[e]), 0.2f * 10.0f / 5.0f, 1e-5);
}

TEST(TransientPhysics, HeatedBarSettlesToTheLinearProfile) {
  RunState r;
  Deck& d = r.deck;
  chain(d, 3, 11, 0.0f, 1.0f, 1.0f);
  d.K[1] = 1.0f;
  d.C_MV[1] = 1.0f;
  d.RO_DEN[1] = 1.0f;
  d.DT = 0.01f;
  d.TTOTAL = 10.0f;
  d.KODE[1] = 1;
  d.KODE[11] = 1;
  d.DISP_FORCE[11] = 100.0f;  // initial values all 0.0
  startTransient(r);
  for (int step = 1; step <= 400; ++step) timeStep(r);
  for (int n = 1; n <= 11; ++n)
    EXPECT_NEAR(r.system.RHS[n], 10.0f * static_cast<float>(n - 1), 1e-3) << n;
}

// The classical degree of consolidation of a layer drained at both ends, against the time
// factor T = cv t / H^2 (H the half thickness): U(0.197) = 0.5, U(0.848) = 0.9.
TEST(TransientPhysics, ConsolidationFollowsTheClassicalCurve) {
  RunState r;
  Deck& d = r.deck;
  chain(d, 4, 101, 0.0f, 2.0f, 1.0f);  // H = 1, cv = K / (RO_DEN * C_MV) = 1: T = t
  d.K[1] = 2.0e-3f;
  d.C_MV[1] = 2.0e-4f;
  d.RO_DEN[1] = 10.0f;
  d.DT = 0.001f;
  d.TTOTAL = 2.0f;
  d.KODE[1] = 1;  // drained: pore pressure 0.0
  d.KODE[101] = 1;
  for (int n = 1; n <= 101; ++n) d.VINIT[n] = 100.0f;
  startTransient(r);
  EXPECT_NEAR(r.time.TFCOEF, 1.0f, 1e-5);
  struct Check { int step; double degree; };
  const Check kChecks[] = {{197, 0.5}, {848, 0.9}};
  int done = 0;
  for (const Check& c : kChecks) {
    for (; done < c.step; ++done) timeStep(r);
    double sum = 0.0;  // the degree as the report forms it: 1 - sum(u) / sum(u0)
    for (int n = 1; n <= 101; ++n) sum += r.system.RHS[n];
    const double degree = 1.0 - sum / r.time.USUM0;
    SCOPED_TRACE(testing::Message() << "T = " << r.time.TFACT);
    EXPECT_NEAR(r.time.TFACT, c.step * 0.001, 1e-4);
    EXPECT_NEAR(degree, c.degree, 0.03 * c.degree);
  }
}

}  // namespace
}  // namespace onedim
