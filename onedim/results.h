// onedim/results.h - output table 1 of the steady problem types, and the title it shares with
// the time-dependent ones. Exports writeOutputTitle and writeSteadyResults, which reads the
// solved system; both write only the report and the console.
#pragma once

#include "onedim/tables.h"

namespace onedim {

// writeOutputTitle - the output heading and the title of output table 1, the title also on the
// console: the start of the results of every problem type.
void writeOutputTitle(const char* title);

// writeSteadyResults - nodal values and element stresses (type 1) or velocities (type 2).
void writeSteadyResults(const Deck& deck, const System& system);

}  // namespace onedim
