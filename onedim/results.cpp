// onedim/results.cpp - the report of a stress-deformation or flow solution: the nodal values
// in RHS, then per element (u(e+1) - u(e)) * K / ELEN(e), negated for a flow velocity.
// Exports elementResult (for float and double), writeOutputTitle and writeSteadyResults.
#include "onedim/results.h"

#include "onedim/formats.h"
#include "recordio/recordio.h"

namespace onedim {

namespace {

using recordio::writeFormatted;

}  // namespace

template <class Real>
Real elementResult(const Deck& deck, const Real* u, int e) {
  const Real g = (u[e + 1] - u[e]) * Real(deck.K[deck.MTYPE[e]]) / Real(deck.ELEN[e]);
  return deck.NTYPE == 2 ? -g : g;  // the stress, or the flow velocity
}

template float elementResult<float>(const Deck&, const float*, int);
template double elementResult<double>(const Deck&, const double*, int);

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
  for (int e = 1; e <= deck.NUMNP - 1; ++e)
    writeFormatted(6, kElementResultRow, {e, elementResult(deck, system.RHS, e)});
}

}  // namespace onedim
