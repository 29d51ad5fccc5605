// fieldsolve/element.h - the four-node quadrilateral of Tessan and the band width of a mesh.
// elementMatrix forms one element in the phase set in ElementWork: its matrix and load by 2 x 2
// Gauss integration (assembly), or its centroid derivatives and torsion area weights (results).
// It always sets C0 and the current material, and never writes a record.
#pragma once
#include <cstdint>  // int32_t

#include "fieldsolve/tables.h"

namespace fieldsolve {

// elementMatrix - forms element n of P in the phase E.phase; expects a material number of n
// within PROP (the caller skips the others) and corner nodes within 1..NUMNP.
void elementMatrix(const FieldProblem& P, ElementWork& E, int n);

// bandWidth - one plus the largest difference of two corner nodes of one element, over elements
// 1..NUMEL.
int32_t bandWidth(const FieldProblem& P);

// computeBandWidth - sets MBAND, writes the band width line and, above MAXBW, the message;
// true when the problem can go on (MBAND at most MAXBW).
bool computeBandWidth(const FieldProblem& P, FieldSystem& S);

}  // namespace fieldsolve
