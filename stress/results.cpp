// stress/results.cpp - output tables 1 and 2 and the results trace. Stresses are taken at the
// centroid s = t = 0, where every shape function is 0.25; the principal direction is half the
// Mohr-circle angle of the in-plane stresses, in degrees between -90 and +90.
#include "stress/results.h"

#include <cmath>   // std::sqrt, std::atan2
#include <vector>  // std::vector, the values of output table 1

#include "recordio/recordio.h"
#include "stress/assembly.h"
#include "stress/element.h"
#include "stress/formats.h"
#include "stress/tables.h"

namespace korvel {

namespace {

// gatherDisplacements - Q of element e from R; a triangle's fourth corner is its third node.
// Returns NNODE, the number of distinct corners.
int gatherDisplacements(int e) {
  for (int c = 1; c <= 4; ++c) {
    Q[2 * c - 1] = R[2 * NOD[e][c] - 1];
    Q[2 * c] = R[2 * NOD[e][c]];
  }
  return NOD[e][4] == NOD[e][3] ? 3 : 4;
}

// writeElementStresses - the centroid record, the heading and the stresses of element e.
void writeElementStresses(int e, const float sig[8]) {
  if (NTYPE == 3) {
    recordio::writeFormatted(6, kElementAxi, {e, GEOM.XC, GEOM.YC});
    recordio::writeFormatted(6, kHeadingAxi);
    recordio::writeFormatted(6, kStressAxi,
                             {sig[1], sig[2], sig[3], sig[4], sig[5], sig[6], sig[7]});
  } else {
    recordio::writeFormatted(6, kElementPlane, {e, GEOM.XC, GEOM.YC});
    recordio::writeFormatted(6, kHeadingPlane);
    recordio::writeFormatted(6, kStressPlane, {sig[1], sig[2], sig[3], sig[5], sig[6], sig[7]});
  }
}

}  // namespace

void writeDisplacements() {
  std::vector<recordio::Value>& values = recordio::valueList(MAXLIST);
  for (int n = 1; n <= NUMNP; ++n) {
    values.emplace_back(n);
    values.emplace_back(R[2 * n - 1]);
    values.emplace_back(R[2 * n]);
  }
  recordio::writeFormatted(6, kTable1, values);
}

void principalStresses(float sig[8]) {
  const float AVG = (sig[1] + sig[2]) / 2.0f;
  const float DIFF = (sig[1] - sig[2]) / 2.0f;
  const float RAD = std::sqrt(sig[3] * sig[3] + DIFF * DIFF);
  sig[5] = RAD + AVG;
  sig[6] = AVG - RAD;
  const float shear = sig[3] == 0.0f ? 0.0f : sig[3];  // a zero shear of either sign is +0
  sig[7] = std::atan2(shear, DIFF) * 28.648f;
}

void centroidStresses() {
  recordio::writeFormatted(7, kTraceDisp);
  traceVector(kTraceU, kTraceV, " ");
  recordio::writeFormatted(6, kTable2);
  for (int e = 1; e <= NUMEL; ++e) {
    const int NNODE = gatherDisplacements(e);
    recordio::writeFormatted(7, kTraceQ, {e});
    for (int j = 1; j <= 2 * NNODE; ++j) recordio::writeFormatted(7, kTraceQValue, {Q[j]});
    recordio::writeList(7, {""});
    elementGeometry(e);
    strainMatrix(e, 0.0f, 0.0f);
    constitutiveMatrix(e);
    stressStrainProduct(e);
    float* sig = SIG[e];
    for (int i = 1; i <= 4; ++i) {
      float sum = 0.0f;
      for (int j = 1; j <= 8; ++j) sum = sum + CB[i][j] * Q[j];
      sig[i] = sum;
    }
    principalStresses(sig);
    writeElementStresses(e, sig);
  }
}

}  // namespace korvel
