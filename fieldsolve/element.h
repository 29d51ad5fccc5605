// fieldsolve/element.h - the four-node quadrilateral of Tessan and the band width of a mesh.
// elementMatrix forms an element's matrix and load by 2 x 2 Gauss integration (assembly);
// centroidDerivatives its derivatives at the centroid and torsion area weights (results).
// Both set C0 and the current material in ElementWork, and neither writes a record. Each is one
// formula on the scalar type: float for the report, double for the shadow of the run (the deck's
// 32-bit values widened); the float instantiation keeps every operation of the 32-bit program.
#pragma once
#include <cstdint>  // int32_t

#include "fieldsolve/tables.h"

namespace fieldsolve {

// elementMatrix - sets C0 of element n of P and, when C0 is positive, ESM and EF (zero
// otherwise); expects a material number of n within PROP and corner nodes within 1..NUMNP.
template <class Real>
void elementMatrix(const FieldProblem& P, ElementWorkOf<Real>& E, int n);

// centroidDerivatives - sets C0 of element n of P, BX and BY at its centroid and, for torsion,
// the area weights W; expects C0 positive, as the assembly of the element has found it.
template <class Real>
void centroidDerivatives(const FieldProblem& P, ElementWorkOf<Real>& E, int n);

// bandWidth - one plus the largest difference of two corner nodes of one element, over elements
// 1..NUMEL.
int32_t bandWidth(const FieldProblem& P);

// computeBandWidth - sets MBAND, writes the band width line and, above MAXBW, the message;
// true when the problem can go on (MBAND at most MAXBW).
bool computeBandWidth(const FieldProblem& P, FieldSystem& S);

}  // namespace fieldsolve
