// onedim/timestep.h - the fully implicit time stepping of temperature and consolidation.
// Exports setUpTime, consolidationConstants, beginStep and reportStep; the driver solves each
// step between beginStep and reportStep with (conductance + capacity) u(new) = capacity u(old)
// + loads. A step's results are printed when an output time lies within 0.45 steps of it; none
// of these stages writes the system.
#pragma once

#include "onedim/tables.h"

namespace onedim {

// setUpTime - STEPS = TTOTAL / DT, no pass made yet.
void setUpTime(const Deck& deck, TimeState& time);

// consolidationConstants - CVAVG, HDR, TFCOEF and USUM0 of a consolidation problem. The pore
// pressure drains at an end node where it is prescribed (KODE not 0): with one draining end the
// drainage path HDR is the whole layer, with two (or none) half of it.
void consolidationConstants(const Deck& deck, TimeState& time);

// warnUnmatchedOutputTimes - a warning on standard error for each output time that no step
// will print: none of the step times within 0.45 DT of it lies within the total time.
void warnUnmatchedOutputTimes(const Deck& deck, const TimeState& time);

// beginStep - counts the next pass and sets its time (and its time factor for consolidation).
void beginStep(const Deck& deck, TimeState& time);

// reportStep - the headings at the first step and the output of a solved step (PRINTED says
// whether it had any); false when the run is to end with the job end.
bool reportStep(const Deck& deck, const System& system, TimeState& time);

}  // namespace onedim
