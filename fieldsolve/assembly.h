// fieldsolve/assembly.h - the banded system of one problem: clearing, assembly of the elements,
// the prescribed values and the band solution.
#pragma once
#include <cstdint>  // int32_t

#include "fieldsolve/tables.h"

namespace fieldsolve {

// clearSystem - zeroes rows 1..NUMNP, columns 1..MBAND of BAND and RHS 1..NUMNP.
void clearSystem(const FieldProblem& P, FieldSystem& S);

// assembleSystem - adds every element with a valid material into BAND and RHS, in element order;
// returns the number of elements skipped for a material number below 1 (or beyond the material
// table). A non-positive element area writes the message and the node list and stops the run.
int32_t assembleSystem(const FieldProblem& P, FieldSystem& S, ElementWork& E);

// imposeNodalValue - fixes the value of node at V: its couplings move to RHS and are zeroed.
void imposeNodalValue(const FieldProblem& P, FieldSystem& S, int32_t node, float V);

// solveBand - factorises BAND and turns RHS into the nodal values.
void solveBand(const FieldProblem& P, FieldSystem& S);

}  // namespace fieldsolve
