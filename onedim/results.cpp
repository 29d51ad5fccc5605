// onedim/results.cpp - the report of a stress-deformation or flow solution: the nodal values
// in RHS, then per element (u(e+1) - u(e)) * K / ELEN(e), negated for a flow velocity.
#include "onedim/results.h"

#include "onedim/formats.h"
#include "onedim/tables.h"
#include "recordio/recordio.h"

namespace onedim {

namespace {

using recordio::writeFormatted;

// gradientTimesK - (u(e+1) - u(e)) * K / ELEN(e), in that order.
float gradientTimesK(int e) { return (RHS[e + 1] - RHS[e]) * K[MTYPE[e]] / ELEN[e]; }

}  // namespace

void writeSteadyResults() {
  const bool flow = NTYPE == 2;
  const char* title = flow ? kFlowTitle : kStressTitle;
  writeFormatted(6, kOutputHeading);
  writeFormatted(6, title);
  writeFormatted(recordio::consoleUnit, title);
  writeFormatted(6, flow ? kPotentialHeading : kDisplacementHeading);
  for (int i = 1; i <= NUMNP; ++i) writeFormatted(6, kNodeResultRow, {i, RHS[i]});
  writeFormatted(6, flow ? kVelocityHeading : kStressHeading);
  for (int e = 1; e <= NUMNP - 1; ++e) {
    const float g = gradientTimesK(e);  // the stress, or the negative of the flow velocity
    writeFormatted(6, kElementResultRow, {e, flow ? -g : g});
  }
}

}  // namespace onedim
