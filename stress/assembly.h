// stress/assembly.h - the global system AK q = R: assembly of the element stiffnesses into the
// band, the load vector, the prescribed displacements and the two phases of the band solution.
#pragma once

#include <string_view>  // std::string_view

namespace korvel {

// assembleSystem - zeroes AK, adds every element's QK (all eight rows and columns, so the
// repeated corner of a triangle merges into its third node), forms R, imposes every prescribed
// displacement and traces AK and R.
void assembleSystem();

// formLoadVector - zeroes R, adds body force, nodal loads and surface loads; traces R.
void formLoadVector();

// imposeDisplacement - equation n of AK q = R states q(n) = V.
void imposeDisplacement(float V, int n);

// traceVector - R on the trace, two records per node: k and R(2k-1) with the format fx, k and
// R(2k) with fy; then the list-directed text end.
void traceVector(std::string_view fx, std::string_view fy, std::string_view end);

// solveBand - phase 2: reduction and back-substitution of R with the factorised band; any
// other phase: factorisation of the band.
void solveBand(int phase, float* ak, float* r, int neq, int iband, int rows, int columns);

}  // namespace korvel
