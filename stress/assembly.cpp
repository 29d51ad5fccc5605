// stress/assembly.cpp - assembly of the band, the load vector from self-weight, nodal loads and
// linearly varying edge loads, the prescribed displacements and the band solution. Node n owns
// equations 2n-1 (R/X) and 2n (Z/Y); AK holds only the upper band, AK(i, j) coupling equation i
// with i+j-1.
#include "stress/assembly.h"

#include <cmath>        // std::sqrt
#include <span>         // std::span
#include <string_view>  // std::string_view
#include <vector>       // std::vector, one record of the band trace

#include "bandsolve/band.h"
#include "recordio/recordio.h"
#include "stress/deck.h"
#include "stress/element.h"
#include "stress/formats.h"
#include "stress/tables.h"

namespace korvel {

namespace {

// bandMatrix - the view of AK that the band solver works on: MAXEQ rows, MAXBW columns.
bandsolve::BandMatrix bandMatrix() { return bandsolve::BandMatrix{AK, MAXEQ, MAXBW}; }

// addStiffness - scatters QK of element e into the upper band by its equation numbers LM.
void addStiffness(bandsolve::BandMatrix& K, int e) {
  int LM[9];
  for (int c = 1; c <= 4; ++c) {
    LM[2 * c - 1] = 2 * NOD[e][c] - 1;
    LM[2 * c] = 2 * NOD[e][c];
  }
  for (int i = 1; i <= 8; ++i) {
    for (int j = 1; j <= 8; ++j) {
      const int k = LM[j] - LM[i] + 1;  // band column of the coupling; below the diagonal if < 1
      if (k > 0) K.at(LM[i], k) = K.at(LM[i], k) + QK[i][j];
    }
  }
}

// addBodyForce - self-weight in -Z/Y on the corners of every element: in plane work a quarter
// (a third for a triangle) of RHO x THICK x AREA; about the axis the integral of Ni r by the
// 2 x 2 rule, so the repeated corner of a triangle hands its share to the third node.
void addBodyForce() {
  for (int e = 1; e <= NUMEL; ++e) {
    MAT = NOD[e][5];
    elementGeometry(e);
    if (NTYPE != 3) {
      const float F = -(RHO[MAT] * THICK[MAT] * GEOM.AREA);
      const bool triangle = NOD[e][3] == NOD[e][4];
      for (int c = 1; c <= (triangle ? 3 : 4); ++c) {
        R[2 * NOD[e][c]] = R[2 * NOD[e][c]] + (triangle ? F / 3.0f : F / 4.0f);
      }
      continue;
    }
    float W[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};  // integral of Ni r over the element
    for (int g = 1; g <= 4; ++g) {
      float s, t, N[5];
      gaussPoint(g, s, t);
      computeStrainMatrix(s, t);
      shapeFunctions(s, t, N);
      for (int c = 1; c <= 4; ++c) W[c] = W[c] + N[c] * RADIUS * DET;
    }
    for (int c = 1; c <= 4; ++c) {
      R[2 * NOD[e][c]] = R[2 * NOD[e][c]] + -(RHO[MAT] * THICK[MAT] * W[c]);
    }
  }
}

// addSurfaceLoads - the consistent nodal loads of tractions varying linearly from node I to
// node J, on the thickness of the first element that holds both nodes. About the axis both
// intensities of each node are first scaled, in place, by the radius of that node.
void addSurfaceLoads() {
  for (int l = 1; l <= NUMSL; ++l) {
    const int I = NODI[l], J = NODJ[l];
    const float dx = X[J] - X[I];
    const float dy = Y[J] - Y[I];
    const float L = std::sqrt(dx * dx + dy * dy);
    if (NTYPE == 3) {
      XI[l] = XI[l] * X[I], XJ[l] = XJ[l] * X[J];
      YI[l] = YI[l] * X[I], YJ[l] = YJ[l] * X[J];
    }
    const float h = THICK[NOD[edgeElement(I, J)][5]];
    const float PXI = XI[l] * h * L, PXJ = XJ[l] * h * L;
    const float PYI = YI[l] * h * L, PYJ = YJ[l] * h * L;
    R[2 * I - 1] = R[2 * I - 1] + (PXI / 3.0f + PXJ / 6.0f);
    R[2 * J - 1] = R[2 * J - 1] + (PXI / 6.0f + PXJ / 3.0f);
    R[2 * I] = R[2 * I] + (PYI / 3.0f + PYJ / 6.0f);
    R[2 * J] = R[2 * J] + (PYI / 6.0f + PYJ / 3.0f);
  }
}

// traceSystem - AK row by row, IBAND values each, then R, after the prescribed displacements.
void traceSystem(const bandsolve::BandMatrix& K) {
  recordio::writeList(7, {"Array AK(,) after adjusting for displacements:"});
  for (int i = 1; i <= NEQ; ++i) {
    std::vector<recordio::Value>& row = recordio::valueList(MAXLIST);
    for (int j = 1; j <= IBAND; ++j) row.emplace_back(K.at(i, j));
    recordio::writeFormatted(7, kTraceBandRow, row, std::span<const int>(&IBAND, 1));
  }
  recordio::writeList(7, {""});
  recordio::writeList(7, {"Array R() after adjusting for displacements:"});
  traceVector(kTraceRx, kTraceRy, "");
}

}  // namespace

void traceVector(std::string_view fx, std::string_view fy, std::string_view end) {
  for (int k = 1; k <= NEQ / 2; ++k) {
    recordio::writeFormatted(7, fx, {k, R[2 * k - 1]});
    recordio::writeFormatted(7, fy, {k, R[2 * k]});
  }
  recordio::writeList(7, {end});
}

void formLoadVector() {
  for (int i = 1; i <= NEQ; ++i) R[i] = 0.0f;
  if (NBODY == 1) addBodyForce();
  for (int n = 1; n <= NUMNP; ++n) {
    if (KODE[n] == 0 || KODE[n] == 2) R[2 * n - 1] = R[2 * n - 1] + UX[n];
    if (KODE[n] == 0 || KODE[n] == 1) R[2 * n] = R[2 * n] + UY[n];
  }
  if (NUMSL > 0) addSurfaceLoads();
  recordio::writeFormatted(7, kTraceLoad);
  traceVector(kTraceQx, kTraceQy, "");
}

void imposeDisplacement(float V, int n) {
  bandsolve::BandMatrix K = bandMatrix();
  bandsolve::imposeValue(K, R, NEQ, IBAND, n, V);
}

void assembleSystem() {
  bandsolve::BandMatrix K = bandMatrix();
  for (int i = 1; i <= NEQ; ++i)
    for (int j = 1; j <= IBAND; ++j) K.at(i, j) = 0.0f;
  for (int e = 1; e <= NUMEL; ++e) {
    elementStiffness(e);
    addStiffness(K, e);
  }
  formLoadVector();
  for (int n = 1; n <= NUMNP; ++n) {
    if (KODE[n] == 1 || KODE[n] == 3) imposeDisplacement(UX[n], 2 * n - 1);
    if (KODE[n] == 2 || KODE[n] == 3) imposeDisplacement(UY[n], 2 * n);
  }
  traceSystem(K);
}

void solveBand(int phase, float* ak, float* r, int neq, int iband, int rows, int columns) {
  bandsolve::BandMatrix K{ak, rows, columns};
  if (phase == 2) {
    bandsolve::substituteBand(K, r, neq, iband);
  } else {
    bandsolve::factorBand(K, neq, iband);
  }
}

}  // namespace korvel
