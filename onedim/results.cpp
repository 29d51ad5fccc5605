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

// writeNodeValues - one row per node: n and u(n).
void writeNodeValues() {
  for (int i = 1; i <= NUMNP; ++i) writeFormatted(6, kNodeResultRow, {i, RHS[i]});
}

}  // namespace

void writeSteadyResults() {
  writeFormatted(6, kOutputHeading);
  if (NTYPE == 2) {
    writeFormatted(6, kFlowTitle);
    writeFormatted(recordio::consoleUnit, kFlowTitle);
    writeFormatted(6, kPotentialHeading);
    writeNodeValues();
    writeFormatted(6, kVelocityHeading);
    for (int e = 1; e <= NUMNP - 1; ++e) writeFormatted(6, kElementResultRow, {e, -gradientTimesK(e)});
  } else {
    writeFormatted(6, kStressTitle);
    writeFormatted(recordio::consoleUnit, kStressTitle);
    writeFormatted(6, kDisplacementHeading);
    writeNodeValues();
    writeFormatted(6, kStressHeading);
    for (int e = 1; e <= NUMNP - 1; ++e) writeFormatted(6, kElementResultRow, {e, gradientTimesK(e)});
  }
}

}  // namespace onedim
