// fieldsolve/assembly.h - the banded system of one problem: clearing, assembly of the elements,
// the prescribed values and the band solution. Each works on rows 1..NUMNP and columns 1..MBAND
// of BAND only; none ends the run.
#pragma once
#include <cstdint>  // int32_t

#include "fieldsolve/tables.h"

namespace fieldsolve {

// Each stage works on the 32-bit system and on its double shadow alike (FieldSystem::D).

// kFieldSingular - a pivot p of the double elimination of node i fails when |p| <= kFieldSingular
// |d|, d the diagonal of equation i after the prescribed values. A field with nothing prescribed
// leaves rounding there, up to 7.6e-9 of d where a material a million times as conductive lies
// between node i and the rest of the mesh (the rounding of its large entries reaches the last
// pivots); the smallest pivot of a regular mesh the tables admit is 1.4e-6 of d (a wall ten
// million times as conductive). 2^-24 (6.0e-8) stands a factor of 8 above the first and 24
// below the second (docs/tessan.md, The singular test).
constexpr double kFieldSingular = 0x1p-24;

// clearSystem - zeroes rows 1..NUMNP, columns 1..MBAND of BAND and RHS 1..NUMNP.
void clearSystem(const FieldProblem& P, FieldSystem& S);

// assembleSystem - adds every element into BAND and RHS, in element order; the deck has given
// each a material within the table and corners within 1..NUMNP. The shadow takes each element
// formed again in double. False at the first element of non-positive area (as the 32-bit C0
// finds it), after its message and the node list: the caller ends the run.
bool assembleSystem(const FieldProblem& P, FieldSystem& S, ElementWork& E);

// imposeNodalValue - fixes the value of node at V: its couplings move to RHS and are zeroed.
void imposeNodalValue(const FieldProblem& P, FieldSystem& S, int32_t node, float V);

// solveBand - the singular test, then the two solutions. The double elimination of the shadow
// tests every pivot against its assembled diagonal (kFieldSingular): a failing
// pivot writes its node to the report and the console and returns false, as does a problem with
// nothing prescribed (NBC 0), at node NUMNP if no pivot fails before. A regular system is
// then factorised in 32 bits without a test (an exactly zero pivot divides, and the trap reports
// it), and RHS becomes the nodal values, D.RHS their double shadow.
bool solveBand(const FieldProblem& P, FieldSystem& S);

}  // namespace fieldsolve
