// fieldsolve/shadow.cpp - the double results of a solved problem and their measured loss. The
// double results come from the same templates as the printed ones (results.h); beside them the
// scale of the terms each kind is summed from, for the kinds that cancel to rounding.
#include "fieldsolve/shadow.h"

#include <algorithm>  // std::max, std::min
#include <cmath>      // std::fabs, std::hypot
#include <cstdio>     // std::snprintf
#include <span>       // std::span

#include "bandsolve/loss.h"
#include "fieldsolve/results.h"

namespace fieldsolve {

namespace {

using bandsolve::ResultLoss;

// pairScale - the largest term of a centroid gradient of element e (W.E as centroidPair left
// it): |B phi| summed over the corners, times the conductivity that scales the pair.
double pairScale(const FieldProblem& P, const double* phi, const ShadowResults& W, int e) {
  double tx = 0.0, ty = 0.0;
  for (int k = 1; k <= kCorners; ++k) {
    tx += std::fabs(W.E.BX[k] * phi[P.NODES[e][k]]);
    ty += std::fabs(W.E.BY[k] * phi[P.NODES[e][k]]);
  }
  if (P.NTYPE == 4 || P.NTYPE == 5) {
    tx *= std::fabs(double{P.PROP[W.E.MTYPE][1]});
    ty *= std::fabs(double{P.PROP[W.E.MTYPE][2]});
  }
  return std::max(tx, ty);
}

// torqueTerms - 2 sum |phi W| over the corners of element e (W.E as centroidPair left it).
double torqueTerms(const FieldProblem& P, const double* phi, const ShadowResults& W, int e) {
  double t = 0.0;
  for (int k = 1; k <= kCorners; ++k) t += std::fabs(phi[P.NODES[e][k]] * W.E.W[k]);
  return 2.0 * t;
}

// segmentLength - the length of the segment of element e, from the flows of two unit pairs.
double segmentLength(const FieldProblem& P, int e) {
  return std::hypot(segmentFlow(P, e, 1.0, 0.0), segmentFlow(P, e, 0.0, 1.0));
}

// deriveResults - the pairs, torque and line flows of P in double, with their scales.
void deriveResults(const FieldProblem& P, const double* phi, ShadowResults& W) {
  W.R.TORQUE = 0.0;
  W.PAIRSCALE = W.TORQUESCALE = W.FLOWSCALE = 0.0;
  for (int e = 1; e <= P.NUMEL; ++e) {
    centroidPair(P, phi, W.E, W.R, e);
    W.TERMS[e] = pairScale(P, phi, W, e);
    W.PAIRSCALE = std::max(W.PAIRSCALE, W.TERMS[e]);
    if (P.NTYPE == 1) W.TORQUESCALE += torqueTerms(P, phi, W, e);
  }
  if (P.NQYES <= 0) return;
  lineFlows(P, W.R);
  for (int l = 1; l <= P.NLINE; ++l) {
    double terms = 0.0;
    for (int k = 1; k <= P.NELINE[l]; ++k)
      terms += W.TERMS[P.LINEEL[l][k]] * segmentLength(P, P.LINEEL[l][k]);
    W.FLOWSCALE = std::max(W.FLOWSCALE, terms);
  }
}

using bandsolve::largestMagnitude;

// roundingScale - bandsolve::roundingScale at tessan's rounding level.
double roundingScale(double largestValue, double terms) {
  return bandsolve::roundingScale(largestValue, terms, kRoundingLevel);
}

// pairLoss - the loss of the centroid pairs: both components of every element, one divisor.
ResultLoss pairLoss(const FieldProblem& P, const FieldResults& R, const ShadowResults& W) {
  const std::span<const float> VX(R.VX + 1, P.NUMEL), VY(R.VY + 1, P.NUMEL);
  const std::span<const double> WX(W.R.VX + 1, P.NUMEL), WY(W.R.VY + 1, P.NUMEL);
  const double both = std::max(largestMagnitude(WX), largestMagnitude(WY));
  const double scale = std::max(both, roundingScale(both, W.PAIRSCALE));
  return bandsolve::worstLoss(bandsolve::measureLoss(W.KIND[1], "element", VX, WX, 1, 1, scale),
                              bandsolve::measureLoss(W.KIND[1], "element", VY, WY, 1, 1, scale));
}

}  // namespace

KindLosses kindLosses(const FieldProblem& P, const FieldSystem& S, const FieldResults& R,
                      const ShadowResults& W) {
  KindLosses L{};
  const std::span<const double> phi(S.D.RHS + 1, P.NUMNP);
  L.kinds[L.count++] = bandsolve::measureLoss(W.KIND[0], "node", std::span(S.RHS + 1, P.NUMNP),
                                              phi, 1, 1);
  L.kinds[L.count++] = pairLoss(P, R, W);
  if (P.NQYES > 0 && P.NLINE > 0) {
    const std::span<const double> totals(W.R.TOTAL + 1, P.NLINE);
    const double scale = roundingScale(largestMagnitude(totals), W.FLOWSCALE);
    L.kinds[L.count++] = bandsolve::measureLoss(W.KIND[2], "line",
        std::span(R.TOTAL + 1, P.NLINE), totals, 1, 1, scale);
  }
  if (P.NTYPE == 1) {
    const double scale = roundingScale(std::fabs(W.R.TORQUE), W.TORQUESCALE);
    L.kinds[L.count++] = bandsolve::measureLoss("torque", "problem", std::span(&R.TORQUE, 1),
                                                std::span(&W.R.TORQUE, 1), 1, P.NPROB, scale);
  }
  return L;
}

namespace {

// hintFor - the likely cause of the loss of one kind: nodal values that differ little against
// their size (for the pairs, flows and torque, which are their differences), materials of very
// different conductivity, or else the shape and number of the elements.
const char* hintFor(const FieldProblem& P, const FieldSystem& S, const ResultLoss& kind,
                    const ShadowResults& W) {
  double low = S.D.RHS[1], high = S.D.RHS[1];
  for (int n = 1; n <= P.NUMNP; ++n) {
    low = std::min(low, S.D.RHS[n]);
    high = std::max(high, S.D.RHS[n]);
  }
  const double size = std::max(std::fabs(low), std::fabs(high));
  if (kind.kind != W.KIND[0] && high - low < 0.01 * size)
    return "the nodal values differ little against their size: measure them from a datum near "
           "them; femtool export --refine --csv gives the results of a double-precision solve";
  double kmin = 0.0, kmax = 0.0;
  for (int e = 1; e <= P.NUMEL && (P.NTYPE == 4 || P.NTYPE == 5); ++e)
    for (int k = 1; k <= 2; ++k) {
      const double K = P.PROP[P.MAT[e]][k];
      if (K > 0.0) kmin = kmin == 0.0 ? K : std::min(kmin, K), kmax = std::max(kmax, K);
    }
  if (kmin > 0.0 && kmax >= 1.0e3 * kmin)
    return "the conductivities KX and KY of the materials differ by a factor of 1000 or more; "
           "femtool export --refine --csv gives the results of a double-precision solve";
  return "try elements closer to square, or fewer elements between the prescribed values; "
         "femtool export --refine --csv gives the results of a double-precision solve";
}

}  // namespace

bool reportShadowLoss(const FieldProblem& P, const FieldSystem& S, const FieldResults& R,
                      ShadowResults& W) {
  deriveResults(P, S.D.RHS, W);
  std::snprintf(W.KIND[0], sizeof W.KIND[0], "nodal values of problem %d", int{P.NPROB});
  std::snprintf(W.KIND[1], sizeof W.KIND[1], "centroid pairs of problem %d", int{P.NPROB});
  std::snprintf(W.KIND[2], sizeof W.KIND[2], "line-flow totals of problem %d", int{P.NPROB});
  const KindLosses L = kindLosses(P, S, R, W);
  bool unusable = false;
  for (int k = 0; k < L.count; ++k) {
    if (!(L.kinds[k].loss >= bandsolve::kLossWarning)) continue;  // nothing to say
    unusable |= bandsolve::reportLoss("tessan", L.kinds[k], hintFor(P, S, L.kinds[k], W));
  }
  return unusable;
}

}  // namespace fieldsolve
