// tests/onedim/shadow_test.cpp - the double shadow of umbrik's stages: the singular test on
// chains free to move and on regular chains of large stiffness contrast, the two substitutions
// (the paired one of a band of two columns, the band solver's of three) giving the same bits in
// both precisions, the measure of a kind whose double values are all rounding, and the warning
// line of each kind of printed result.
#include <gtest/gtest.h>

#include <bit>      // std::bit_cast
#include <cstdint>  // uint32_t, uint64_t
#include <sstream>  // std::istringstream
#include <string>   // std::string, std::getline
#include <vector>   // std::vector

#include "onedim/assembly.h"
#include "onedim/measure.h"
#include "onedim/results.h"
#include "onedim/tables.h"
#include "onedim/timestep.h"
#include "run_state.h"

namespace onedim {
namespace {

// bar - a stress-deformation chain of numnp nodes with uneven lengths and areas; element e takes
// material 1 + (e % materials), K[m] = K0 * contrast^(m-1) (m = 1, 2).
void bar(Deck& d, int numnp, int materials, float K0, float contrast, int mband = 2) {
  d.NTYPE = 1;
  d.NUMNP = numnp;
  d.NUMMAT = materials;
  d.MBAND = mband;
  d.K[1] = K0;
  d.K[2] = K0 * contrast;
  for (int n = 1; n <= numnp; ++n) d.Y[n] = 0.37f * static_cast<float>(n - 1) + 0.01f * static_cast<float>(n % 3);
  for (int e = 1; e <= numnp - 1; ++e) {
    d.NODE_I[e] = e;
    d.NODE_J[e] = e + 1;
    d.MTYPE[e] = 1 + e % materials;
    d.AREA[e] = 0.5f + 0.1f * static_cast<float>(e % 7);
    d.ELEN[e] = d.Y[e + 1] - d.Y[e];
  }
  d.DISP_FORCE[numnp] = 10.0f;
}

bool solves(RunState& r) {
  setUpSystem(r.deck, r.system);
  assembleSystem(r.deck, r.system);
  return solveSteady(r.deck, r.system);
}

TEST(SingularTest, FreeChainsAreSingularAndHeldOnesRegularUpToAContrastOf1e10) {
  struct Case { int line; int numnp; int materials; float contrast; int held; bool singular; };
  const Case kCases[] = {
      {__LINE__, 2, 1, 1.0f, 0, true},        {__LINE__, 101, 1, 1.0f, 0, true},
      // the stiff elements' rounding is large against the soft ones' diagonal: a test of the
      // pivot against its diagonal alone takes some of these for regular
      {__LINE__, 4, 2, 3.0e5f, 0, true},      {__LINE__, 101, 2, 1.0e3f, 0, true},
      {__LINE__, 101, 2, 1.0e6f, 0, true},    {__LINE__, 50, 2, 1.0e-6f, 0, true},
      {__LINE__, 101, 1, 1.0f, 1, false},     {__LINE__, 101, 2, 1.0e6f, 1, false},
      {__LINE__, 101, 2, 1.0e10f, 1, false},  {__LINE__, 101, 2, 1.0e-10f, 1, false},
      {__LINE__, 101, 2, 1.0e10f, 101, false}, {__LINE__, 2, 2, 1.0e10f, 2, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    RunState r;
    bar(r.deck, c.numnp, c.materials, 2.0f, c.contrast);
    if (c.held != 0) r.deck.KODE[c.held] = 1;
    r.deck.DISP_FORCE[c.held == c.numnp ? 1 : c.numnp] = 10.0f;
    EXPECT_EQ(solves(r), !c.singular);
  }
}

// layer - a heat or consolidation layer with loads and prescribed values, MBAND 2 or 3.
void layer(Deck& d, int ntype, int mband) {
  bar(d, 41, 2, 1.0e-3f, 40.0f, mband);
  d.NTYPE = ntype;
  d.C_MV[1] = 1.0e-4f;
  d.C_MV[2] = 3.0e-4f;
  d.RO_DEN[1] = d.RO_DEN[2] = 9.81f;
  for (int n = 1; n <= d.NUMNP; ++n) {
    d.VINIT[n] = 100.0f - 0.7f * static_cast<float>(n);
    d.DISP_FORCE[n] = n % 5 == 0 ? 0.3f : 0.0f;
  }
  d.KODE[1] = d.KODE[20] = 1;
  d.DISP_FORCE[1] = -2.5f;
  d.DT = 1.0e-2f;
  d.TTOTAL = 1.0f;
}

TEST(Shadow, TwoAndThreeBandColumnsGiveTheSameBitsInBothPrecisions) {
  for (int ntype : {3, 4}) {
    SCOPED_TRACE(ntype);
    RunState two, three;  // the paired substitution of two columns, the band solver's of three
    layer(two.deck, ntype, 2);
    layer(three.deck, ntype, 3);
    for (RunState* r : {&two, &three}) {
      setUpTime(r->deck, r->time);
      setUpSystem(r->deck, r->system);
      assembleSystem(r->deck, r->system);
    }
    for (int step = 1; step <= 30; ++step) {
      for (RunState* r : {&two, &three}) {
        beginStep(r->deck, r->time);
        ASSERT_TRUE(solveTimeStep(r->deck, r->system));
      }
      for (int n = 1; n <= two.deck.NUMNP; ++n) {
        ASSERT_EQ(std::bit_cast<uint32_t>(two.system.RHS[n]), std::bit_cast<uint32_t>(three.system.RHS[n]))
            << "step " << step << " node " << n;
        ASSERT_EQ(std::bit_cast<uint64_t>(two.system.shadow.RHS[n]),
                  std::bit_cast<uint64_t>(three.system.shadow.RHS[n]))
            << "step " << step << " node " << n;
      }
    }
    EXPECT_NE(two.system.RHS[10], static_cast<float>(two.system.shadow.RHS[10]));  // two precisions
  }
}

TEST(Shadow, StressesThatAreRoundingAreMeasuredAgainstTheirField) {
  // A bar held at 1000 at both ends and loaded nowhere only translates: its stresses are zero,
  // in double a rounding of the displacements' field; against that field's scale, nothing is lost.
  RunState r;
  bar(r.deck, 30, 2, 210000.0f, 3.7f);
  r.deck.KODE[1] = r.deck.KODE[30] = 1;
  r.deck.DISP_FORCE[1] = r.deck.DISP_FORCE[30] = 1000.0f;
  ASSERT_TRUE(solves(r));
  float r32[29];
  double r64[29];
  for (int e = 1; e <= 29; ++e) {
    r32[e - 1] = elementResult(r.deck, r.system.RHS, e);
    r64[e - 1] = elementResult(r.deck, r.system.shadow.RHS, e);
  }
  // against their own largest value the stresses would be all lost
  EXPECT_GT(bandsolve::measureLoss("stresses", "element", r32, r64, 1, 1).loss, 0.5);
  EXPECT_LT(steadyLoss(r.deck, r.system).element.loss, 1.0e-4);  // far below the warning
}

// warningLines - the lines reportRunLoss writes on standard error for loss, and its answer.
std::vector<std::string> warningLines(const RunLoss& loss, bool& unusable) {
  testing::internal::CaptureStderr();
  unusable = reportRunLoss(loss);
  std::istringstream text(testing::internal::GetCapturedStderr());
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

TEST(RunLoss, EachKindOfAtLeastATenthOfAPercentHasItsLineInReportOrderWithItsHint) {
  using bandsolve::ResultLoss;
  const ResultLoss none{};
  const ResultLoss nodal{"pore pressures", "node", 0.004, 7};
  const ResultLoss nodalLow{"displacements", "node", 0.0009, 2};
  const ResultLoss element{"stresses", "element", 88.72, 1};
  const ResultLoss elementLow{"velocities", "element", 0.02, 3};
  const ResultLoss summary{"degrees of consolidation", "step", 0.25, 4};
  // the head of each line and a phrase of the hint its kind takes
  const std::string head = "umbrik: warning: 32-bit rounding moved the printed ";
  const std::string nodalLine =
      head + "pore pressures by up to 0.40% (at node 7); elements of very different stiffness";
  const std::string elementLine =
      head + "stresses by up to 8872.00% (at element 1): the 32-bit results are not usable; "
             "they are differences of nodal values";
  const std::string velocityLine =
      head + "velocities by up to 2.00% (at element 3); they are differences of nodal values";
  const std::string summaryLine =
      head + "degrees of consolidation by up to 25.00% (at step 4): the 32-bit results are not "
             "usable; the degree of an early step";
  struct Case { int line; RunLoss loss; std::vector<std::string> heads; bool unusable; };
  const Case kCases[] = {
      {__LINE__, {none, none, none}, {}, false},
      {__LINE__, {nodalLow, none, none}, {}, false},
      // the worst kind is not the only one said: a lesser kind keeps its own figure
      {__LINE__, {nodal, element, none}, {nodalLine, elementLine}, true},
      {__LINE__, {nodalLow, element, none}, {elementLine}, true},
      {__LINE__, {nodalLow, elementLow, none}, {velocityLine}, false},
      // a kind above 10% after a usable one still gives status 2
      {__LINE__, {nodal, none, summary}, {nodalLine, summaryLine}, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    bool unusable = false;
    const std::vector<std::string> lines = warningLines(c.loss, unusable);
    ASSERT_EQ(lines.size(), c.heads.size());
    for (size_t k = 0; k < lines.size(); ++k) {
      EXPECT_EQ(lines[k].substr(0, c.heads[k].size()), c.heads[k]);
      EXPECT_EQ(lines[k].back(), '\r');  // each a whole line
    }
    EXPECT_EQ(unusable, c.unusable);
  }
}

TEST(RunLoss, EachKindKeepsItsWorstPrintedStep) {
  // step 2 is the nodal values' worst, step 3 the summary's: each line names its own step
  RunLoss run{};
  const RunLoss steps[] = {
      {{"pore pressures", "node", 0.002, 5}, {}, {"time factors", "step", 0.0, 0}},
      {{"pore pressures", "node", 0.03, 6}, {}, {"degrees of consolidation", "step", 0.01, 2}},
      {{"pore pressures", "node", 0.03, 9}, {}, {"degrees of consolidation", "step", 0.2, 3}},
  };
  for (const RunLoss& step : steps) foldLoss(run, step);
  EXPECT_EQ(run.nodal.at, 6);  // the first of two equal losses
  EXPECT_DOUBLE_EQ(run.nodal.loss, 0.03);
  EXPECT_EQ(run.summary.at, 3);
  EXPECT_DOUBLE_EQ(run.summary.loss, 0.2);
  EXPECT_EQ(run.element.loss, 0.0);
  bool unusable = false;
  EXPECT_EQ(warningLines(run, unusable).size(), 2u);
  EXPECT_TRUE(unusable);
}

}  // namespace
}  // namespace onedim
