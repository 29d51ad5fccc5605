// onedim/elements.cpp - the element matrices of all four problem types.
// Exports steadyElement and transientElement, instantiated for float and double. Each formula is
// evaluated left to right as written, every literal typed by the scalar, so the float
// instantiation is the report's arithmetic bit for bit; each deck value enters widened to Real.
#include "onedim/elements.h"

namespace onedim {

namespace {

// setSymmetric - v on the diagonal, offDiagonal off it: the bar's two rows.
static_assert(kElementNodes == 2, "the bar's matrices and loads are written for its two nodes");
template <class Real>
void setSymmetric(Real (&A)[kElementNodes + 1][kElementNodes + 1], Real v, Real offDiagonal) {
  A[1][1] = v;
  A[1][2] = offDiagonal;
  A[2][1] = offDiagonal;
  A[2][2] = v;
}

// addToBothNodes - the same load on both nodes of the element.
template <class Real>
void addToBothNodes(Element<Real>& M, Real load) {
  M.EF[1] += load;
  M.EF[2] += load;
}

// tractionOf - the first traction card, in card order, that loads element e; 0 when none.
int tractionOf(const Deck& deck, int e) {
  for (int k = 1; k <= deck.NUMTC; ++k)
    if (deck.TRELEM[k] == e) return k;
  return 0;
}

}  // namespace

template <class Real>
void steadyElement(const Deck& deck, int e, Element<Real>& M) {
  const Real L = deck.ELEN[e];
  const int m = deck.MTYPE[e];
  const Real A = deck.AREA[e];
  const Real s = A * Real(deck.K[m]) / L;
  setSymmetric(M.ESM, s, -s);
  if (const int k = tractionOf(deck, e); k != 0) addToBothNodes(M, Real(deck.TRAC[k]) * L / Real(2));
  if (deck.NBODY == 1)  // half the weight on each node
    addToBothNodes(M, A * L * Real(deck.MATDENS[m]) / Real(2));
}

template <class Real>
void transientElement(const Deck& deck, int e, Element<Real>& M) {
  const Real dy = Real(deck.Y[deck.NODE_I[e]]) - Real(deck.Y[deck.NODE_J[e]]);
  const Real Le = dy < Real(0) ? -dy : dy;  // from the element's own nodes, not ELEN
  const int m = deck.MTYPE[e];
  const Real A = deck.AREA[e], K = deck.K[m], C = deck.C_MV[m], RO = deck.RO_DEN[m];
  Real k = 0;
  Real c = 0;
  if (deck.NTYPE == 3) {
    k = A * K / Le;
    c = A * RO * C * Le / Real(deck.DT);
  } else {
    k = K / (RO * Le);
    c = C * Le / Real(deck.DT);
  }
  setSymmetric(M.ESM, k, -k);
  const Real d = c * Real(0.33333334f);  // one third as a 32-bit real, in the shadow widened
  setSymmetric(M.ECM, d, d / Real(2));
}

template void steadyElement<float>(const Deck&, int, Element<float>&);
template void steadyElement<double>(const Deck&, int, Element<double>&);
template void transientElement<float>(const Deck&, int, Element<float>&);
template void transientElement<double>(const Deck&, int, Element<double>&);

}  // namespace onedim
