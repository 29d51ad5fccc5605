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
#include "recordio/recordio.h"

namespace onedim {

namespace {

using recordio::writeFormatted;

// outputTolerance - TOLOUT: a step prints the output times that lie within 0.45 DT of it.
float outputTolerance(const Deck& deck) { return deck.DT * 0.45f; }

// matchesOutputTime - true when some output time lies within TOLOUT of TELAPS.
bool matchesOutputTime(const Deck& deck, float TELAPS) {
  const float TOLOUT = outputTolerance(deck);
  for (int i = 1; i <= deck.NTIME; ++i)
    if (std::fabs(TELAPS - deck.TOUT[i]) < TOLOUT) return true;
  return false;
}

// temperatureOutput - output table 1 of the temperature problem for this step.
void temperatureOutput(const Deck& deck, const System& system, TimeState& time) {
  foldLoss(time.LOSS, printedStepLoss(deck, system, time));
  writeFormatted(6, kTemperatureTime, {time.TELAPS});
  writeFormatted(recordio::consoleUnit, kConsoleTime, {time.TELAPS});
  writeFormatted(6, kTemperatureHeading);
  for (int n = 1; n <= deck.NUMNP; ++n) writeFormatted(6, kNodeResultRow, {n, system.RHS[n]});
}

// layerIntegral - the integral over the layer of the values u, linear on each element: the
// trapezoid rule, (u(e) + u(e+1)) / 2 * |ELEN(e)| summed over the elements in order, in Real.
template <class Real, class Value>
Real layerIntegral(const Deck& deck, const Value* u) {
  Real s = 0;
  for (int e = 1; e <= deck.NUMNP - 1; ++e)
    s = s + (Real(u[e]) + Real(u[e + 1])) / Real(2) * std::fabs(Real(deck.ELEN[e]));
  return s;
}

// degreeOfConsolidation - 1 - (integral of the pore pressure u) / (that of the initial values).
template <class Real>
Real degreeOfConsolidation(const Deck& deck, const Real* u, const TimeTerms<Real>& t) {
  return Real(1) - layerIntegral<Real>(deck, u) / t.USUM0;
}

// consolidationOutput - output table 1 of the consolidation problem for this step; true while
// the degree of consolidation stays below 0.98.
bool consolidationOutput(const Deck& deck, const System& system, TimeState& time) {
  time.DEGCON = degreeOfConsolidation<float>(deck, system.RHS, time);
  time.shadow.DEGCON = degreeOfConsolidation(deck, system.shadow.RHS, time.shadow);
  foldLoss(time.LOSS, printedStepLoss(deck, system, time));
  writeFormatted(6, kConsolidationTime, {time.TELAPS, time.TFACT, time.DEGCON});
  writeFormatted(recordio::consoleUnit, kConsoleTime, {time.TELAPS});
  writeFormatted(6, kPorePressureHeading);
  for (int n = 1; n <= deck.NUMNP; ++n) writeFormatted(6, kPorePressureRow, {n, system.RHS[n]});
  return time.DEGCON < 0.98f;
}

}  // namespace

namespace {

// consolidationTerms - CVAVG, HDR, TFCOEF and USUM0 in one precision.
template <class Real>
void consolidationTerms(const Deck& deck, TimeTerms<Real>& t) {
  const int NE = deck.NUMNP - 1;
  Real sum = 0;
  for (int k = 1; k <= NE; ++k) {
    const int m = deck.MTYPE[k];
    sum = sum + Real(deck.K[m]) / (Real(deck.RO_DEN[m]) * Real(deck.C_MV[m]));
  }
  t.CVAVG = sum / static_cast<Real>(NE);
  const Real H = Real(deck.Y[deck.NUMNP]) - Real(deck.Y[1]);
  const bool oneEndDrains = (deck.KODE[1] != 0) != (deck.KODE[deck.NUMNP] != 0);
  t.HDR = oneEndDrains ? H : H / Real(2);
  t.TFCOEF = t.CVAVG / (t.HDR * t.HDR);
  t.USUM0 = layerIntegral<Real>(deck, deck.VINIT);
}

// stepTime - the time of pass k: its share k / STEPS of the total time.
template <class Real>
Real stepTime(const Deck& deck, Real STEPS, long long k) {
  // A total time of zero (or one that underflows against DT) gives no steps: the first
  // step then lies at DT, beyond the total time, and ends the run without results.
  if (STEPS == Real(0)) return static_cast<Real>(k) * Real(deck.DT);
  return static_cast<Real>(k) / STEPS * Real(deck.TTOTAL);
}

}  // namespace

void setUpTime(const Deck& deck, TimeState& time) {
  time.STEPS = deck.TTOTAL / deck.DT;
  time.shadow.STEPS = static_cast<double>(deck.TTOTAL) / static_cast<double>(deck.DT);
  time.ISTEP = 0;
  time.TELAPS = 0.0f;
  time.shadow.TELAPS = 0.0;
}

void consolidationConstants(const Deck& deck, TimeState& time) {
  consolidationTerms<float>(deck, time);
  consolidationTerms(deck, time.shadow);
}

namespace {

// printedAtSomeStep - a pass within the total time matches T as reportStep tests it; only the
// passes next to T / DT can.
bool printedAtSomeStep(const Deck& deck, const TimeState& time, float T) {
  const float TOLOUT = outputTolerance(deck);
  if (!(T < deck.TTOTAL + TOLOUT)) return false;  // beyond every printed pass (or not a number)
  const double q = static_cast<double>(T) / deck.DT;  // T in steps
  if (q > 1.0e15) return true;  // too many steps to tell one from the next: take it as printed
  if (!(q > -1.0)) return false;  // before the first pass (or not a number): no pass is near
  const long long near = static_cast<long long>(q + 0.5);
  for (long long k = std::max(1LL, near - 1); k <= near + 1; ++k) {
    const float TELAPS = stepTime(deck, time.STEPS, k);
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
  time.TELAPS = stepTime(deck, time.STEPS, time.ISTEP);
  time.shadow.TELAPS = stepTime(deck, time.shadow.STEPS, time.ISTEP);
  if (deck.NTYPE != 4) return;
  time.TFACT = time.TFCOEF * time.TELAPS;
  time.shadow.TFACT = time.shadow.TFCOEF * time.shadow.TELAPS;
}

bool reportStep(const Deck& deck, const System& system, TimeState& time) {
  const bool temperature = deck.NTYPE == 3;
  time.PRINTED = false;
  // The first step is told by its count, not by TELAPS <= DT: with a DT such as 0.1 the time
  // ISTEP / STEPS x TTOTAL of the first step can come out a rounding above DT.
  if (time.ISTEP == 1) writeOutputTitle(temperature ? kTemperatureTitle : kConsolidationTitle);
  if (time.TELAPS > deck.TTOTAL) return false;  // this step is solved but not printed
  if (!matchesOutputTime(deck, time.TELAPS)) return true;
  time.PRINTED = true;
  if (!temperature) return consolidationOutput(deck, system, time);
  temperatureOutput(deck, system, time);
  return true;
}

}  // namespace onedim
