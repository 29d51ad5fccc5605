// onedim/elements.cpp - element matrices of all four problem types and the consolidation
// constants. Each formula is evaluated left to right as written, every result a float.
#include "onedim/elements.h"

#include "onedim/tables.h"

namespace onedim {

namespace {

// setSymmetric - v on the diagonal, offDiagonal off it.
void setSymmetric(float (&A)[3][3], float v, float offDiagonal) {
  A[1][1] = v, A[1][2] = offDiagonal;
  A[2][1] = offDiagonal, A[2][2] = v;
}

// tractionOf - the first traction card, in card order, that loads element e; 0 when none.
int tractionOf(int e) {
  for (int k = 1; k <= NUMTC; ++k)
    if (TRELEM[k] == e) return k;
  return 0;
}

}  // namespace

void steadyElement(int e, ElementMatrices& M) {
  const float L = ELEN[e];
  const int m = MTYPE[e];
  const float s = AREA[e] * K[m] / L;
  setSymmetric(M.ESM, s, -s);
  if (const int k = tractionOf(e); k != 0) {
    const float load = TRAC[k] * L / 2.0f;
    M.EF[1] += load, M.EF[2] += load;
  }
  if (NBODY == 1) {
    const float weight = AREA[e] * L * MATDENS[m] / 2.0f;  // half the weight on each node
    M.EF[1] += weight, M.EF[2] += weight;
  }
}

void transientElement(int e, ElementMatrices& M) {
  const float dy = Y[NODE_I[e]] - Y[NODE_J[e]];
  const float Le = dy < 0.0f ? -dy : dy;  // from the element's own nodes, not ELEN
  const int m = MTYPE[e];
  float k = 0.0f, c = 0.0f;
  if (NTYPE == 3) {
    k = AREA[e] * K[m] / Le;
    c = AREA[e] * RO_DEN[m] * C_MV[m] * Le / DT;
  } else {
    k = K[m] / (RO_DEN[m] * Le);
    c = C_MV[m] * Le / DT;
  }
  setSymmetric(M.ESM, k, -k);
  const float d = c * 0.33333334f;  // one third as a 32-bit real
  setSymmetric(M.ECM, d, d / 2.0f);
}

void consolidationConstants() {
  const int NE = NUMNP - 1;
  float sum = 0.0f;
  for (int k = 1; k <= NE; ++k) {
    const int m = MTYPE[k];
    sum = sum + K[m] / (RO_DEN[m] * C_MV[m]);
  }
  CVAVG = sum / static_cast<float>(NE);
  HALFH = (Y[NUMNP] - Y[1]) / 2.0f;
  TFCOEF = CVAVG / (HALFH * HALFH);
  USUM0 = 0.0f;
  for (int n = 1; n <= NUMNP; ++n) USUM0 = USUM0 + VINIT[n];
}

}  // namespace onedim
