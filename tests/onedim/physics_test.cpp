// tests/onedim/physics_test.cpp - the solution stages of umbrik against known physics.
// The deck is filled directly (no deck file, no report): a bar under an end load, a flow between
// two fixed potentials, a heated bar that settles to its steady profile, and a layer whose
// degree of consolidation follows the classical curve. These check the scheme, not digits.
#include <gtest/gtest.h>

#include <cmath>  // std::fabs

#include "onedim/assembly.h"
#include "onedim/tables.h"
#include "onedim/timestep.h"
#include "run_state.h"

namespace onedim {
namespace {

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
  EXPECT_TRUE(solveTimeStep(r.deck, r.system));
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
// factor T = cv t / H^2 (H the half thickness): U(0.197) = 0.5, U(0.848) = 0.9. The degree is
// formed as the report forms it: 1 - (trapezoid integral of u) / (that of u0).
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
  EXPECT_NEAR(r.time.USUM0, 200.0f, 1e-3);  // 100 over a layer of 2
  struct Check { int step; double degree; };
  const Check kChecks[] = {{197, 0.5}, {848, 0.9}};
  int done = 0;
  for (const Check& c : kChecks) {
    for (; done < c.step; ++done) timeStep(r);
    double integral = 0.0;
    for (int e = 1; e <= 100; ++e)
      integral += 0.5 * (r.system.RHS[e] + r.system.RHS[e + 1]) * d.ELEN[e];
    const double degree = 1.0 - integral / r.time.USUM0;
    SCOPED_TRACE(testing::Message() << "T = " << r.time.TFACT);
    EXPECT_NEAR(r.time.TFACT, c.step * 0.001, 1e-4);
    EXPECT_NEAR(degree, c.degree, 0.01 * c.degree);
  }
}

// The drainage path of the time factor: the whole layer when one end node only has its pore
// pressure prescribed, half of it when both have (or neither). A layer of 4 with cv 1 at t 1.6:
// T = 1.6 / 4^2 = 0.1 drained at one face, 1.6 / 2^2 = 0.4 at both.
TEST(TransientPhysics, TimeFactorUsesTheDrainagePath) {
  struct Case { int line; int top, bottom; float TFCOEF; };
  const Case kCases[] = {{__LINE__, 1, 0, 1.0f / 16.0f}, {__LINE__, 0, 1, 1.0f / 16.0f},
                         {__LINE__, 1, 1, 0.25f}, {__LINE__, 0, 0, 0.25f}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    RunState r;
    Deck& d = r.deck;
    chain(d, 4, 5, 0.0f, 4.0f, 1.0f);
    d.K[1] = 1.0f, d.C_MV[1] = 1.0f, d.RO_DEN[1] = 1.0f;
    d.DT = 0.4f, d.TTOTAL = 1.6f;
    d.KODE[1] = c.top, d.KODE[5] = c.bottom;
    startTransient(r);
    EXPECT_EQ(r.time.TFCOEF, c.TFCOEF);
    for (int step = 1; step <= 4; ++step) timeStep(r);
    EXPECT_NEAR(r.time.TFACT, 1.6f * c.TFCOEF, 1e-6);
  }
}

}  // namespace
}  // namespace onedim
