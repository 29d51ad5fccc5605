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

// consolidationConstants - CVAVG, HALFH, TFCOEF and USUM0 of a consolidation problem.
void consolidationConstants(const Deck& deck, TimeState& time);

// beginStep - counts the next pass and sets its time (and its time factor for consolidation).
void beginStep(const Deck& deck, TimeState& time);

// reportStep - the headings at the first step and the output of a solved step; false when the
// run is to end with the job end.
bool reportStep(const Deck& deck, const System& system, TimeState& time);

}  // namespace onedim
