// onedim/elements.cpp - the element matrices of all four problem types.
// Exports steadyElement and transientElement. Each formula is evaluated left to right as
// written, every result a float.
#include "onedim/elements.h"

namespace onedim {

namespace {

// setSymmetric - v on the diagonal, offDiagonal off it.
void setSymmetric(float (&A)[3][3], float v, float offDiagonal) {
  A[1][1] = v;
  A[1][2] = offDiagonal;
  A[2][1] = offDiagonal;
  A[2][2] = v;
}

// addToBothNodes - the same load on both nodes of the element.
void addToBothNodes(ElementMatrices& M, float load) {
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

void steadyElement(const Deck& deck, int e, ElementMatrices& M) {
  const float L = deck.ELEN[e];
  const int m = deck.MTYPE[e];
  const float s = deck.AREA[e] * deck.K[m] / L;
  setSymmetric(M.ESM, s, -s);
  if (const int k = tractionOf(deck, e); k != 0) addToBothNodes(M, deck.TRAC[k] * L / 2.0f);
  if (deck.NBODY == 1)  // half the weight on each node
    addToBothNodes(M, deck.AREA[e] * L * deck.MATDENS[m] / 2.0f);
}

void transientElement(const Deck& deck, int e, ElementMatrices& M) {
  const float dy = deck.Y[deck.NODE_I[e]] - deck.Y[deck.NODE_J[e]];
  const float Le = dy < 0.0f ? -dy : dy;  // from the element's own nodes, not ELEN
  const int m = deck.MTYPE[e];
  float k = 0.0f;
  float c = 0.0f;
  if (deck.NTYPE == 3) {
    k = deck.AREA[e] * deck.K[m] / Le;
    c = deck.AREA[e] * deck.RO_DEN[m] * deck.C_MV[m] * Le / deck.DT;
  } else {
    k = deck.K[m] / (deck.RO_DEN[m] * Le);
    c = deck.C_MV[m] * Le / deck.DT;
  }
  setSymmetric(M.ESM, k, -k);
  const float d = c * 0.33333334f;  // one third as a 32-bit real
  setSymmetric(M.ECM, d, d / 2.0f);
}

}  // namespace onedim
