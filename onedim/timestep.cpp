// onedim/timestep.cpp - time of each pass, capacity right-hand side, and the output tables of
// the temperature and consolidation problems with the end of the stepping: past the total
// time, or (consolidation) once a printed degree of consolidation reaches 0.98.
#include "onedim/timestep.h"

#include <algorithm>  // std::max, std::min
#include <cmath>      // std::fabs

#include "bandsolve/band.h"
#include "onedim/assembly.h"
#include "onedim/formats.h"
#include "onedim/tables.h"
#include "recordio/recordio.h"

namespace onedim {

namespace {

using recordio::writeFormatted;

// firstStepHeadings - the output heading and the table title (also on the console), at the
// first step. The first step is told by its count, not by TELAPS <= DT: with a DT such as 0.1
// the time ISTEP / STEPS x TTOTAL of the first step can come out a rounding above DT.
void firstStepHeadings(const char* title) {
  writeFormatted(6, kOutputHeading);
  writeFormatted(6, title);
  writeFormatted(recordio::consoleUnit, title);
}

// matchesOutputTime - true when some output time lies within TOLOUT of TELAPS.
bool matchesOutputTime(float TOLOUT) {
  for (int i = 1; i <= NTIME; ++i)
    if (std::fabs(TELAPS - TOUT[i]) < TOLOUT) return true;
  return false;
}

// temperatureOutput - output table 1 of the temperature problem for this step.
void temperatureOutput() {
  writeFormatted(6, kTemperatureTime, {TELAPS});
  writeFormatted(recordio::consoleUnit, kConsoleTime, {TELAPS});
  writeFormatted(6, kTemperatureHeading);
  for (int n = 1; n <= NUMNP; ++n) writeFormatted(6, kNodeResultRow, {n, RHS[n]});
}

// consolidationOutput - output table 1 of the consolidation problem for this step; true while
// the degree of consolidation stays below 0.98.
bool consolidationOutput() {
  float R = 0.0f;
  for (int n = 1; n <= NUMNP; ++n) R = R + RHS[n] / USUM0;  // each quotient on its own
  DEGCON = 1.0f - R;
  writeFormatted(6, kConsolidationTime, {TELAPS, TFACT, DEGCON});
  writeFormatted(recordio::consoleUnit, kConsoleTime, {TELAPS});
  writeFormatted(6, kPorePressureHeading);
  for (int n = 1; n <= NUMNP; ++n) writeFormatted(6, kPorePressureRow, {n, RHS[n]});
  return DEGCON < 0.98f;
}

}  // namespace

void setUpTime() {
  STEPS = TTOTAL / DT;
  ISTEP = 0;
  TELAPS = 0.0f;
}

void timeOfPass() {
  // A total time of zero (or one that underflows against DT) gives no steps: the first
  // step then lies at DT, beyond the total time, and ends the run without results.
  if (STEPS == 0.0f) TELAPS = static_cast<float>(ISTEP) * DT;
  else TELAPS = static_cast<float>(ISTEP) / STEPS * TTOTAL;
  if (NTYPE == 4) TFACT = TFCOEF * TELAPS;
}

void addCapacityTerms() {
  const bandsolve::BandMatrix CP{CPBAND, MAXNP, MAXBW};
  for (int i = 1; i <= NUMNP; ++i) {
    float s = 0.0f;
    const int first = std::max(1, i - MBAND + 1);  // (a) the rows above whose band reaches i
    for (int c = first; c <= i - 1; ++c) s = s + CP.at(c, i - c + 1) * UPREV[c];
    const int last = std::min(MBAND, NUMNP - i + 1);  // (b) row i itself, inside the system
    for (int b = 1; b <= last; ++b) s = s + CP.at(i, b) * UPREV[i + b - 1];
    if (KODE[i] != 0) s = 0.0f;
    RHS[i] += s;
  }
}

bool advanceTime() {
  solvePass();
  const bool temperature = NTYPE == 3;
  const float TOLOUT = DT * 0.45f;
  if (ISTEP == 1) firstStepHeadings(temperature ? kTemperatureTitle : kConsolidationTitle);
  if (TELAPS > TTOTAL) return false;  // this step is solved but not printed
  if (!matchesOutputTime(TOLOUT)) return true;
  if (!temperature) return consolidationOutput();
  temperatureOutput();
  return true;
}

}  // namespace onedim
