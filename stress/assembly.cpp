// stress/assembly.cpp - assembly of the band, the load vector from self-weight, nodal loads and
// linearly varying edge loads, and the prescribed displacements. Node n owns equations 2n-1
// (R/X) and 2n (Z/Y); AK holds only the upper band, AK(i, j) coupling equation i with i+j-1.
#include "stress/assembly.h"

#include <cmath>        // std::sqrt
#include <span>         // std::span
#include <string_view>  // std::string_view
#include <type_traits>  // std::is_same_v

#include "bandsolve/band.h"
#include "quadrature/gauss.h"
#include "recordio/recordio.h"
#include "stress/deck.h"
#include "stress/element.h"
#include "stress/formats.h"

namespace korvel {

namespace {

// addStiffness - scatters QK of element e into the upper band by its equation numbers LM.
template <class Real>
void addStiffness(const Deck& deck, bandsolve::Band<Real>& K, int e,
                  const ElementMatrices<Real>& w) {
  int LM[kElementEquations + 1] = {};
  for (int c = 1; c <= kCorners; ++c) {
    LM[2 * c - 1] = 2 * deck.NOD[e][c] - 1;
    LM[2 * c] = 2 * deck.NOD[e][c];
  }
  bandsolve::addElementMatrix(K, LM, w.QK);
}

// placeElement - GEOM of element e: in 32 bits through the area test of elementGeometry (which
// refuses the element), in the shadow's double as formed (every element has passed that test).
template <class Real>
bool placeElement(const Deck& deck, int e, ElementMatrices<Real>& w) {
  if constexpr (std::is_same_v<Real, float>) {
    return elementGeometry(deck, e, w);
  } else {
    w.GEOM = formGeometry<Real>(deck, e);
    return true;
  }
}

// addPlaneWeight - an equal share of RHO x THICK x AREA on each distinct corner (a quarter, a
// third for a triangle).
template <class Real>
void addPlaneWeight(const Deck& deck, int e, Real* R, const ElementMatrices<Real>& w) {
  const Real F = -(Real(deck.RHO[w.MAT]) * Real(deck.THICK[w.MAT]) * w.GEOM.AREA);
  const int corners = cornersInUse(deck, e);
  for (int c = 1; c <= corners; ++c) {
    const int n = deck.NOD[e][c];
    R[2 * n] = R[2 * n] + F / Real(corners);
  }
}

// addAxisymmetricWeight - the integral of Ni r by the 2 x 2 rule on each corner, so the repeated
// corner of a triangle hands its share to the third node.
template <class Real>
void addAxisymmetricWeight(const Deck& deck, int e, Real* R, ElementMatrices<Real>& w) {
  Real W[kCorners + 1] = {};  // integral of Ni r over the element, each +0 to begin with
  for (int g = 1; g <= quadrature::kGaussPoints; ++g) {
    const Real s = Real(quadrature::kGaussS[g]);
    const Real t = Real(quadrature::kGaussT[g]);
    Real N[kCorners + 1];
    formStrainMatrix(deck.NTYPE, s, t, w);
    shapeFunctions(s, t, N);
    for (int c = 1; c <= kCorners; ++c) W[c] = W[c] + N[c] * w.RADIUS * w.DET;
  }
  for (int c = 1; c <= kCorners; ++c) {
    const int n = deck.NOD[e][c];
    R[2 * n] = R[2 * n] + -(Real(deck.RHO[w.MAT]) * Real(deck.THICK[w.MAT]) * W[c]);
  }
}

// addBodyForce - self-weight in -Z/Y on the corners of every element.
template <class Real>
bool addBodyForce(const Deck& deck, Real* R, ElementMatrices<Real>& w) {
  for (int e = 1; e <= deck.NUMEL; ++e) {
    w.MAT = deck.NOD[e][kElementMaterial];
    if (!placeElement(deck, e, w)) return false;
    if (deck.NTYPE != 3) {
      addPlaneWeight(deck, e, R, w);
    } else {
      addAxisymmetricWeight(deck, e, R, w);
    }
  }
  return true;
}

// addSurfaceLoads - the consistent nodal loads of tractions varying linearly from node I to
// node J, on the thickness of the first element that holds both nodes. About the axis both
// intensities of each node are first scaled by the radius of that node.
template <class Real>
void addSurfaceLoads(const Deck& deck, Real* R) {
  for (int l = 1; l <= deck.NUMSL; ++l) {
    const int I = deck.NODI[l];
    const int J = deck.NODJ[l];
    const Real dx = Real(deck.X[J]) - Real(deck.X[I]);
    const Real dy = Real(deck.Y[J]) - Real(deck.Y[I]);
    const Real L = std::sqrt(dx * dx + dy * dy);
    Real XI = Real(deck.XI[l]), XJ = Real(deck.XJ[l]), YI = Real(deck.YI[l]), YJ = Real(deck.YJ[l]);
    if (deck.NTYPE == 3) {
      XI = XI * Real(deck.X[I]);
      XJ = XJ * Real(deck.X[J]);
      YI = YI * Real(deck.X[I]);
      YJ = YJ * Real(deck.X[J]);
    }
    const Real h = Real(deck.THICK[deck.NOD[edgeElement(deck, I, J)][kElementMaterial]]);
    const Real PXI = XI * h * L;
    const Real PXJ = XJ * h * L;
    const Real PYI = YI * h * L;
    const Real PYJ = YJ * h * L;
    R[2 * I - 1] = R[2 * I - 1] + (PXI / Real(3) + PXJ / Real(6));
    R[2 * J - 1] = R[2 * J - 1] + (PXI / Real(6) + PXJ / Real(3));
    R[2 * I] = R[2 * I] + (PYI / Real(3) + PYJ / Real(6));
    R[2 * J] = R[2 * J] + (PYI / Real(6) + PYJ / Real(3));
  }
}

// formLoads - R(1..NEQ): zero, then body force, nodal loads and surface loads.
template <class Real>
bool formLoads(const Deck& deck, Real* R, int NEQ, ElementMatrices<Real>& w) {
  for (int i = 1; i <= NEQ; ++i) R[i] = Real(0);
  if (deck.NBODY == 1 && !addBodyForce(deck, R, w)) return false;
  for (int n = 1; n <= deck.NUMNP; ++n) {
    if (deck.KODE[n] == 0 || deck.KODE[n] == 2) R[2 * n - 1] = R[2 * n - 1] + Real(deck.UX[n]);
    if (deck.KODE[n] == 0 || deck.KODE[n] == 1) R[2 * n] = R[2 * n] + Real(deck.UY[n]);
  }
  if (deck.NUMSL > 0) addSurfaceLoads(deck, R);
  return true;
}

// imposeDisplacements - every prescribed displacement of the deck, node by node, X/R first.
template <class Real>
void imposeDisplacements(const Deck& deck, bandsolve::Band<Real>& K, Real* R, int NEQ, int IBAND) {
  for (int n = 1; n <= deck.NUMNP; ++n) {
    if (deck.KODE[n] == 1 || deck.KODE[n] == 3)
      bandsolve::imposeValue(K, R, NEQ, IBAND, 2 * n - 1, Real(deck.UX[n]));
    if (deck.KODE[n] == 2 || deck.KODE[n] == 3)
      bandsolve::imposeValue(K, R, NEQ, IBAND, 2 * n, Real(deck.UY[n]));
  }
}

// traceSystem - AK row by row, IBAND values each, then R, after the prescribed displacements.
void traceSystem(System& S, StatementValues& row) {
  const bandsolve::BandMatrix K = S.matrix();
  recordio::writeList(7, {"Array AK(,) after adjusting for displacements:"});
  for (int i = 1; i <= S.NEQ; ++i) {
    row.clear();
    for (int j = 1; j <= S.IBAND; ++j) row.add(K.at(i, j));
    recordio::writeFormatted(7, kTraceBandRow, row.view(), std::span<const int>(&S.IBAND, 1));
  }
  recordio::writeList(7, {""});
  recordio::writeList(7, {"Array R() after adjusting for displacements:"});
  traceVector(S, kTraceRx, kTraceRy, "");
}

}  // namespace

void traceVector(const System& S, std::string_view fx, std::string_view fy,
                 std::string_view end) {
  for (int k = 1; k <= S.NEQ / 2; ++k) {
    recordio::writeFormatted(7, fx, {k, S.R[2 * k - 1]});
    recordio::writeFormatted(7, fy, {k, S.R[2 * k]});
  }
  recordio::writeList(7, {end});
}

bool formLoadVector(const Deck& deck, System& S, ElementWork& w) {
  if (!formLoads(deck, S.R, S.NEQ, w)) return false;
  recordio::writeFormatted(7, kTraceLoad);
  traceVector(S, kTraceQx, kTraceQy, "");
  return true;
}

void imposeDisplacement(System& S, float V, int n) {
  bandsolve::BandMatrix K = S.matrix();
  bandsolve::imposeValue(K, S.R, S.NEQ, S.IBAND, n, V);
}

bool assembleSystem(const Deck& deck, System& S, ElementWork& w) {
  bandsolve::BandMatrix K = S.matrix();
  for (int i = 1; i <= S.NEQ; ++i)
    for (int j = 1; j <= S.IBAND; ++j) K.at(i, j) = 0.0f;
  for (int e = 1; e <= deck.NUMEL; ++e) {
    if (!elementStiffness(deck, e, w)) return false;
    addStiffness(deck, K, e, w);
  }
  if (!formLoadVector(deck, S, w)) return false;
  imposeDisplacements(deck, K, S.R, S.NEQ, S.IBAND);
  traceSystem(S, w.LIST);
  return true;
}

void assembleShadow(const Deck& deck, const System& S, Shadow& H) {
  bandsolve::Band<double> K = H.matrix();
  for (int i = 1; i <= S.NEQ; ++i)
    for (int j = 1; j <= S.IBAND; ++j) K.at(i, j) = 0.0;
  for (int e = 1; e <= deck.NUMEL; ++e) {
    formStiffness(deck, e, H.WORK);
    addStiffness(deck, K, e, H.WORK);
  }
  formLoads(deck, H.R, S.NEQ, H.WORK);
  imposeDisplacements(deck, K, H.R, S.NEQ, S.IBAND);
  bandsolve::keepDiagonal(K, S.NEQ, H.DIAG);
}

}  // namespace korvel
