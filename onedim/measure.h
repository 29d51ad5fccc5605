// onedim/measure.h - what 32-bit rounding cost umbrik's printed results: each kind of printed
// result of the report against the same result of the double shadow. Exports steadyLoss,
// printedStepLoss, foldLoss and reportRunLoss. The kinds (RunLoss): nodal values (displacements,
// potentials, temperatures, pore pressures) and element results (stresses, velocities) at each
// printed time, and for consolidation the summary of each printed step (its time factor and
// degree of consolidation). Nothing here writes the report.
#pragma once

#include "bandsolve/loss.h"
#include "onedim/tables.h"

namespace onedim {

// steadyLoss - the loss of the nodal values and of the element results of a solved steady pass
// (types 1 and 2; no summary).
RunLoss steadyLoss(const Deck& deck, const System& system);

// printedStepLoss - the loss of a printed step of types 3 and 4: its nodal values, and for
// consolidation its summary, the worse of its time factor and degree (DEGCON of both precisions
// set); no element results.
RunLoss printedStepLoss(const Deck& deck, const System& system, const TimeState& time);

// foldLoss - each kind of run the worse of its loss so far and that of the printed step.
void foldLoss(RunLoss& run, const RunLoss& step);

// reportRunLoss - the warning line of each kind whose loss is at least 0.1%, in the order of the
// kinds in the report (nodal values, element results, summary), each with the hint of its kind;
// true when any kind is above 10% (the run's status is then 2).
bool reportRunLoss(const RunLoss& loss);

}  // namespace onedim
