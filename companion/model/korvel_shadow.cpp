// companion/model/korvel_shadow.cpp - the shadow's losses, solution and centroid stresses copied into
// the model; the Gauss-point stresses; and the system before its prescribed displacements,
// assembled by the shadow itself on a scratch shadow. Everything in double runs with the
// floating-point traps held, as the program's shadow does.
#include "companion/model/korvel_shadow.h"

#include <memory>  // std::make_unique

#include "bandsolve/band.h"
#include "companion/model/result_fields.h"
#include "quadrature/gauss.h"
#include "recordio/held_traps.h"
#include "stress/assembly.h"
#include "stress/element.h"
#include "stress/shadow.h"

namespace femtool {

namespace {

using recordio::HeldTraps;

Loss lossOf(const bandsolve::ResultLoss& l) { return {l.kind, l.place, l.loss, l.at}; }

// keepSolution - the double displacements and the seven centroid stresses of output table 2
// under the names of the idealisation, as the 32-bit ones are kept.
void keepSolution(const korvel::Deck& deck, const korvel::System& S, const korvel::Shadow& H,
                  DoubleResults& r) {
  r.values.assign(H.R + 1, H.R + 1 + S.NEQ);
  for (int k = 0; k < 7; ++k) {
    const char* name = stressName(deck.NTYPE, kStressFields[k].stress);
    if (!name) continue;
    Field f{name, 1, {}};
    for (int e = 1; e <= deck.NUMEL; ++e) f.values.push_back(H.SIG[e][k + 1]);
    r.elementFields.push_back(f);
  }
}

// keepSystem - K and the load vector before the prescribed displacements: the shadow's own
// assembly of the deck with every prescribed component made free and unloaded, which adds +0 to
// the load vector there and imposes nothing, so both are the shadow's to the bit. H is scratch.
void keepSystem(const korvel::Deck& deck, const korvel::System& S, korvel::Shadow& H, Model& m) {
  korvel::Deck freed = deck;
  for (int n = 1; n <= freed.NUMNP; ++n) {
    const int code = freed.KODE[n];
    if (code < 1 || code > 3) continue;
    if (code != 2) freed.UX[n] = 0.0f;  // 1 and 3 hold R/X
    if (code != 1) freed.UY[n] = 0.0f;  // 2 and 3 hold Z/Y
    freed.KODE[n] = 0;
  }
  korvel::assembleShadow(freed, S, H);
  LinearSystem s = makeSystem(S.NEQ);
  const bandsolve::Band<double> K = H.matrix();
  for (int i = 1; i <= S.NEQ; ++i) {
    s.f[i - 1] = H.R[i];
    for (int j = 1; j <= S.IBAND && i + j - 1 <= S.NEQ; ++j) {
      s.K[static_cast<size_t>(i - 1) * s.n + (i + j - 2)] = K.at(i, j);
      s.K[static_cast<size_t>(i + j - 2) * s.n + (i - 1)] = K.at(i, j);
    }
  }
  for (const Support& p : m.supports) {
    s.prescribed[2 * (p.node - 1) + p.component] = 1;
    s.value[2 * (p.node - 1) + p.component] = p.value;
  }
  m.system = std::move(s);
}

}  // namespace

std::vector<GaussStresses> korvelGaussStresses(const korvel::Deck& deck, const double* R,
                                               korvel::ElementMatrices<double>& w) {
  std::vector<GaussStresses> all(deck.NUMEL);
  for (int e = 1; e <= deck.NUMEL; ++e) {
    GaussStresses& G = all[e - 1];
    w.GEOM = korvel::formGeometry<double>(deck, e);
    korvel::formConstitutiveMatrix(deck, e, w);
    for (int c = 1; c <= korvel::kCorners; ++c) {
      w.Q[2 * c - 1] = R[2 * deck.NOD[e][c] - 1];
      w.Q[2 * c] = R[2 * deck.NOD[e][c]];
    }
    const double thick = deck.THICK[w.MAT], nu = deck.PR[w.MAT];
    for (int p = 0; p < quadrature::kGaussPoints; ++p) {
      const double s = quadrature::kGaussS[p + 1], t = quadrature::kGaussT[p + 1];
      korvel::formStrainMatrix(deck.NTYPE, s, t, w);
      korvel::formStressStrainProduct(deck.NTYPE, w);
      double N[korvel::kCorners + 1];
      korvel::shapeFunctions(s, t, N);
      G.x[p] = G.y[p] = 0;
      for (int k = 0; k < korvel::kCorners; ++k) {
        G.N[p][k] = N[k + 1];
        G.x[p] += N[k + 1] * w.GEOM.XE[k + 1];
        G.y[p] += N[k + 1] * w.GEOM.YE[k + 1];
      }
      G.weight[p] = w.DET * (deck.NTYPE == 3 ? w.RADIUS : 1.0) * thick;
      for (int i = 0; i < 4; ++i) {  // the rows of [C][B] past NSTR are zero
        G.sigma[p][i] = 0;
        for (int j = 1; j <= korvel::kElementEquations; ++j) G.sigma[p][i] += w.CB[i + 1][j] * w.Q[j];
      }
      if (deck.NTYPE == 1) G.sigma[p][3] = nu * (G.sigma[p][0] + G.sigma[p][1]);  // across the plane
    }
  }
  return all;
}

bool keepKorvelShadow(const korvel::Deck& deck, const korvel::System& S, const korvel::Shadow& H,
                      const korvel::RunLoss& loss, Model& m) {
  if (H.FAILED) return false;  // the program has written its message
  DoubleResults r;
  r.losses = {lossOf(loss.displacements), lossOf(loss.stresses)};
  const auto scratch = std::make_unique<korvel::Shadow>();  // value-initialised, as the run's
  const HeldTraps held;
  keepSolution(deck, S, H, r);
  r.gaussStresses = korvelGaussStresses(deck, H.R, scratch->WORK);
  keepSystem(deck, S, *scratch, m);
  if (held.failed()) return false;
  m.results.back().shadow = std::move(r);
  return true;
}

}  // namespace femtool
