// stress/results.cpp - output tables 1 and 2 and the results trace. Stresses are taken at the
// centroid s = t = 0, where every shape function is 0.25; the principal direction is half the
// Mohr-circle angle of the in-plane stresses, in degrees between -90 and +90.
#include "stress/results.h"

#include <algorithm>  // std::max
#include <cmath>      // std::sqrt, std::atan2, std::fabs

#include "recordio/recordio.h"
#include "stress/assembly.h"
#include "stress/element.h"
#include "stress/formats.h"

namespace korvel {

namespace {

constexpr float kHalfAngleDegrees = 28.648f;  // 180/pi/2 as the report's digits need it

// gatherDisplacements - Q of element e from R; a triangle's fourth corner is its third node.
// Returns NNODE, the number of distinct corners.
template <class Real>
int gatherDisplacements(const Deck& deck, const Real* R, int e, ElementMatrices<Real>& w) {
  for (int c = 1; c <= kCorners; ++c) {
    w.Q[2 * c - 1] = R[2 * deck.NOD[e][c] - 1];
    w.Q[2 * c] = R[2 * deck.NOD[e][c]];
  }
  return cornersInUse(deck, e);
}

// traceDisplacements - the block of element e's corner displacements on the trace.
void traceDisplacements(int e, int NNODE, const ElementWork& w) {
  recordio::writeFormatted(7, kTraceQ, {e});
  for (int j = 1; j <= 2 * NNODE; ++j) recordio::writeFormatted(7, kTraceQValue, {w.Q[j]});
  recordio::writeList(7, {""});
}

// principalStressesOf - SIG(5), SIG(6) and the angle SIG(7) from SIG(1..3).
template <class Real>
void principalStressesOf(Real sig[8]) {
  const Real AVG = (sig[1] + sig[2]) / Real(2);
  const Real DIFF = (sig[1] - sig[2]) / Real(2);
  const Real RAD = std::sqrt(sig[3] * sig[3] + DIFF * DIFF);
  sig[5] = RAD + AVG;
  sig[6] = AVG - RAD;
  const Real shear = sig[3] == Real(0) ? Real(0) : sig[3];  // a zero shear of either sign is +0
  sig[7] = std::atan2(shear, DIFF) * Real(kHalfAngleDegrees);
}

// formStresses - SIG(1..4) as CB x Q, then the principal stresses.
template <class Real>
void formStresses(const ElementMatrices<Real>& w, Real sig[8]) {
  for (int i = 1; i <= 4; ++i) {
    Real sum = Real(0);
    for (int j = 1; j <= kElementEquations; ++j) sum = sum + w.CB[i][j] * w.Q[j];
    sig[i] = sum;
  }
  principalStressesOf(sig);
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

void principalStresses(float sig[8]) { principalStressesOf(sig); }

bool centroidStresses(const Deck& deck, const System& S, ElementWork& w) {
  recordio::writeFormatted(7, kTraceDisp);
  traceVector(S, kTraceU, kTraceV, " ");
  recordio::writeFormatted(6, kTable2);
  for (int e = 1; e <= deck.NUMEL; ++e) {
    traceDisplacements(e, gatherDisplacements(deck, S.R, e, w), w);
    if (!elementGeometry(deck, e, w)) return false;
    strainMatrix(deck, e, 0.0f, 0.0f, w);
    constitutiveMatrix(deck, e, w);
    stressStrainProduct(deck, e, w);
    formStresses(w, w.SIG[e]);
    writeElementStresses(deck.NTYPE, e, w.GEOM, w.SIG[e]);
  }
  return true;
}

double shadowStresses(const Deck& deck, const double* R, ElementMatrices<double>& w,
                      double SIG[][8]) {
  double terms = 0.0;
  for (int e = 1; e <= deck.NUMEL; ++e) {
    gatherDisplacements(deck, R, e, w);
    w.GEOM = formGeometry<double>(deck, e);
    formStrainMatrix(deck.NTYPE, 0.0, 0.0, w);
    formConstitutiveMatrix(deck, e, w);
    formStressStrainProduct(deck.NTYPE, w);
    formStresses(w, SIG[e]);
    for (int i = 1; i <= stressRows(deck.NTYPE); ++i) {
      double sum = 0.0;
      for (int j = 1; j <= kElementEquations; ++j) sum += std::fabs(w.CB[i][j] * w.Q[j]);
      terms = std::max(terms, sum);
    }
  }
  return terms;
}

}  // namespace korvel
