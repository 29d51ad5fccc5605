// onedim/measure.cpp - the measured loss of umbrik's printed results and the warning line of each
// kind. Exports steadyLoss, printedStepLoss, foldLoss and reportRunLoss. A kind's loss is
// max |r32 - r64| / max |r64| over the kind (bandsolve::measureLoss); a kind whose double values
// are all at rounding level against the field they come from (the stresses of a bar that only
// translates, the nodal values of a field that has died out) is measured against that field's
// scale instead, so that a zero result never reads as a whole loss. The degree of consolidation
// is a fraction of the whole consolidation: its scale is 1.
#include "onedim/measure.h"

#include <algorithm>  // std::max
#include <cmath>      // std::fabs
#include <span>       // std::span

#include "onedim/results.h"

namespace onedim {

namespace {

using bandsolve::ResultLoss;

// kRoundingLevel - a kind whose double values are all at most this fraction of its field's scale
// is rounding, not a result: double rounding of a difference of nodal values leaves some units of
// 2^-53 of the field, times the condition of the chain; 2^-40 stands well above that and far
// below the 2^-24 that the 32-bit results carry.
constexpr double kRoundingLevel = 0x1p-40;

// The hints of the warning lines, one for each kind: the usual cause of its loss and the remedy.
constexpr const char* kNodalHint =
    "elements of very different stiffness or conductance side by side, or a large prescribed "
    "value, leave the nodal values few digits; use units that bring the material constants "
    "nearer 1 and each other, or more even elements; `femtool export --refine --csv` gives the "
    "results in double";
constexpr const char* kElementHint =
    "they are differences of nodal values that agree to many digits (a large prescribed value, "
    "or a stiff element beside a soft one); prescribe the values against a nearer reference, or "
    "use units that bring the material constants nearer 1; `femtool export --refine --csv` gives "
    "the results in double";
constexpr const char* kSummaryHint =
    "the degree of an early step is one less a ratio near 1; read the degree at a later output "
    "time, or take the results in double from `femtool export --refine --csv`";

// kNodalKinds - the nodal values of problem types 1 to 4 (a type below 1 runs as type 1).
const char* const kNodalKinds[] = {"displacements", "potentials", "temperatures", "pore pressures"};

// kindLoss - the loss of one kind over items first.., one value each; against fieldScale when
// every double value lies at rounding level against it.
ResultLoss kindLoss(const char* kind, const char* place, std::span<const float> r32,
                    std::span<const double> r64, int first, double fieldScale) {
  const double scale =
      bandsolve::roundingScale(bandsolve::largestMagnitude(r64), fieldScale, kRoundingLevel);
  return bandsolve::measureLoss(kind, place, r32, r64, 1, first, scale);
}

// prescribedScale - the largest prescribed value (with the initial values for types 3 and 4):
// the scale of the nodal field.
double prescribedScale(const Deck& deck) {
  double scale = 0.0;
  for (int n = 1; n <= deck.NUMNP; ++n) {
    if (deck.KODE[n] != 0) scale = std::max(scale, std::fabs(static_cast<double>(deck.DISP_FORCE[n])));
    if (deck.NTYPE >= 3) scale = std::max(scale, std::fabs(static_cast<double>(deck.VINIT[n])));
  }
  return scale;
}

// nodalLoss - the loss of the nodal values u(1..NUMNP).
ResultLoss nodalLoss(const Deck& deck, const System& system) {
  const char* kind = kNodalKinds[std::max(deck.NTYPE, 1) - 1];
  return kindLoss(kind, "node", std::span<const float>(system.RHS + 1, deck.NUMNP),
                  std::span<const double>(system.shadow.RHS + 1, deck.NUMNP), 1,
                  prescribedScale(deck));
}

// elementLoss - the loss of the element results; the scale of their field is the largest
// |K / ELEN| times the larger nodal value of the element.
ResultLoss elementLoss(const Deck& deck, const System& system) {
  float r32[MAXEL];
  double r64[MAXEL];
  double fieldScale = 0.0;
  const double* u = system.shadow.RHS;
  const int NE = deck.NUMNP - 1;
  for (int e = 1; e <= NE; ++e) {
    r32[e - 1] = elementResult(deck, system.RHS, e);
    r64[e - 1] = elementResult(deck, u, e);
    const double stiffness = std::fabs(double(deck.K[deck.MTYPE[e]]) / double(deck.ELEN[e]));
    fieldScale = std::max(fieldScale, stiffness * std::max(std::fabs(u[e]), std::fabs(u[e + 1])));
  }
  const char* kind = deck.NTYPE == 2 ? "velocities" : "stresses";
  return kindLoss(kind, "element", std::span<const float>(r32, NE),
                  std::span<const double>(r64, NE), 1, fieldScale);
}

// summaryLoss - the time factor and the degree of consolidation of printed step ISTEP.
ResultLoss summaryLoss(const TimeState& time) {
  const ResultLoss factor = kindLoss("time factors", "step", std::span<const float>(&time.TFACT, 1),
                                     std::span<const double>(&time.shadow.TFACT, 1), time.ISTEP, 0.0);
  const ResultLoss degree = bandsolve::measureLoss(
      "degrees of consolidation", "step", std::span<const float>(&time.DEGCON, 1),
      std::span<const double>(&time.shadow.DEGCON, 1), 1, time.ISTEP, 1.0);
  return bandsolve::worstLoss(factor, degree);
}

}  // namespace

RunLoss steadyLoss(const Deck& deck, const System& system) {
  return RunLoss{nodalLoss(deck, system), elementLoss(deck, system), ResultLoss{}};
}

RunLoss printedStepLoss(const Deck& deck, const System& system, const TimeState& time) {
  const ResultLoss summary = deck.NTYPE == 4 ? summaryLoss(time) : ResultLoss{};
  return RunLoss{nodalLoss(deck, system), ResultLoss{}, summary};
}

void foldLoss(RunLoss& run, const RunLoss& step) {
  run.nodal = bandsolve::worstLoss(run.nodal, step.nodal);
  run.element = bandsolve::worstLoss(run.element, step.element);
  run.summary = bandsolve::worstLoss(run.summary, step.summary);
}

bool reportRunLoss(const RunLoss& loss) {
  const bool nodal = bandsolve::reportLoss("umbrik", loss.nodal, kNodalHint);
  const bool element = bandsolve::reportLoss("umbrik", loss.element, kElementHint);
  const bool summary = bandsolve::reportLoss("umbrik", loss.summary, kSummaryHint);
  return nodal || element || summary;
}

}  // namespace onedim
