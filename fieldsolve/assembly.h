// fieldsolve/assembly.h - the banded system of one problem: clearing, assembly of the elements,
// the prescribed values and the band solution. Each works on rows 1..NUMNP and columns 1..MBAND
// of BAND only; none ends the run.
#pragma once
#include <cstdint>  // int32_t

#include "fieldsolve/tables.h"

namespace fieldsolve {

// clearSystem - zeroes rows 1..NUMNP, columns 1..MBAND of BAND and RHS 1..NUMNP.
void clearSystem(const FieldProblem& P, FieldSystem& S);

// assembleSystem - adds every element into BAND and RHS, in element order; the deck has given
// each a material within the table and corners within 1..NUMNP. False at the first element of
// non-positive area, after its message and the node list: the caller ends the run.
bool assembleSystem(const FieldProblem& P, FieldSystem& S, ElementWork& E);

// imposeNodalValue - fixes the value of node at V: its couplings move to RHS and are zeroed.
void imposeNodalValue(const FieldProblem& P, FieldSystem& S, int32_t node, float V);

// solveBand - factorises BAND and turns RHS into the nodal values.
void solveBand(const FieldProblem& P, FieldSystem& S);

}  // namespace fieldsolve
