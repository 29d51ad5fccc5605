// onedim/results.h - output table 1 of the steady problem types.
// Exports writeSteadyResults, which reads the solved system and writes only the report and
// the console.
#pragma once

#include "onedim/tables.h"

namespace onedim {

// writeSteadyResults - nodal values and element stresses (type 1) or velocities (type 2).
void writeSteadyResults(const Deck& deck, const System& system);

}  // namespace onedim
