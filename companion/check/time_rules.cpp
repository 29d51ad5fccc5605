// companion/check/time_rules.cpp - output times of a transient umbrik deck that no step prints: the
// steps fall at i / STEPS x TTOTAL (32-bit reals) and print the first output time within
// 0.45 DT; steps past TTOTAL are not printed.
#include <cmath>   // std::fabs
#include <cstdio>  // std::snprintf
#include <string>  // std::to_string

#include "companion/check/mesh_rules.h"
#include "onedim/tables.h"  // MAXSTEPS

namespace femtool {

namespace {

std::string shortNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", v);
  return text;
}

}  // namespace

void checkOutputTimes(const Model& m, Findings& out) {
  if (m.program != Program::Umbrik || m.NTYPE < 3) return;
  float DT = float(m.DT), TTOTAL = float(m.TTOTAL);
  if (!(DT > 0)) {
    addFinding(out, m.timesLine - 1, Severity::Error, "time-step", "the time increment is not positive; "
               "the run stops with a division by zero", "give a positive DT");
    return;
  }
  if (static_cast<double>(TTOTAL) / DT > onedim::MAXSTEPS) {
    addFinding(out, m.timesLine - 1, Severity::Error, "time-steps", "TTOTAL / DT = " +
               shortNumber(static_cast<double>(TTOTAL) / DT) + " time steps, more than the " +
               shortNumber(onedim::MAXSTEPS) + " the program takes", "raise DT or lower TTOTAL");
    return;
  }
  float STEPS = TTOTAL / DT, TOLOUT = DT * 0.45f;
  std::vector<bool> printed(m.outputTimes.size(), false);
  for (int i = 1; i < 1000000; ++i) {
    float TELAPS = float(i) / STEPS * TTOTAL;
    if (TELAPS > TTOTAL) break;
    for (size_t k = 0; k < m.outputTimes.size(); ++k)
      if (std::fabs(TELAPS - float(m.outputTimes[k])) < TOLOUT) { printed[k] = true; break; }
  }
  for (size_t k = 0; k < printed.size(); ++k)
    if (!printed[k])
      addFinding(out, m.timesLine, Severity::Warning, "output-time", "output time " + std::to_string(k + 1) +
                 " (" + shortNumber(m.outputTimes[k]) + ") matches no step of " + shortNumber(DT) +
                 " up to " + shortNumber(TTOTAL) + ": it is never printed",
                 "choose output times that are multiples of DT, at most TTOTAL");
}

}  // namespace femtool
