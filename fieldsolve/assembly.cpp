// fieldsolve/assembly.cpp - assembly of the element matrices into the band, the prescribed values
// and the solution. Row r of BAND is the equation of node r; column c couples node r with node
// r + c - 1, so only the upper half of the symmetric matrix is stored.
#include "fieldsolve/assembly.h"

#include <cstdint>  // int32_t

#include "fieldsolve/element.h"
#include "fieldsolve/formats.h"
#include "recordio/recordio.h"

namespace fieldsolve {

namespace {

// The message for an element whose corners run clockwise or whose diagonals are parallel, and
// every node as the tables hold it.
void writeNegativeArea(const FieldProblem& P, int n) {
  recordio::writeFormatted(6, kNegativeArea, {int32_t{n}});
  for (int32_t k = 1; k <= P.NUMNP; ++k)
    recordio::writeFormatted(6, kNegativeAreaNode, {k, P.X[k], P.Y[k]});
}

// Adds ESM of element n into BAND (its corner nodes are its equations) and EF into RHS.
template <class Real>
void addElement(const FieldProblem& P, bandsolve::Band<Real> BAND, Real* RHS,
                const ElementWorkOf<Real>& E, int n) {
  bandsolve::addElementMatrix(BAND, P.NODES[n], E.ESM);
  for (int i = 1; i <= kCorners; ++i) RHS[P.NODES[n][i]] += E.EF[i];
}

template <class Real>
void clearBand(const FieldProblem& P, int32_t MBAND, bandsolve::Band<Real> BAND, Real* RHS) {
  for (int r = 1; r <= P.NUMNP; ++r) {
    for (int c = 1; c <= MBAND; ++c) BAND.at(r, c) = Real(0);
    RHS[r] = Real(0);
  }
}

}  // namespace

void clearSystem(const FieldProblem& P, FieldSystem& S) {
  clearBand(P, S.MBAND, S.matrix(), S.RHS);
  clearBand(P, S.MBAND, S.D.matrix(), S.D.RHS);
}

bool assembleSystem(const FieldProblem& P, FieldSystem& S, ElementWork& E) {
  ElementWorkOf<double> W;  // the shadow's element
  for (int n = 1; n <= P.NUMEL; ++n) {
    elementMatrix(P, E, n);
    if (E.C0 <= 0.0f) {
      writeNegativeArea(P, n);
      return false;
    }
    addElement(P, S.matrix(), S.RHS, E, n);
    elementMatrix(P, W, n);
    addElement(P, S.D.matrix(), S.D.RHS, W, n);
  }
  return true;
}

void imposeNodalValue(const FieldProblem& P, FieldSystem& S, int32_t node, float V) {
  bandsolve::BandMatrix BAND = S.matrix();
  bandsolve::imposeValue(BAND, S.RHS, P.NUMNP, S.MBAND, node, V);
  bandsolve::Band<double> SHADOW = S.D.matrix();
  bandsolve::imposeValue(SHADOW, S.D.RHS, P.NUMNP, S.MBAND, node, double{V});
}

bool solveBand(const FieldProblem& P, FieldSystem& S) {
  bandsolve::Band<double> SHADOW = S.D.matrix();
  bandsolve::keepDiagonal(SHADOW, P.NUMNP, S.D.DIAG);
  int32_t node = bandsolve::factorBand(SHADOW, P.NUMNP, S.MBAND, S.D.DIAG, kFieldSingular);
  // With nothing prescribed every type is singular: each element matrix takes a constant field
  // to zero. The exact pivot of the last node is then zero, though a contrast of a million or
  // more can leave rounding there above the test; the node is named as the test would.
  if (node == 0 && P.NBC == 0) node = P.NUMNP;
  if (node != 0) {
    for (int unit : {6, recordio::consoleUnit}) recordio::writeFormatted(unit, kSingular, {node});
    return false;
  }
  bandsolve::substituteBand(SHADOW, S.D.RHS, P.NUMNP, S.MBAND);
  bandsolve::BandMatrix BAND = S.matrix();
  bandsolve::factorBand<float>(BAND, P.NUMNP, S.MBAND, nullptr);  // regular: no pivot test
  bandsolve::substituteBand(BAND, S.RHS, P.NUMNP, S.MBAND);
  return true;
}

}  // namespace fieldsolve
