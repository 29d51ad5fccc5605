// stress/results.cpp - output tables 1 and 2 and the results trace. Stresses are taken at the
// centroid s = t = 0, where every shape function is 0.25; the principal direction is half the
// Mohr-circle angle of the in-plane stresses, in degrees between -90 and +90.
#include "stress/results.h"

#include <cmath>  // std::sqrt, std::atan2

#include "recordio/recordio.h"
#include "stress/assembly.h"
#include "stress/element.h"
#include "stress/formats.h"

namespace korvel {

namespace {

constexpr float kHalfAngleDegrees = 28.648f;  // 180/pi/2 as the report's digits need it

// gatherDisplacements - Q of element e from R; a triangle's fourth corner is its third node.
// Returns NNODE, the number of distinct corners.
int gatherDisplacements(const Deck& deck, const System& S, int e, ElementWork& w) {
  for (int c = 1; c <= 4; ++c) {
    w.Q[2 * c - 1] = S.R[2 * deck.NOD[e][c] - 1];
    w.Q[2 * c] = S.R[2 * deck.NOD[e][c]];
  }
  return deck.NOD[e][4] == deck.NOD[e][3] ? 3 : 4;
}

// traceDisplacements - the block of element e's corner displacements on the trace.
void traceDisplacements(int e, int NNODE, const ElementWork& w) {
  recordio::writeFormatted(7, kTraceQ, {e});
  for (int j = 1; j <= 2 * NNODE; ++j) recordio::writeFormatted(7, kTraceQValue, {w.Q[j]});
  recordio::writeList(7, {""});
}

// formStresses - SIG(1..4) of element e as CB x Q, then the principal stresses.
void formStresses(int e, ElementWork& w) {
  float* sig = w.SIG[e];
  for (int i = 1; i <= 4; ++i) {
    float sum = 0.0f;
    for (int j = 1; j <= 8; ++j) sum = sum + w.CB[i][j] * w.Q[j];
    sig[i] = sum;
  }
  principalStresses(sig);
}

// writeElementStresses - the centroid record, the heading and the stresses of element e.
void writeElementStresses(int ntype, int e, const ElementGeometry& g, const float sig[8]) {
  if (ntype == 3) {
    recordio::writeFormatted(6, kElementAxi, {e, g.XC, g.YC});
    recordio::writeFormatted(6, kHeadingAxi);
    recordio::writeFormatted(6, kStressAxi,
                             {sig[1], sig[2], sig[3], sig[4], sig[5], sig[6], sig[7]});
  } else {
    recordio::writeFormatted(6, kElementPlane, {e, g.XC, g.YC});
    recordio::writeFormatted(6, kHeadingPlane);
    recordio::writeFormatted(6, kStressPlane, {sig[1], sig[2], sig[3], sig[5], sig[6], sig[7]});
  }
}

}  // namespace

void writeDisplacements(const Deck& deck, const System& S, StatementValues& list) {
  list.clear();
  for (int n = 1; n <= deck.NUMNP; ++n) {
    list.add(n);
    list.add(S.R[2 * n - 1]);
    list.add(S.R[2 * n]);
  }
  recordio::writeFormatted(6, kTable1, list.view());
}

void principalStresses(float sig[8]) {
  const float AVG = (sig[1] + sig[2]) / 2.0f;
  const float DIFF = (sig[1] - sig[2]) / 2.0f;
  const float RAD = std::sqrt(sig[3] * sig[3] + DIFF * DIFF);
  sig[5] = RAD + AVG;
  sig[6] = AVG - RAD;
  const float shear = sig[3] == 0.0f ? 0.0f : sig[3];  // a zero shear of either sign is +0
  sig[7] = std::atan2(shear, DIFF) * kHalfAngleDegrees;
}

bool centroidStresses(const Deck& deck, const System& S, ElementWork& w) {
  recordio::writeFormatted(7, kTraceDisp);
  traceVector(S, kTraceU, kTraceV, " ");
  recordio::writeFormatted(6, kTable2);
  for (int e = 1; e <= deck.NUMEL; ++e) {
    traceDisplacements(e, gatherDisplacements(deck, S, e, w), w);
    if (!elementGeometry(deck, e, w)) return false;
    strainMatrix(deck, e, 0.0f, 0.0f, w);
    constitutiveMatrix(deck, e, w);
    stressStrainProduct(deck, e, w);
    formStresses(e, w);
    writeElementStresses(deck.NTYPE, e, w.GEOM, w.SIG[e]);
  }
  return true;
}

}  // namespace korvel
