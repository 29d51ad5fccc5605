// onedim/singular.cpp - the rounding bound of each pivot of the chain's double elimination.
// Exports roundingPivot. The figures behind the margin are in docs/umbrik.md (the singular test).
#include "onedim/singular.h"

#include <cmath>  // std::fabs

namespace onedim {

namespace {

constexpr double kUnitRoundoff = 0x1p-53;
// kBoundMargin - a pivot at most this many times its rounding bound is taken for zero: singular
// chains leave at most 0.53 of the bound, regular ones of contrast up to 1e12 at least 14 times it.
constexpr double kBoundMargin = 4.0;

}  // namespace

int roundingPivot(const bandsolve::Band<double>& FACTORS, int NEQ, const double* DIAG,
                  const double* COUPLE) {
  double bound = kUnitRoundoff * std::fabs(DIAG[1]);
  for (int i = 2; i <= NEQ; ++i) {
    const double m = FACTORS.at(i - 1, 2);  // a(i-1) / p(i-1)
    const double subtracted = std::fabs(COUPLE[i - 1] * m);
    bound = kUnitRoundoff * (std::fabs(DIAG[i]) + 2.0 * subtracted) + m * m * bound;
    if (std::fabs(FACTORS.at(i, 1)) <= kBoundMargin * bound) return i;
  }
  return 0;
}

}  // namespace onedim
