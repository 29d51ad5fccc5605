// bandsolve/loss.h - what 32-bit rounding cost the printed results of a run, measured against
// the double shadow of the same system: one ResultLoss per kind of printed result (displacements,
// stresses, nodal values, ...), the worst of them the run's, and the one warning line that says
// it. Nothing here changes a stored 32-bit result or a report byte.
#pragma once

#include <span>         // std::span
#include <string_view>  // std::string_view

namespace bandsolve {

// ResultLoss - the loss of one kind of printed result: max |r32 - r64| over the kind, divided by
// the kind's scale; at is the item (node, element) of the largest difference, 0 when none differs.
struct ResultLoss {
  const char* kind;   // as the warning names it: "displacements", "centroid stresses", ...
  const char* place;  // "node" or "element"
  double loss;
  int at;
};

// kLossWarning - a loss at least this large is said on standard error (0.1%).
constexpr double kLossWarning = 1.0e-3;
// kLossUnusable - a loss above this leaves the 32-bit results unusable: the run says so and ends
// with status 2 once its report is written in full (10%).
constexpr double kLossUnusable = 0.1;

// measureLoss - the loss of one kind over items first..first+N-1 of m values each:
//   r32 [in] the printed 32-bit values, r32[k*m + c] the c-th value of item first+k;
//   r64 [in] the same values from the double shadow, laid out alike (r64.size() == r32.size());
//   scale [in] the scale of the field a kind comes from, for kinds whose double values may all be
//              rounding (a flow across a line of symmetry): the divisor is max(max|r64|, scale).
// A divisor of zero gives loss 0 when nothing differs and 1 (all of it) otherwise.
ResultLoss measureLoss(const char* kind, const char* place, std::span<const float> r32,
                       std::span<const double> r64, int m, int first, double scale = 0.0);

// largestMagnitude - max |v| over the values, 0 for none.
double largestMagnitude(std::span<const double> v);

// roundingScale - the scale that measureLoss is to divide a kind by: the terms its values are
// summed from (or its field's scale) when the kind's largest double value is at most level times
// them, the kind being then the rounding of those terms (a flow across a line of symmetry, the
// stresses of a rigid motion); 0 otherwise, so that the kind's own largest value divides.
double roundingScale(double largestValue, double terms, double level);

// worstLoss - the larger of two losses (a when they are equal).
const ResultLoss& worstLoss(const ResultLoss& a, const ResultLoss& b);

// reportLoss - a loss of at least kLossWarning on standard error, one line:
//   <program>: warning: 32-bit rounding moved the printed <kind> by up to <p>% (at <place> <n>); <hint>
// above kLossUnusable ": the 32-bit results are not usable; " stands in place of "; ".
// Returns true when the loss is above kLossUnusable.
bool reportLoss(std::string_view program, const ResultLoss& worst, std::string_view hint);

}  // namespace bandsolve
