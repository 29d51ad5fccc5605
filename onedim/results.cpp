// onedim/results.cpp - the report of a stress-deformation or flow solution: the nodal values
// in RHS, then per element (u(e+1) - u(e)) * K / ELEN(e), negated for a flow velocity.
// Exports writeOutputTitle and writeSteadyResults.
#include "onedim/results.h"

#include "onedim/formats.h"
#include "recordio/recordio.h"

namespace onedim {

namespace {

using recordio::writeFormatted;

// gradientTimesK - (u(e+1) - u(e)) * K / ELEN(e), in that order.
float gradientTimesK(const Deck& deck, const System& system, int e) {
  return (system.RHS[e + 1] - system.RHS[e]) * deck.K[deck.MTYPE[e]] / deck.ELEN[e];
}

}  // namespace

void writeOutputTitle(const char* title) {
  writeFormatted(6, kOutputHeading);
  writeFormatted(6, title);
  writeFormatted(recordio::consoleUnit, title);
}

void writeSteadyResults(const Deck& deck, const System& system) {
  const bool flow = deck.NTYPE == 2;
  writeOutputTitle(flow ? kFlowTitle : kStressTitle);
  writeFormatted(6, flow ? kPotentialHeading : kDisplacementHeading);
  for (int i = 1; i <= deck.NUMNP; ++i) writeFormatted(6, kNodeResultRow, {i, system.RHS[i]});
  writeFormatted(6, flow ? kVelocityHeading : kStressHeading);
  for (int e = 1; e <= deck.NUMNP - 1; ++e) {
    const float g = gradientTimesK(deck, system, e);  // the stress, or minus the flow velocity
    writeFormatted(6, kElementResultRow, {e, flow ? -g : g});
  }
}

}  // namespace onedim
