// tests/stress/family/family_test.cpp - korvel's measured loss on whole runs, against the
// independent double solution of reference.cpp: a representative part of the cantilever family
// (the full family is run_family.sh), the 71% deck, an open cylinder held at one node,
// a body moved rigidly by its one prescribed displacement (stresses zero), and no refusal of a
// regular mesh.
#include "family.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace korvel::family {
namespace {

std::string workFolder() {
  char name[] = "/tmp/korvel-family-XXXXXX";
  return mkdtemp(name);
}

KorvelRun runOf(const Model& m) {
  static const std::string work = workFolder();
  return runKorvel(KORVEL_EXE, work, m);
}

// expectHonest - the rules of the measured loss: no refusal; a warning from 0.1% of true loss
// (with a tenth of slack either side of the edge), its figure within a tenth of the truth, and
// status 2 exactly when the figure is above 10%.
void expectHonest(const KorvelRun& r, const std::string& what) {
  SCOPED_TRACE(what + "\n" + r.stderrText);
  EXPECT_FALSE(r.singular);
  if (r.trueLoss > 1.1e-3) {
    EXPECT_TRUE(r.warned);
  }
  if (r.trueLoss < 0.9e-3) {
    EXPECT_FALSE(r.warned);
  }
  if (r.warned) {
    EXPECT_NEAR(r.printed, r.trueLoss, std::max(0.1 * r.trueLoss, 5e-5));
  }
  EXPECT_EQ(r.status, r.printed > 0.1 ? 2 : 0);
  EXPECT_EQ(r.unusableSaid, r.printed > 0.1);
}

TEST(CantileverFamily, RepresentativeMembersAreMeasuredHonestly) {
  const Cantilever members[] = {
      {10, 10, 1, 1, 200000, false},  {10, 13, 14, 5, 200000, true}, {20, 20, 2, 1, 1, true},
      {40, 20, 8, 5, 200000, false},  {50, 30, 6, 1, 1, false},      {80, 100, 1, 5, 200000, true},
      {100, 60, 2, 5, 200000, false}, {200, 10, 1, 1, 200000, true}, {400, 13, 14, 1, 1, false},
      {400, 100, 1, 5, 200000, true},
  };
  for (const Cantilever& c : members) expectHonest(runOf(cantileverModel(c)), describe(c));
}

// The deck of the report: 200 x 10, 40 x 4, THICK 5, E 200000, 100 down at the tip. The double
// tip is -2.903 where the 32-bit one prints -4.962; the displacement line says the 71%.
TEST(CantileverFamily, SeventyOnePercentDeckSaysItsLossAndEndsWithStatusTwo) {
  for (double thick : {5.0, 1.0}) {
    const Cantilever c{20, 40, 4, thick, 200000, false};
    const KorvelRun r = runOf(cantileverModel(c));
    expectHonest(r, describe(c));
    const double tipLoss = std::fabs(r.tip - r.trueTip) / std::fabs(r.trueTip);
    const size_t at = r.stderrText.find("printed displacements by up to ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NEAR(std::atof(r.stderrText.c_str() + at + 31) / 100, tipLoss, 0.1 * tipLoss);
    if (thick == 5.0) {
      EXPECT_NEAR(r.trueTip, -2.903, 5e-4);
      EXPECT_NEAR(r.tip, -4.962, 5e-4);
    }
  }
}

// A cylinder of radii 1 and 2 under an inner pressure of 50, open-ended: one node held in Z, five
// elements across the wall. Regular, so it solves, and 32 bits lose little of it.
TEST(ShadowRuns, OpenCylinderHeldAtOneNodeSolves) {
  Model m;
  m.title = "OPEN CYLINDER, RADII 1 AND 2, ONE Z SUPPORT";
  m.ntype = 3, m.E = 2000, m.PR = 0.3, m.THICK = 1;
  for (int i = 0; i <= 5; ++i) {
    m.nodes.push_back({1 + 0.2 * i, 0, i == 0 ? 2 : 0, 0, 0});
    m.nodes.push_back({1 + 0.2 * i, 0.1, 0, 0, 0});
  }
  for (int i = 0; i < 5; ++i) m.elements.push_back({{2 * i + 1, 2 * i + 3, 2 * i + 4, 2 * i + 2}});
  m.loads.push_back({1, 2, 50, 50, 0, 0});
  const KorvelRun r = runOf(m);
  expectHonest(r, m.title);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.stderrText, "");
  EXPECT_NEAR(r.u[0], solveReference(m).u[0], 1e-3 * r.u[0]);
  EXPECT_NEAR(r.u[0], 4.887e-2, 1e-5);  // Lame's 4.917e-2 less the stiffness of five elements
}

// Two elements held statically determinate, the right end's support moved by 0.5: a rigid
// motion, no stress. The 32-bit stresses are rounding of their terms, and measured against those
// terms they lose nothing worth a warning.
TEST(ShadowRuns, RigidMotionByAPrescribedDisplacementIsSilent) {
  Model m;
  m.title = "TWO ELEMENTS MOVED RIGIDLY";
  m.ntype = 2, m.E = 200000, m.PR = 0.3, m.THICK = 1;
  const double xs[] = {0, 1.3, 2.9};
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 2; ++i) m.nodes.push_back({xs[c], 0.7 * i, 0, 0, 0});
  m.nodes[0].kode = 3, m.nodes[4].kode = 2, m.nodes[4].uy = 0.5;
  m.elements = {{{1, 3, 4, 2}}, {{3, 5, 6, 4}}};
  const KorvelRun r = runOf(m);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.stderrText, "");
  EXPECT_FALSE(r.singular);
}

// A sliver: four corners on the line y = 3x, whose 32-bit area rounds to 65536 x 2 where the
// double area of the same corners is exactly 0. The 32-bit run solves (as it always did); the
// shadow divides by zero, with the traps held, and the run says its results are not usable.
TEST(ShadowRuns, SliverOfNoAreaInDoubleIsNotUsable) {
  Model m;
  m.title = "SLIVER ON Y = 3X";
  m.ntype = 2, m.E = 1000, m.PR = 0.25, m.THICK = 1;
  const double xs[] = {579.396484375, 320639.0, 2603520.0, 2440.232421875};
  for (int k = 0; k < 4; ++k)
    m.nodes.push_back({xs[k], 3 * xs[k], k < 2 ? 3 : 0, 0, k < 2 ? 0.0 : -1.0});
  m.elements = {{{1, 2, 3, 4}}};
  const KorvelRun r = runOf(m);
  EXPECT_EQ(r.status, 2);
  EXPECT_FALSE(r.singular);
  EXPECT_EQ(r.stderrText,
            "korvel: warning: the double-precision solution that measures the 32-bit results "
            "divided by zero or overflowed: the 32-bit results are not usable; look for an "
            "element whose corners lie on one line\r\n");
}

}  // namespace
}  // namespace korvel::family
