// onedim/assembly.h - the global band matrices, the element loop and the solution passes.
// Exports setUpSystem, assembleSystem, solveSteady and solveTimeStep. Each stage works on the
// report's 32-bit tables and on their double shadow alike: SKBAND and CPBAND are set once by
// assembleSystem; each pass rebuilds WKBAND from them, imposes the prescribed values, solves,
// and leaves the nodal values u in RHS and UPREV (the shadow's in shadow.RHS and shadow.UPREV).
// No pass writes the deck.
#pragma once

#include "onedim/tables.h"

namespace onedim {

// setUpSystem - zeroes the band tables and RHS; UPREV = the initial values (types 3 and 4).
void setUpSystem(const Deck& deck, System& system);

// assembleSystem - the element loop: every element's matrices and loads into the band tables.
void assembleSystem(const Deck& deck, System& system);

// solveSteady and solveTimeStep return false when the system is singular: the shadow's double
// elimination met a pivot that rounding cannot tell from zero, and the message is written.
// solveSteady - the one solution pass of types 1 and 2: u in RHS and UPREV.
bool solveSteady(const Deck& deck, System& system);

// solveTimeStep - one time step of types 3 and 4: the nodal loads and the capacity times the
// previous values on the right-hand side; u in RHS and UPREV.
bool solveTimeStep(const Deck& deck, System& system);

}  // namespace onedim
