// fieldsolve/results.cpp - nodal values, centroid pairs, torque and line flows of one problem.
// The pair of output table 2 is kept per element: the line flows integrate the same pair that
// the table shows. Sums run in the corner orders the report has always used.
#include "fieldsolve/results.h"

#include <cstdint>  // int32_t

#include "fieldsolve/element.h"
#include "fieldsolve/formats.h"
#include "recordio/recordio.h"

namespace fieldsolve {

namespace {

const char* nodalTableFormat(int32_t NTYPE) {
  switch (NTYPE) {
    case 1: return kOutputTable1Torsion;
    case 2: return kOutputTable1Potential;
    case 3: return kOutputTable1Stream;
    case 5: return kOutputTable1Heat;
    default: return kOutputTable1Seepage;  // 4 and any value outside 1 to 5
  }
}

// An NTYPE outside 1 to 5 takes the torsion heading here but the seepage heading in table 1; the
// torque table still needs NTYPE to be exactly 1.
const char* centroidHeading(int32_t NTYPE) {
  switch (NTYPE) {
    case 2: return kOutputTable2Potential;
    case 3: return kOutputTable2Stream;
    case 4:
    case 5: return kOutputTable2Velocity;
    default: return kOutputTable2Torsion;  // 1 and any value outside 1 to 5
  }
}

}  // namespace

// Calls for different elements share E, which afterwards holds the derivatives, area weights and
// material of e alone. The shadow's scale functions read them before the next call, so the order
// within an element matters.
template <class Real>
void centroidPair(const FieldProblem& P, const Real* phi, ElementWorkOf<Real>& E,
                  FieldResultsOf<Real>& R, int e) {
  // Comes first because it sets E.MTYPE, BX, BY and, for torsion, W, which the lines below read.
  centroidDerivatives(P, E, e);
  Real GX, GY;
  centroidGradient(P, E, phi, e, GX, GY);
  // Adds without resetting, so the caller zeroes TORQUE before the first element.
  if (P.NTYPE == 1) R.TORQUE += torqueShare(P, E, phi, e);
  const Real KX = Real(P.PROP[E.MTYPE][1]);
  const Real KY = Real(P.PROP[E.MTYPE][2]);
  switch (P.NTYPE) {
    case 2: R.VX[e] = GX; R.VY[e] = GY; break;             // grad PHI
    case 3: R.VX[e] = -GY; R.VY[e] = GX; break;            // -dPSI/dY, dPSI/dX
    case 4:
    // With KX = 2 and GX = 3 the x component is -6: the flow runs towards falling phi.
    case 5: R.VX[e] = -KX * GX; R.VY[e] = -KY * GY; break;  // -K grad: velocity, flux
    // The gradient turned a quarter clockwise: (GX, GY) = (2, 5) is stored as (5, -2).
    default: R.VX[e] = GY; R.VY[e] = -GX; break;           // TAU-XZ, TAU-YZ
  }
}

template <class Real>
Real elementFlow(const FieldProblem& P, const FieldResultsOf<Real>& R, int e) {
  return segmentFlow(P, e, R.VX[e], R.VY[e]);
}

// Needs centroidPair to have run for every element the lines name. A line with no elements gets a
// total of zero, and an element listed twice counts twice.
template <class Real>
void lineFlows(const FieldProblem& P, FieldResultsOf<Real>& R) {
  for (int l = 1; l <= P.NLINE; ++l) {
    Real total = Real(0);
    for (int k = 1; k <= P.NELINE[l]; ++k) {
      R.FLOW[l][k] = elementFlow(P, R, P.LINEEL[l][k]);
      total += R.FLOW[l][k];
    }
    R.TOTAL[l] = total;
  }
}

template <class Real>
Real torqueConstant(const FieldProblem& P, int32_t MTYPE, Real TORQUE) {
  const float* prop = P.PROP[MTYPE];
  return TORQUE / (Real(prop[2]) * Real(prop[1]));  // TORQUE / (THETA G)
}

// The header only declares these templates, so a further scalar type needs its own instantiation
// here to link.
template void centroidPair(const FieldProblem&, const float*, ElementWorkOf<float>&,
                           FieldResultsOf<float>&, int);
template void centroidPair(const FieldProblem&, const double*, ElementWorkOf<double>&,
                           FieldResultsOf<double>&, int);
template float elementFlow(const FieldProblem&, const FieldResultsOf<float>&, int);
template double elementFlow(const FieldProblem&, const FieldResultsOf<double>&, int);
template void lineFlows(const FieldProblem&, FieldResultsOf<float>&);
template void lineFlows(const FieldProblem&, FieldResultsOf<double>&);
template float torqueConstant(const FieldProblem&, int32_t, float);
template double torqueConstant(const FieldProblem&, int32_t, double);

// The list alternates node number and value, and is cleared first so that nothing from an earlier
// statement is printed again.
void printNodalValues(const FieldProblem& P, const FieldSystem& S, StatementLists& L) {
  L.values.clear();
  for (int32_t n = 1; n <= P.NUMNP; ++n) {
    L.values.add(n);
    L.values.add(S.RHS[n]);
  }
  recordio::writeFormatted(6, nodalTableFormat(P.NTYPE), L.values.view());
}

void printCentroidResults(const FieldProblem& P, const FieldSystem& S, ElementWork& E,
                          FieldResults& R) {
  recordio::writeFormatted(6, centroidHeading(P.NTYPE));
  // Without this reset the torque of an earlier problem would carry into this one.
  R.TORQUE = 0.0f;
  const char* row = P.NTYPE == 1 ? kOutputTable2TorsionRow : kOutputTable2Row;
  for (int32_t e = 1; e <= P.NUMEL; ++e) {
    centroidPair(P, S.RHS, E, R, e);
    recordio::writeFormatted(6, row, {e, R.VX[e], R.VY[e]});
  }
  // Waits for the whole element loop, since a line may name elements in any order.
  if (P.NQYES > 0) printLineFlows(P, R);
  if (P.NTYPE == 1) {
    // E.MTYPE is what the last centroidPair call left, so this must follow the loop.
    const float constant = torqueConstant(P, E.MTYPE, R.TORQUE);  // material of element NUMEL
    recordio::writeFormatted(6, kOutputTable3Torque, {R.TORQUE, constant});
  }
}

// Rows and totals print from R, whose totals kindLosses later compares with the double ones.
void printLineFlows(const FieldProblem& P, FieldResults& R) {
  lineFlows(P, R);
  recordio::writeFormatted(6, kOutputTable3LineFlow);
  recordio::writeFormatted(6, kLineFlowHeading);
  for (int32_t l = 1; l <= P.NLINE; ++l) {
    for (int k = 1; k <= P.NELINE[l]; ++k)
      recordio::writeFormatted(6, kLineFlowRow, {l, P.LINEEL[l][k], R.FLOW[l][k]});
    recordio::writeFormatted(6, kLineFlowTotal, {l, R.TOTAL[l]});
  }
}

}  // namespace fieldsolve
