// companion/model/consolidation.cpp - the series solution, summed until its terms vanish.
#include "companion/model/consolidation.h"

#include <cmath>    // std::exp
#include <numbers>  // std::numbers::pi

namespace femtool {

double terzaghiDegree(double Tv) {
  // At Tv = 0 the terms shrink only as 1 / M^2, so the loop would run to its cap with the sum
  // still short of 1.
  if (Tv <= 0) return 0;
  double sum = 0;
  for (int m = 0; m < 10000; ++m) {
    double M = std::numbers::pi * (2 * m + 1) / 2;
    double term = 2 / (M * M) * std::exp(-M * M * Tv);
    sum += term;
    if (term < 1e-15) break;
  }
  return 1 - sum;
}

double drainagePathFactor(const Model& m) {
  bool top = false, bottom = false;
  for (const Support& s : m.supports) {
    top |= s.node == static_cast<int>(m.nodes.size());
    bottom |= s.node == 1;
  }
  // Time factors go with 1 / path^2, and doubling the path gives (1/2)^2 = 0.25; a model with
  // neither end prescribed gets 0.25 too.
  return top && bottom ? 1.0 : 0.25;
}

}  // namespace femtool
