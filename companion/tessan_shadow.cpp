// companion/tessan_shadow.cpp - tessan's double system copied before its prescribed values, and
// the double results of a solved problem.
#include "companion/tessan_shadow.h"

#include "fieldsolve/shadow.h"

namespace femtool {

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
}

}  // namespace femtool
