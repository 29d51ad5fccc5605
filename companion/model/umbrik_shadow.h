// companion/model/umbrik_shadow.h - what femtool keeps of umbrik's double shadow: the double system of
// the steady types as the program assembles it (for the reactions), and at every kept result set
// the shadow's nodal values (the steady pass, or the double time stepping at a printed step),
// the steady element results in double and the program's measured loss. Every number comes from
// umbrik's own formulas instantiated for double (onedim/elements.h, onedim/results.h).
#pragma once
#include "companion/model/model.h"
#include "onedim/tables.h"

namespace femtool {

// umbrikSystem - the steady types' system in double after assembleSystem: the shadow's stiffness
// and element loads, the loads of the free nodes added as the solution pass adds them, and the
// prescribed values.
LinearSystem umbrikSystem(const onedim::Deck& deck, const onedim::System& system);

// keepUmbrikSteady - after the steady pass: the double nodal values and element results into
// r.shadow, with the program's loss of each of the two kinds as it measured them.
void keepUmbrikSteady(const onedim::Deck& deck, const onedim::System& system, const onedim::RunLoss& loss,
                      ResultSet& r);

// keepUmbrikStep - after a printed time step: the double nodal values into r.shadow, with the
// program's loss of each kind the step prints (the nodal values; the consolidation summary).
void keepUmbrikStep(const onedim::Deck& deck, const onedim::System& system, const onedim::TimeState& time,
                    ResultSet& r);

// umbrikElementResults - the report's element results (stress or velocity) from the 32-bit
// nodal values, by the program's formula.
Field umbrikElementResults(const onedim::Deck& deck, const onedim::System& system);

}  // namespace femtool
