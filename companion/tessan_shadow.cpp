// companion/tessan_shadow.cpp - tessan's double system copied before its prescribed values, and
// the double results of a solved problem with the loss of each kind.
#include "companion/tessan_shadow.h"

#include <algorithm>  // std::max
#include <cmath>      // std::fabs
#include <span>       // std::span

#include "bandsolve/loss.h"
#include "fieldsolve/shadow.h"

namespace femtool {

namespace {

using bandsolve::measureLoss;

double largest(std::span<const double> v) {
  double m = 0.0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// roundingScale - the scale of the terms when the kind's double values are all at their rounding
// level, 0 otherwise (the kind's own largest value divides).
double roundingScale(double largestValue, double terms) {
  return largestValue <= fieldsolve::kRoundingLevel * terms ? terms : 0.0;
}

Loss lossOf(const char* kind, const bandsolve::ResultLoss& l) { return {kind, l.place, l.loss, l.at}; }

// kindLosses - the loss of every kind the report printed for P, each as tessan's measure takes
// it (fieldsolve/shadow.cpp, whose warning names the worst): the nodal values; the centroid
// pairs, both components against one divisor; the line-flow totals and the torque against the
// scale of their terms where they cancel to rounding. tessan keeps the per-kind figures to
// itself; this belongs beside its measure, as the list that the worst is taken from.
std::vector<Loss> kindLosses(const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S,
                             const fieldsolve::FieldResults& R, const fieldsolve::ShadowResults& W) {
  std::vector<Loss> losses;
  losses.push_back(lossOf("nodal values", measureLoss(W.KIND[0], "node", std::span<const float>(S.RHS + 1, P.NUMNP),
                                                      std::span<const double>(S.D.RHS + 1, P.NUMNP), 1, 1)));
  const std::span<const float> VX(R.VX + 1, P.NUMEL), VY(R.VY + 1, P.NUMEL);
  const std::span<const double> WX(W.R.VX + 1, P.NUMEL), WY(W.R.VY + 1, P.NUMEL);
  const double both = std::max(largest(WX), largest(WY));
  const double scale = std::max(both, roundingScale(both, W.PAIRSCALE));
  losses.push_back(lossOf("centroid pairs", bandsolve::worstLoss(measureLoss(W.KIND[1], "element", VX, WX, 1, 1, scale),
                                                                  measureLoss(W.KIND[1], "element", VY, WY, 1, 1, scale))));
  if (P.NQYES > 0 && P.NLINE > 0) {
    const std::span<const double> totals(W.R.TOTAL + 1, P.NLINE);
    losses.push_back(lossOf("line-flow totals", measureLoss(W.KIND[2], "line", std::span<const float>(R.TOTAL + 1, P.NLINE),
                                                            totals, 1, 1, roundingScale(largest(totals), W.FLOWSCALE))));
  }
  if (P.NTYPE == 1) {
    const double torque = roundingScale(std::fabs(W.R.TORQUE), W.TORQUESCALE);
    losses.push_back(lossOf("torque", measureLoss("torque", "problem", std::span<const float>(&R.TORQUE, 1),
                                                  std::span<const double>(&W.R.TORQUE, 1), 1, P.NPROB, torque)));
  }
  return losses;
}

}  // namespace

LinearSystem tessanSystem(const fieldsolve::FieldProblem& P, fieldsolve::FieldSystem& S) {
  LinearSystem s = makeSystem(P.NUMNP);
  const bandsolve::Band<double> K = S.D.matrix();
  for (int i = 1; i <= P.NUMNP; ++i) {
    s.f[i - 1] = S.D.RHS[i];
    for (int j = 1; j <= S.MBAND && i + j - 1 <= P.NUMNP; ++j) {
      s.K[static_cast<size_t>(i - 1) * s.n + (i + j - 2)] = K.at(i, j);
      s.K[static_cast<size_t>(i + j - 2) * s.n + (i - 1)] = K.at(i, j);
    }
  }
  for (int i = 1; i <= P.NBC; ++i) {
    s.prescribed[P.BCNODE[i] - 1] = 1;
    s.value[P.BCNODE[i] - 1] = P.BCVAL[P.BCNODE[i]];
  }
  return s;
}

void keepTessanShadow(const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S,
                      const fieldsolve::FieldResults& R, fieldsolve::ShadowResults& W, ResultSet& r) {
  fieldsolve::reportShadowLoss(P, S, R, W);
  r.shadow.values.assign(S.D.RHS + 1, S.D.RHS + 1 + P.NUMNP);
  Field vx{"vx", 1, {}}, vy{"vy", 1, {}};
  for (int e = 1; e <= P.NUMEL; ++e) {
    vx.values.push_back(W.R.VX[e]);
    vy.values.push_back(W.R.VY[e]);
  }
  r.shadow.elementFields = {vx, vy};
  r.shadow.losses = kindLosses(P, S, R, W);
}

}  // namespace femtool
