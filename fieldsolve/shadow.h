// fieldsolve/shadow.h - what 32-bit rounding cost the printed results of one solved problem:
// every printed result derived again in double from the shadow's nodal values, each kind
// measured against the report's, and the warning line on standard error. Writes no report byte.
#pragma once

#include "bandsolve/loss.h"
#include "fieldsolve/tables.h"

namespace fieldsolve {

// kRoundingLevel - a kind whose double values are all within this fraction of the terms they
// are summed from (a line flow across a line of symmetry, the torque of a balanced section, the
// gradient of a constant field) is at the rounding level of those terms: it is measured against
// their scale, not against its own values (see docs/tessan.md).
constexpr double kRoundingLevel = 0x1p-30;

// KindLosses - the loss of each kind the report printed for a problem, in the report's order.
struct KindLosses {
  bandsolve::ResultLoss kinds[4];
  int count;
};

// kindLosses - nodal values, centroid pairs, line-flow totals (lines of flow asked for) and
// torque (torsion): the kinds of output tables 1 to 3, each as the warning measures it, from the
// double results that reportShadowLoss has put into W.
KindLosses kindLosses(const FieldProblem& P, const FieldSystem& S, const FieldResults& R,
                      const ShadowResults& W);

// reportShadowLoss - after the output tables of problem P: the double pairs, line flows and
// torque into W from S.D.RHS, the loss of each kind printed (nodal values, centroid pairs,
// line-flow totals when NQYES is above 0, torque for torsion) against S.RHS and R, and for each
// kind whose loss is at least bandsolve::kLossWarning its own warning line, in that order
// (bandsolve::reportLoss), with a hint for that kind's likely cause. True when any kind's loss
// is above bandsolve::kLossUnusable: the problem's results are not usable.
bool reportShadowLoss(const FieldProblem& P, const FieldSystem& S, const FieldResults& R,
                      ShadowResults& W);

}  // namespace fieldsolve
