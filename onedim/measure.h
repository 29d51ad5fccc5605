// onedim/measure.h - what 32-bit rounding cost umbrik's printed results: each kind of printed
// result of the report against the same result of the double shadow. Exports steadyLoss,
// printedStepLoss and reportRunLoss. The kinds: nodal values (displacements, potentials,
// temperatures, pore pressures) and element results (stresses, velocities) at each printed
// time, and for consolidation the time factor and the degree of consolidation of each printed
// step. Nothing here writes the report.
#pragma once

#include "bandsolve/loss.h"
#include "onedim/tables.h"

namespace onedim {

// steadyLoss - the worse of the nodal values' and the element results' loss of a solved steady
// pass (types 1 and 2).
bandsolve::ResultLoss steadyLoss(const Deck& deck, const System& system);

// printedStepLoss - the worst loss of a printed step of types 3 and 4: its nodal values, and for
// consolidation its time factor and degree (DEGCON of both precisions set).
bandsolve::ResultLoss printedStepLoss(const Deck& deck, const System& system, const TimeState& time);

// reportRunLoss - the warning line of the run's worst loss, with a hint for its kind, when it is
// at least 0.1%; true when it is above 10% (the run's status is then 2).
bool reportRunLoss(const bandsolve::ResultLoss& worst);

}  // namespace onedim
