// stress/assembly.h - the global system AK q = R: assembly of the element stiffnesses into the
// band, the load vector, the prescribed displacements and the two phases of the band solution.
#pragma once

#include "bandsolve/band.h"

namespace korvel {

// bandMatrix - the view of AK that the band solver works on: MAXEQ rows, MAXBW columns.
bandsolve::BandMatrix bandMatrix();

// assembleSystem - zeroes AK, adds every element's QK (all eight rows and columns, so the
// repeated corner of a triangle merges into its third node), forms R, imposes every prescribed
// displacement and traces AK and R.
void assembleSystem();

// formLoadVector - zeroes R, adds body force, nodal loads and surface loads; traces R.
void formLoadVector();

// imposeDisplacement - equation n of AK q = R states q(n) = V.
void imposeDisplacement(float V, int n);

// solveBand - phase 2: reduction and back-substitution of R with the factorised band; any
// other phase: factorisation of the band.
void solveBand(int phase, float* ak, float* r, int neq, int iband, int rows, int columns);

}  // namespace korvel
