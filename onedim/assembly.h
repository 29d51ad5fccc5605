// onedim/assembly.h - the global band matrices, the element loop and the solution pass.
// SKBAND and CPBAND are set once by assembleSystem; each solvePass rebuilds WKBAND from them,
// imposes the prescribed values, solves, and leaves the nodal values u in RHS and UPREV.
#pragma once

namespace onedim {

// setUpSystem - zeroes the band tables and RHS; UPREV = the initial values (types 3 and 4).
void setUpSystem();

// assembleSystem - the element loop: every element's matrices and loads into the band tables.
void assembleSystem();

// solvePass - one solution pass (a time step for types 3 and 4): u in RHS and UPREV.
void solvePass();

}  // namespace onedim
