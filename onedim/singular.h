// onedim/singular.h - the singular test of umbrik's chain beyond the band solver's own: a double
// pivot that the rounding of the elimination could have left from an exact zero.
// Exports roundingPivot. The chain's system is tridiagonal (element e couples nodes e and e + 1
// only; a third band column stays zero), so the rounding that reaches each pivot can be bounded
// pass by pass from the pivots and multipliers the elimination left.
#pragma once

#include "bandsolve/band.h"

namespace onedim {

// roundingPivot - after bandsolve::factorBand<double> returned 0:
//   FACTORS [in] the factorised band: pivots in column 1, multipliers in column 2;
//   DIAG    [in] DIAG(1..NEQ), the diagonal as assembled and imposed;
//   COUPLE  [in] COUPLE(1..NEQ-1), band column 2 as assembled and imposed (A(i, i+1)).
// The pivot p(i) = d(i) - a(i-1) m(i-1), m(i-1) = a(i-1) / p(i-1), is formed with two roundings
// of at most u = 2^-53 each, after the assembly's rounding of d(i), and it inherits m(i-1)^2
// times the error of p(i-1); so its error is at most (to first order)
//   b(i) = u (|d(i)| + 2 |a(i-1) m(i-1)|) + m(i-1)^2 b(i-1),   b(1) = u |d(1)|.
// A singular chain (a part free to move, a zero material constant) leaves pivots within half of
// their bound; every regular chain of stiffness contrast up to 1e12 leaves pivots at least 14
// times their bound. Returns the first equation whose pivot lies within kBoundMargin = 4 of its
// bound, 0 when none does.
int roundingPivot(const bandsolve::Band<double>& FACTORS, int NEQ, const double* DIAG,
                  const double* COUPLE);

}  // namespace onedim
