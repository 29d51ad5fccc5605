// onedim/timestep.cpp - the time of each pass, the consolidation constants, and the output
// tables of the temperature and consolidation problems with the end of the stepping: past the
// total time, or (consolidation) once a printed degree of consolidation reaches 0.98.
// Exports the stages of timestep.h; none of them writes the system.
#include "onedim/timestep.h"

#include <algorithm>  // std::max
#include <charconv>   // std::to_chars
#include <cmath>      // std::fabs
#include <string>     // std::string

#include "onedim/formats.h"
#include "onedim/measure.h"
#include "onedim/results.h"
#include "onedim/time_terms.h"
#include "recordio/recordio.h"

namespace onedim {

namespace {

using recordio::writeFormatted;

// temperatureOutput - output table 1 of the temperature problem for this step.
void temperatureOutput(const Deck& deck, const System& system, TimeState& time) {
  foldLoss(time.LOSS, printedStepLoss(deck, system, time));
  writeFormatted(6, kTemperatureTime, {time.TELAPS});
  writeFormatted(recordio::consoleUnit, kConsoleTime, {time.TELAPS});
  writeFormatted(6, kTemperatureHeading);
  for (int n = 1; n <= deck.NUMNP; ++n) writeFormatted(6, kNodeResultRow, {n, system.RHS[n]});
}

// consolidationOutput - output table 1 of the consolidation problem for this step; true while
// the degree of consolidation stays below 0.98.
bool consolidationOutput(const Deck& deck, const System& system, TimeState& time) {
  const Layer layer = layerOf(deck);
  time.DEGCON = degreeOfConsolidation<float>(layer, system.RHS, time);
  time.shadow.DEGCON = degreeOfConsolidation(layer, system.shadow.RHS, time.shadow);
  foldLoss(time.LOSS, printedStepLoss(deck, system, time));
  writeFormatted(6, kConsolidationTime, {time.TELAPS, time.TFACT, time.DEGCON});
  writeFormatted(recordio::consoleUnit, kConsoleTime, {time.TELAPS});
  writeFormatted(6, kPorePressureHeading);
  for (int n = 1; n <= deck.NUMNP; ++n) writeFormatted(6, kPorePressureRow, {n, system.RHS[n]});
  return stillConsolidating(time.DEGCON);
}

}  // namespace

void setUpTime(const Deck& deck, TimeState& time) {
  time.STEPS = stepCount<float>(deck.DT, deck.TTOTAL);
  time.shadow.STEPS = stepCount<double>(deck.DT, deck.TTOTAL);
  time.ISTEP = 0;
  time.TELAPS = 0.0f;
  time.shadow.TELAPS = 0.0;
}

void consolidationConstants(const Deck& deck, TimeState& time) {
  const Layer layer = layerOf(deck);
  consolidationTerms<float>(layer, time);
  consolidationTerms(layer, time.shadow);
}

namespace {

// printedAtSomeStep - a pass within the total time matches T as reportStep tests it; only the
// passes next to T / DT can.
bool printedAtSomeStep(const Deck& deck, const TimeState& time, float T) {
  const float TOLOUT = outputTolerance(deck.DT);
  if (!(T < deck.TTOTAL + TOLOUT)) return false;  // beyond every printed pass (or not a number)
  const double q = static_cast<double>(T) / deck.DT;  // T in steps
  if (q > 1.0e15) return true;  // too many steps to tell one from the next: take it as printed
  if (!(q > -1.0)) return false;  // before the first pass (or not a number): no pass is near
  const long long near = static_cast<long long>(q + 0.5);
  for (long long k = std::max(1LL, near - 1); k <= near + 1; ++k) {
    const float TELAPS = stepTime(deck.DT, deck.TTOTAL, time.STEPS, k);
    if (TELAPS <= deck.TTOTAL && std::fabs(TELAPS - T) < TOLOUT) return true;
  }
  return false;
}

}  // namespace

void warnUnmatchedOutputTimes(const Deck& deck, const TimeState& time) {
  for (int i = 1; i <= deck.NTIME; ++i) {
    if (printedAtSomeStep(deck, time, deck.TOUT[i])) continue;
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, deck.TOUT[i]).ptr;
    recordio::writeWarning("umbrik", "output time " + std::string(digits, end) +
                                         " matches no time step (steps lie at multiples of DT "
                                         "up to the total time): it is never printed");
  }
}

void beginStep(const Deck& deck, TimeState& time) {
  ++time.ISTEP;
  time.TELAPS = stepTime(deck.DT, deck.TTOTAL, time.STEPS, time.ISTEP);
  time.shadow.TELAPS = stepTime(deck.DT, deck.TTOTAL, time.shadow.STEPS, time.ISTEP);
  if (deck.NTYPE != 4) return;
  time.TFACT = timeFactor<float>(time, time.TELAPS);
  time.shadow.TFACT = timeFactor(time.shadow, time.shadow.TELAPS);
}

bool reportStep(const Deck& deck, const System& system, TimeState& time) {
  const bool temperature = deck.NTYPE == 3;
  time.PRINTED = false;
  // The first step is told by its count, not by TELAPS <= DT: with a DT such as 0.1 the time
  // ISTEP / STEPS x TTOTAL of the first step can come out a rounding above DT.
  if (time.ISTEP == 1) writeOutputTitle(temperature ? kTemperatureTitle : kConsolidationTitle);
  if (time.TELAPS > deck.TTOTAL) return false;  // this step is solved but not printed
  if (!matchesOutputTime(deck.TOUT, deck.NTIME, deck.DT, time.TELAPS)) return true;
  time.PRINTED = true;
  if (!temperature) return consolidationOutput(deck, system, time);
  temperatureOutput(deck, system, time);
  return true;
}

}  // namespace onedim
