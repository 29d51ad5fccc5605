// companion/draw/ticks.h - ticks at round values for scale bars and axes: steps of 1, 2, 2.5 or
// 5 times a power of ten, every tick a whole multiple of the step (so zero is a tick of every
// range that spans it), and labels that show the step's digits and no more.
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

namespace femtool {

struct Ticks {
  double step = 1;
  std::vector<double> values;  // ascending, within [lo, hi]
};

// roundStep - the round step nearest above (hi - lo) / target.
double roundStep(double lo, double hi, int target);

// roundTicks - the multiples of roundStep(lo, hi, target) within [lo, hi] (a small tolerance
// keeps a tick at an end that a rounding error moved just outside).
Ticks roundTicks(double lo, double hi, int target);

// roundDown, roundUp - lo and hi widened to multiples of step.
double roundDown(double value, double step);
double roundUp(double value, double step);

// tickLabel - value as a tick label for ticks of step: "0", "2.5", "-0.05", "1.5e+04",
// "2.5e-05"; decimals as many as the step needs.
std::string tickLabel(double value, double step);

// roundValue - the largest round value (1, 2, 2.5 or 5 times a power of ten) not above value > 0.
double roundValue(double value);

}  // namespace femtool
