// fieldsolve/assembly.cpp - assembly of the element matrices into the band, the prescribed values
// and the solution. Row r of BAND is the equation of node r; column c couples node r with node
// r + c - 1, so only the upper half of the symmetric matrix is stored.
#include "fieldsolve/assembly.h"

#include <cstdint>  // int32_t
#include <string>   // std::to_string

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
void addElement(const FieldProblem& P, FieldSystem& S, const ElementWork& E, int n) {
  bandsolve::BandMatrix BAND = S.matrix();
  bandsolve::addElementMatrix(BAND, P.NODES[n], E.ESM);
  for (int i = 1; i <= 4; ++i) S.RHS[P.NODES[n][i]] += E.EF[i];
}

}  // namespace

void clearSystem(const FieldProblem& P, FieldSystem& S) {
  bandsolve::BandMatrix BAND = S.matrix();
  for (int r = 1; r <= P.NUMNP; ++r) {
    for (int c = 1; c <= S.MBAND; ++c) BAND.at(r, c) = 0.0f;
    S.RHS[r] = 0.0f;
  }
}

bool assembleSystem(const FieldProblem& P, FieldSystem& S, ElementWork& E) {
  for (int n = 1; n <= P.NUMEL; ++n) {
    elementMatrix(P, E, n);
    if (E.C0 <= 0.0f) {
      writeNegativeArea(P, n);
      return false;
    }
    addElement(P, S, E, n);
  }
  return true;
}

void imposeNodalValue(const FieldProblem& P, FieldSystem& S, int32_t node, float V) {
  bandsolve::BandMatrix BAND = S.matrix();
  bandsolve::imposeValue(BAND, S.RHS, P.NUMNP, S.MBAND, node, V);
}

bool solveBand(const FieldProblem& P, FieldSystem& S) {
  bandsolve::BandMatrix BAND = S.matrix();
  bandsolve::BandMatrix KEPT = S.kept();
  if (const int32_t node =
          bandsolve::keepAndFactor(BAND, KEPT, S.RHS, S.RHSKEPT, P.NUMNP, S.MBAND)) {
    for (int unit : {6, recordio::consoleUnit}) recordio::writeFormatted(unit, kSingular, {node});
    return false;
  }
  const double error =
      bandsolve::substituteAndEstimate(KEPT, S.RHSKEPT, BAND, S.RHS, S.CORR, P.NUMNP, S.MBAND);
  if (error > bandsolve::kErrorWarning)
    recordio::writeWarning("tessan", "problem " + std::to_string(P.NPROB) +
                                         ": estimated relative error of the nodal values " +
                                         recordio::percentText(error) +
                                         " from 32-bit rounding; try elements closer to square "
                                         "or a finer mesh");
  return true;
}

}  // namespace fieldsolve
