// fieldsolve/assembly.cpp - assembly of the element matrices into the band, the prescribed values
// and the solution. Row r of BAND is the equation of node r; column c couples node r with node
// r + c - 1, so only the upper half of the symmetric matrix is stored.
#include "fieldsolve/assembly.h"

#include "fieldsolve/element.h"
#include "fieldsolve/formats.h"
#include "recordio/recordio.h"

namespace fieldsolve {

namespace {

// The stop for an element whose corners run clockwise or whose diagonals are parallel.
[[noreturn]] void stopNegativeArea(const FieldProblem& P, int n) {
  recordio::writeFormatted(6, kNegativeArea, {int32_t{n}});
  for (int32_t k = 1; k <= P.NUMNP; ++k)
    recordio::writeFormatted(6, kNegativeAreaNode, {k, P.X[k], P.Y[k]});
  recordio::stopRun();
}

// Adds ESM and EF of element n; entries below the diagonal (c below 1) are not stored.
void addElement(const FieldProblem& P, FieldSystem& S, const ElementWork& E, int n) {
  bandsolve::BandMatrix BAND = S.matrix();
  for (int i = 1; i <= 4; ++i) {
    const int32_t row = P.NODES[n][i];
    S.RHS[row] += E.EF[i];
    for (int j = 1; j <= 4; ++j) {
      const int32_t c = P.NODES[n][j] - row + 1;
      if (c >= 1) BAND.at(row, c) += E.ESM[i][j];
    }
  }
}

}  // namespace

void clearSystem(const FieldProblem& P, FieldSystem& S) {
  bandsolve::BandMatrix BAND = S.matrix();
  for (int r = 1; r <= P.NUMNP; ++r) {
    for (int c = 1; c <= S.MBAND; ++c) BAND.at(r, c) = 0.0f;
    S.RHS[r] = 0.0f;
  }
}

int32_t assembleSystem(const FieldProblem& P, FieldSystem& S, ElementWork& E) {
  int32_t skipped = 0;
  for (int n = 1; n <= P.NUMEL; ++n) {
    if (P.MAT[n] < 1 || P.MAT[n] > MAXMAT) {  // no valid material: skipped, no message
      ++skipped;
      continue;
    }
    elementMatrix(P, E, n);
    if (E.C0 <= 0.0f) stopNegativeArea(P, n);
    addElement(P, S, E, n);
  }
  return skipped;
}

void imposeNodalValue(const FieldProblem& P, FieldSystem& S, int32_t node, float V) {
  bandsolve::BandMatrix BAND = S.matrix();
  bandsolve::imposeValue(BAND, S.RHS, P.NUMNP, S.MBAND, node, V);
}

void solveBand(const FieldProblem& P, FieldSystem& S) {
  bandsolve::BandMatrix BAND = S.matrix();
  bandsolve::factorBand(BAND, P.NUMNP, S.MBAND);
  bandsolve::substituteBand(BAND, S.RHS, P.NUMNP, S.MBAND);
}

}  // namespace fieldsolve
