// companion/draw/ticks.cpp - round steps, their ticks and labels.
#include "companion/draw/ticks.h"

#include <cmath>   // std::pow, std::floor, std::log10, std::fabs, std::isfinite
#include <cstdio>  // std::snprintf

namespace femtool {

namespace {

// Chooses a round step for a range, lists the multiples of it that fall in the range, and prints
// them with the digits that step needs. roundTicks takes its step from roundStep, and tickLabel
// expects that same step so that decimalsOf can set the number of decimals. The mantissas must
// stay ascending, because roundStep stops at the first that is large enough and roundValue keeps
// the last that fits.
const double kMantissas[] = {1, 2, 2.5, 5, 10};

// decimalsOf - the digits after the point that show x > 0 exactly (up to 9).
int decimalsOf(double x) {
  for (int d = 0; d < 9; ++d) {
    double scaled = x * std::pow(10, d);
    if (std::fabs(scaled - std::round(scaled)) < 1e-6 * scaled) return d;
  }
  return 9;
}

}  // namespace

double roundStep(double lo, double hi, int target) {
  double span = hi - lo;
  if (!(span > 0) || !std::isfinite(span)) return 1;
  double raw = span / target, power = std::pow(10, std::floor(std::log10(raw)));
  // For 0 to 10 with target 4, raw is 2.5 and power 1, so 1 and 2 are too small and 2.5 is
  // returned.
  for (double m : kMantissas)
    if (m * power >= raw * (1 - 1e-9)) return m * power;
  return 10 * power;
}

double roundValue(double value) {
  if (!(value > 0) || !std::isfinite(value)) return 1;
  double power = std::pow(10, std::floor(std::log10(value)));
  double best = power;
  for (double m : kMantissas)
    if (m * power <= value * (1 + 1e-9)) best = m * power;
  return best;
}

Ticks roundTicks(double lo, double hi, int target) {
  Ticks t;
  t.step = roundStep(lo, hi, target);
  if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi >= lo)) return t;
  double tolerance = 1e-9 * t.step;
  // Multiplying a whole k avoids the drift of repeated addition; ceil can give a negative zero,
  // hence the plain 0.0.
  for (double k = std::ceil((lo - tolerance) / t.step); k * t.step <= hi + tolerance; ++k)
    t.values.push_back(k == 0 ? 0.0 : k * t.step);
  return t;
}

double roundDown(double value, double step) { return std::floor(value / step + 1e-9) * step; }
double roundUp(double value, double step) { return std::ceil(value / step - 1e-9) * step; }

std::string tickLabel(double value, double step) {
  if (std::fabs(value) < step * 1e-6) return "0";
  char buffer[40];
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  if (step >= 1e-4 && std::fabs(value) < 1e5) {
    std::snprintf(buffer, sizeof buffer, "%.*f", decimalsOf(step), value);
    return buffer;
  }
  double unit = std::pow(10, exponent);
  std::snprintf(buffer, sizeof buffer, "%.*fe%+03d", decimalsOf(step / unit), value / unit, exponent);
  return buffer;
}

}  // namespace femtool
