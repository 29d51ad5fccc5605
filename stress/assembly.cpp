// stress/assembly.cpp - assembly of the band, the load vector from self-weight, nodal loads and
// linearly varying edge loads, and the prescribed displacements. Node n owns equations 2n-1
// (R/X) and 2n (Z/Y); AK holds only the upper band, AK(i, j) coupling equation i with i+j-1.
#include "stress/assembly.h"

#include <cmath>        // std::sqrt
#include <span>         // std::span
#include <string_view>  // std::string_view

#include "bandsolve/band.h"
#include "quadrature/gauss.h"
#include "recordio/recordio.h"
#include "stress/deck.h"
#include "stress/element.h"
#include "stress/formats.h"

namespace korvel {

namespace {

// addStiffness - scatters QK of element e into the upper band by its equation numbers LM.
void addStiffness(const Deck& deck, bandsolve::BandMatrix& K, int e, const ElementWork& w) {
  int LM[9] = {};
  for (int c = 1; c <= 4; ++c) {
    LM[2 * c - 1] = 2 * deck.NOD[e][c] - 1;
    LM[2 * c] = 2 * deck.NOD[e][c];
  }
  bandsolve::addElementMatrix(K, LM, w.QK);
}

// addPlaneWeight - a quarter (a third for a triangle) of RHO x THICK x AREA on each corner.
void addPlaneWeight(const Deck& deck, int e, System& S, const ElementWork& w) {
  const float F = -(deck.RHO[w.MAT] * deck.THICK[w.MAT] * w.GEOM.AREA);
  const bool triangle = deck.NOD[e][3] == deck.NOD[e][4];
  for (int c = 1; c <= (triangle ? 3 : 4); ++c) {
    const int n = deck.NOD[e][c];
    S.R[2 * n] = S.R[2 * n] + (triangle ? F / 3.0f : F / 4.0f);
  }
}

// addAxisymmetricWeight - the integral of Ni r by the 2 x 2 rule on each corner, so the repeated
// corner of a triangle hands its share to the third node.
void addAxisymmetricWeight(const Deck& deck, int e, System& S, ElementWork& w) {
  float W[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};  // integral of Ni r over the element
  for (int g = 1; g <= quadrature::kGaussPoints; ++g) {
    const float s = quadrature::kGaussS[g];
    const float t = quadrature::kGaussT[g];
    float N[5];
    formStrainMatrix(deck.NTYPE, s, t, w);
    shapeFunctions(s, t, N);
    for (int c = 1; c <= 4; ++c) W[c] = W[c] + N[c] * w.RADIUS * w.DET;
  }
  for (int c = 1; c <= 4; ++c) {
    const int n = deck.NOD[e][c];
    S.R[2 * n] = S.R[2 * n] + -(deck.RHO[w.MAT] * deck.THICK[w.MAT] * W[c]);
  }
}

// addBodyForce - self-weight in -Z/Y on the corners of every element.
bool addBodyForce(const Deck& deck, System& S, ElementWork& w) {
  for (int e = 1; e <= deck.NUMEL; ++e) {
    w.MAT = deck.NOD[e][5];
    if (!elementGeometry(deck, e, w)) return false;
    if (deck.NTYPE != 3) {
      addPlaneWeight(deck, e, S, w);
    } else {
      addAxisymmetricWeight(deck, e, S, w);
    }
  }
  return true;
}

// scaleByRadius - about the axis both intensities of load l, each by the radius of its node.
void scaleByRadius(Deck& deck, int l) {
  const int I = deck.NODI[l];
  const int J = deck.NODJ[l];
  deck.XI[l] = deck.XI[l] * deck.X[I];
  deck.XJ[l] = deck.XJ[l] * deck.X[J];
  deck.YI[l] = deck.YI[l] * deck.X[I];
  deck.YJ[l] = deck.YJ[l] * deck.X[J];
}

// addSurfaceLoads - the consistent nodal loads of tractions varying linearly from node I to
// node J, on the thickness of the first element that holds both nodes. About the axis both
// intensities of each node are first scaled, in place, by the radius of that node.
void addSurfaceLoads(Deck& deck, System& S) {
  for (int l = 1; l <= deck.NUMSL; ++l) {
    const int I = deck.NODI[l];
    const int J = deck.NODJ[l];
    const float dx = deck.X[J] - deck.X[I];
    const float dy = deck.Y[J] - deck.Y[I];
    const float L = std::sqrt(dx * dx + dy * dy);
    if (deck.NTYPE == 3) scaleByRadius(deck, l);
    const float h = deck.THICK[deck.NOD[edgeElement(deck, I, J)][5]];
    const float PXI = deck.XI[l] * h * L;
    const float PXJ = deck.XJ[l] * h * L;
    const float PYI = deck.YI[l] * h * L;
    const float PYJ = deck.YJ[l] * h * L;
    S.R[2 * I - 1] = S.R[2 * I - 1] + (PXI / 3.0f + PXJ / 6.0f);
    S.R[2 * J - 1] = S.R[2 * J - 1] + (PXI / 6.0f + PXJ / 3.0f);
    S.R[2 * I] = S.R[2 * I] + (PYI / 3.0f + PYJ / 6.0f);
    S.R[2 * J] = S.R[2 * J] + (PYI / 6.0f + PYJ / 3.0f);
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

bool formLoadVector(Deck& deck, System& S, ElementWork& w) {
  for (int i = 1; i <= S.NEQ; ++i) S.R[i] = 0.0f;
  if (deck.NBODY == 1 && !addBodyForce(deck, S, w)) return false;
  for (int n = 1; n <= deck.NUMNP; ++n) {
    if (deck.KODE[n] == 0 || deck.KODE[n] == 2) S.R[2 * n - 1] = S.R[2 * n - 1] + deck.UX[n];
    if (deck.KODE[n] == 0 || deck.KODE[n] == 1) S.R[2 * n] = S.R[2 * n] + deck.UY[n];
  }
  if (deck.NUMSL > 0) addSurfaceLoads(deck, S);
  recordio::writeFormatted(7, kTraceLoad);
  traceVector(S, kTraceQx, kTraceQy, "");
  return true;
}

void imposeDisplacement(System& S, float V, int n) {
  bandsolve::BandMatrix K = S.matrix();
  bandsolve::imposeValue(K, S.R, S.NEQ, S.IBAND, n, V);
}

bool assembleSystem(Deck& deck, System& S, ElementWork& w) {
  bandsolve::BandMatrix K = S.matrix();
  for (int i = 1; i <= S.NEQ; ++i)
    for (int j = 1; j <= S.IBAND; ++j) K.at(i, j) = 0.0f;
  for (int e = 1; e <= deck.NUMEL; ++e) {
    if (!elementStiffness(deck, e, w)) return false;
    addStiffness(deck, K, e, w);
  }
  if (!formLoadVector(deck, S, w)) return false;
  for (int n = 1; n <= deck.NUMNP; ++n) {
    if (deck.KODE[n] == 1 || deck.KODE[n] == 3) imposeDisplacement(S, deck.UX[n], 2 * n - 1);
    if (deck.KODE[n] == 2 || deck.KODE[n] == 3) imposeDisplacement(S, deck.UY[n], 2 * n);
  }
  traceSystem(S, w.LIST);
  return true;
}

}  // namespace korvel
