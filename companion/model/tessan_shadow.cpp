// companion/model/tessan_shadow.cpp - tessan's double system copied before its prescribed values, and
// the double results of a solved problem with the loss of each kind.
#include "companion/model/tessan_shadow.h"

#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "bandsolve/loss.h"
#include "companion/model/result_fields.h"
#include "fieldsolve/shadow.h"

namespace femtool {

namespace {

// kindName - femtool's name of a kind of tessan's measure, by the place it names: the nodal
// values, the centroid pairs, the line-flow totals or the torque (the kind's own name carries
// the problem number).
const char* kindName(const bandsolve::ResultLoss& l) {
  const std::string_view place = l.place;
  if (place == "node") return "nodal values";
  if (place == "element") return "centroid pairs";
  if (place == "line") return "line-flow totals";
  return "torque";
}

// printedLosses - the loss of every kind the report printed for P, as tessan measures it.
std::vector<Loss> printedLosses(const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S,
                                const fieldsolve::FieldResults& R,
                                const fieldsolve::ShadowResults& W) {
  const fieldsolve::KindLosses L = fieldsolve::kindLosses(P, S, R, W);
  std::vector<Loss> losses;
  for (int k = 0; k < L.count; ++k)
    losses.push_back({kindName(L.kinds[k]), L.kinds[k].place, L.kinds[k].loss, L.kinds[k].at});
  return losses;
}

}  // namespace

LinearSystem tessanSystem(const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S) {
  LinearSystem s = makeSystem(P.NUMNP);
  for (int i = 1; i <= P.NUMNP; ++i) {
    s.f[i - 1] = S.D.RHS[i];
    for (int j = 1; j <= S.MBAND && i + j - 1 <= P.NUMNP; ++j) {
      s.K[static_cast<size_t>(i - 1) * s.n + (i + j - 2)] = S.D.entry(i, j);
      s.K[static_cast<size_t>(i + j - 2) * s.n + (i - 1)] = S.D.entry(i, j);
    }
  }
  for (int i = 1; i <= P.NBC; ++i) {
    s.prescribed[P.BCNODE[i] - 1] = 1;
    s.value[P.BCNODE[i] - 1] = P.BCVAL[P.BCNODE[i]];
  }
  return s;
}

void keepTessanShadow(const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S,
                      const fieldsolve::FieldResults& R, const fieldsolve::ShadowResults& W, ResultSet& r) {
  r.shadow.values.assign(S.D.RHS + 1, S.D.RHS + 1 + P.NUMNP);
  Field vx{kPairX, 1, {}}, vy{kPairY, 1, {}};
  for (int e = 1; e <= P.NUMEL; ++e) {
    vx.values.push_back(W.R.VX[e]);
    vy.values.push_back(W.R.VY[e]);
  }
  r.shadow.elementFields = {vx, vy};
  r.shadow.losses = printedLosses(P, S, R, W);
}

}  // namespace femtool
