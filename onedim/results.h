// onedim/results.h - output table 1 of the steady problem types.
#pragma once

namespace onedim {

// writeSteadyResults - nodal values and element stresses (type 1) or velocities (type 2).
void writeSteadyResults();

}  // namespace onedim
