// bandsolve/loss.cpp - the measured loss of a kind of printed result and its warning line.
#include "bandsolve/loss.h"

#include <algorithm>  // std::max
#include <cmath>      // std::fabs
#include <string>     // std::string, std::to_string

#include "recordio/run_end.h"

namespace bandsolve {

ResultLoss measureLoss(const char* kind, const char* place, std::span<const float> r32,
                       std::span<const double> r64, int m, int first, double scale) {
  double largest = 0.0, difference = 0.0;
  int at = 0;
  for (size_t t = 0; t < r32.size(); ++t) {
    largest = std::max(largest, std::fabs(r64[t]));
    // Widening the float to double is exact, so the conversion adds no error of its own to d.
    const double d = std::fabs(static_cast<double>(r32[t]) - r64[t]);
    // The strict comparison keeps the first item among equal differences; dividing t by m drops
    // the component, so m = 3, first = 1, t = 7 gives item 3.
    if (d > difference) difference = d, at = first + static_cast<int>(t) / m;
  }
  // With largest 0.5, scale 4 and difference 0.002 the loss is 0.0005, under kLossWarning; largest
  // alone would give 0.004.
  const double divisor = std::max(largest, scale);
  const double loss = divisor > 0.0 ? difference / divisor : (difference > 0.0 ? 1.0 : 0.0);
  return ResultLoss{kind, place, loss, at};
}

double largestMagnitude(std::span<const double> v) {
  double m = 0.0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

double roundingScale(double largestValue, double terms, double level) {
  return largestValue <= level * terms ? terms : 0.0;
}

const ResultLoss& worstLoss(const ResultLoss& a, const ResultLoss& b) {
  // The result refers to a or b itself, so it must not outlive the argument chosen.
  return b.loss > a.loss ? b : a;
}

bool reportLoss(std::string_view program, const ResultLoss& worst, std::string_view hint) {
  if (!(worst.loss >= kLossWarning)) return false;
  // Strict, unlike the test above: a loss of exactly kLossUnusable is warned about but returns
  // false.
  const bool unusable = worst.loss > kLossUnusable;
  std::string text = "32-bit rounding moved the printed ";
  text += worst.kind;
  text += " by up to " + recordio::percentText(worst.loss) + " (at " + worst.place + " " +
          std::to_string(worst.at) + ")";
  text += unusable ? ": the 32-bit results are not usable; " : "; ";
  text += hint;
  recordio::writeWarning(program, text);
  return unusable;
}

}  // namespace bandsolve
