// fieldsolve/results.h - output tables 1 to 3 of a solved problem: the nodal values, the pair at
// each element centroid, the line flows and the torque. The compute functions write nothing and
// serve the print functions and the tests alike.
#pragma once
#include <cstdint>  // int32_t

#include "fieldsolve/element.h"  // segmentFlow, the flow across an element's segment
#include "fieldsolve/tables.h"

namespace fieldsolve {

// centroidPair - forms the centroid derivatives of element e, stores its pair in R.VX, R.VY
// and, for torsion, adds its share to R.TORQUE. phi is the solved RHS.
// The formulas are templates on the scalar type: float for the report, double for the shadow.
template <class Real>
void centroidPair(const FieldProblem& P, const Real* phi, ElementWorkOf<Real>& E,
                  FieldResultsOf<Real>& R, int e);

// elementFlow - the flow across the segment of element e (middle of side 1-2 to the middle of
// side 3-4) of the pair kept for e.
template <class Real>
Real elementFlow(const FieldProblem& P, const FieldResultsOf<Real>& R, int e);

// lineFlows - R.FLOW and R.TOTAL of lines 1..NLINE from the pairs kept in R: each element's
// flow in the order of its line, the total their sum in that order.
template <class Real>
void lineFlows(const FieldProblem& P, FieldResultsOf<Real>& R);

// torqueConstant - TORQUE divided by THETA times G of material MTYPE.
template <class Real>
Real torqueConstant(const FieldProblem& P, int32_t MTYPE, Real TORQUE);

// printNodalValues - output table 1, one statement through the value list of L.
void printNodalValues(const FieldProblem& P, const FieldSystem& S, StatementLists& L);

// printCentroidResults - output table 2, then the line flows when NQYES is above 0, then the
// torque table of a torsion problem.
void printCentroidResults(const FieldProblem& P, const FieldSystem& S, ElementWork& E,
                          FieldResults& R);

// printLineFlows - lineFlows, then the line flow table from what it kept in R.
void printLineFlows(const FieldProblem& P, FieldResults& R);

}  // namespace fieldsolve
