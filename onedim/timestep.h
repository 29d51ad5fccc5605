// onedim/timestep.h - the fully implicit time stepping of temperature and consolidation.
// Each step is one solution pass with (conductance + capacity) u(new) = capacity u(old) +
// loads; its results are printed when an output time lies within 0.45 steps of it.
#pragma once

namespace onedim {

// setUpTime - STEPS = TTOTAL / DT, no pass made yet.
void setUpTime();

// timeOfPass - the time of the pass ISTEP (and its time factor for consolidation).
void timeOfPass();

// addCapacityTerms - RHS += capacity times the previous values, for every free node.
void addCapacityTerms();

// advanceTime - one time step and its output; false when the run is to end with the job end.
bool advanceTime();

}  // namespace onedim
