// onedim/results.h - output table 1 of the steady problem types, and the title it shares with
// the time-dependent ones. Exports elementResult (for the report and its shadow),
// writeOutputTitle and writeSteadyResults, which reads the solved system; both writers write only
// the report and the console.
#pragma once

#include "onedim/tables.h"

namespace onedim {

// elementResult - the result of element e from the nodal values u (1-based): the stress
// (u(e+1) - u(e)) * K / ELEN(e) in that order, negated for a flow velocity (type 2); float for
// the report, double for its shadow.
template <class Real>
Real elementResult(const Deck& deck, const Real* u, int e);

// writeOutputTitle - the output heading and the title of output table 1, the title also on the
// console: the start of the results of every problem type.
void writeOutputTitle(const char* title);

// writeSteadyResults - nodal values and element stresses (type 1) or velocities (type 2).
void writeSteadyResults(const Deck& deck, const System& system);

}  // namespace onedim
