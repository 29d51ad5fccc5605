// bandsolve/band.cpp - imposition of a prescribed value, factorisation and substitution of the
// symmetric band, each entry updated in the order that fixes the rounding of every stored result.
// Wide bands of floats are eliminated four pivot rows per pass (eliminateFourRows), which visits
// the entries in another order but gives each one the same products and differences in the same
// sequence; the loops work four values at a time, never fused, never reassociated. Every
// operation is a template on the scalar type, instantiated for float and double at the end.
#include "bandsolve/band.h"

#include <algorithm>  // std::min
#include <bit>        // std::bit_cast
#include <cmath>      // std::fabs
#include <cstring>    // std::memcpy
#include <type_traits>  // std::is_same_v

namespace bandsolve {

namespace {

// Vectors<Real> - four values of Real in one vector (an SSE register for float, two for double)
// and a lane mask of the same size: all bits set or none in each lane.
template <class Real>
struct Vectors;
template <>
struct Vectors<float> {
  typedef float Four __attribute__((vector_size(16)));
  typedef int Lanes __attribute__((vector_size(16)));
};
template <>
struct Vectors<double> {
  typedef double Four __attribute__((vector_size(32)));
  typedef long long Lanes __attribute__((vector_size(32)));
};
template <class Real>
using Four = typename Vectors<Real>::Four;
template <class Real>
using Lanes = typename Vectors<Real>::Lanes;

template <class Real>
Four<Real> load(const Real* p) {
  Four<Real> v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class Real>
void store(Real* p, Four<Real> v) { std::memcpy(p, &v, sizeof v); }

template <class Real>
Four<Real> splat(Real c) { return Four<Real>{c, c, c, c}; }

// masked - v where the mask is set, +0 (no bits) elsewhere.
template <class Real>
Four<Real> maskedLanes(Four<Real> v, Lanes<Real> m) {
  return std::bit_cast<Four<Real>>(std::bit_cast<Lanes<Real>>(v) & m);
}

// Bands at least this wide are eliminated four pivot rows per pass; narrower ones row by row.
constexpr int kFourRowBand = 8;

// mr(i): the number of stored entries of row i that lie inside the system.
int mr(int i, int NEQ, int IBAND) { return std::min(NEQ - i + 1, IBAND); }

// PivotTest - how factorBand tells a pivot that is rounding from one that is stiffness: pivot i
// fails when |p| <= tolerance * |DIAG(i)| (p = 0 included). No diagonal: nothing fails.
template <class Real>
struct PivotTest {
  const Real* DIAG;
  Real tolerance;

  bool fails(Real p, int i) const {
    return DIAG != nullptr && std::fabs(p) <= tolerance * std::fabs(DIAG[i]);
  }
};

// subtractMultiple - y[t] = y[t] - c * x[t] for t = 0..n-1; y and x never overlap.
// Several entries at a time: each is rounded exactly as the one-by-one loop rounds it (a
// product, then a difference, no fused operation), so the results do not change, only the speed.
template <class Real>
void subtractMultiple(Real* __restrict y, const Real* __restrict x, Real c, int n) {
  const Four<Real> cc = splat(c);
  int t = 0;
  for (; t + 8 <= n; t += 8) {
    store(y + t, load(y + t) - cc * load(x + t));
    store(y + t + 4, load(y + t + 4) - cc * load(x + t + 4));
  }
  for (; t + 4 <= n; t += 4) store(y + t, load(y + t) - cc * load(x + t));
  for (; t < n; ++t) y[t] = y[t] - c * x[t];
}

// subtractFourMultiplesTwoRows - for t = 0..n+2, in this order on each entry:
//   y0[t] = y0[t] - c[0]*x0[t]; y0[t] = y0[t] - c[1]*x1[t]; ... - c[3]*x3[t],
// and the same on y1[t] with d: two rows that share the four x rows, each x[t] loaded once
// for both and each y entry loaded and stored once for its four products, rounded exactly as
// four subtractMultiple calls would round them. Entries t < n take all four products; t = n,
// n+1, n+2 only those of x1..x3, x2..x3 and x3 (a row couples with one more equation than the
// row above it). Those last entries go four lanes at a time: in a lane that a product does not
// reach, the x value is masked to +0 and so is the product, and y - (+0) gives y back bit for
// bit, with no exception whatever the lane held; such a lane may lie past the band (the same
// bits are stored back), so y0, y1 and the x rows carry no __restrict here.
template <class Real>
void subtractFourMultiplesTwoRows(Real* y0, Real* y1, const Real* x0, const Real* x1,
                                  const Real* x2, const Real* x3, const Real c[4],
                                  const Real d[4], int n) {
  using V = Four<Real>;
  using M = Lanes<Real>;
  const auto masked = [](V v, M m) { return maskedLanes<Real>(v, m); };
  const V c0 = splat(c[0]), c1 = splat(c[1]), c2 = splat(c[2]), c3 = splat(c[3]);
  const V d0 = splat(d[0]), d1 = splat(d[1]), d2 = splat(d[2]), d3 = splat(d[3]);
  int t = 0;
  for (; t + 4 <= n; t += 4) {
    V a = load(y0 + t), b = load(y1 + t), x = load(x0 + t);
    a = a - c0 * x, b = b - d0 * x, x = load(x1 + t);
    a = a - c1 * x, b = b - d1 * x, x = load(x2 + t);
    a = a - c2 * x, b = b - d2 * x, x = load(x3 + t);
    a = a - c3 * x, b = b - d3 * x;
    store(y0 + t, a), store(y1 + t, b);
  }
  for (; t < n + 3; t += 4) {  // the last full entries and the three that fewer rows reach
    const M lane = M{0, 1, 2, 3} + t;
    const M m0 = lane < n, m1 = lane < n + 1, m2 = lane < n + 2, m3 = lane < n + 3;
    V a = load(y0 + t), b = load(y1 + t), x = masked(load(x0 + t), m0);
    a = a - masked(c0 * x, m0), b = b - masked(d0 * x, m0), x = masked(load(x1 + t), m1);
    a = a - masked(c1 * x, m1), b = b - masked(d1 * x, m1), x = masked(load(x2 + t), m2);
    a = a - masked(c2 * x, m2), b = b - masked(d2 * x, m2), x = masked(load(x3 + t), m3);
    a = a - masked(c3 * x, m3), b = b - masked(d3 * x, m3);
    store(y0 + t, a), store(y1 + t, b);
  }
}

// eliminateRow - the elimination step of pivot row i, one row r = i+j-1 after another.
template <class Real>
void eliminateRow(Band<Real>& BAND, int NEQ, int IBAND, int i) {
  const Real p = BAND.at(i, 1);  // the pivot, read once for the whole row
  const int last = mr(i, NEQ, IBAND);
  const Real* pivotRow = &BAND.at(i, 1);
  for (int j = 2; j <= last; ++j) {
    const Real c = pivotRow[j - 1] / p;
    Real* row = &BAND.at(i + j - 1, 1);  // row r = i+j-1, entry (r, k-j+1) = row[k-j]
    subtractMultiple(row, pivotRow + j - 1, c, last - j + 1);  // k = j..last
    BAND.at(i, j) = c;  // the multiplier replaces the coupling only after its use
  }
}

// PivotRows - the four pivot rows of one pass, addressed by the equation each entry couples
// with: at(a, s) is entry (i0+a, s-i0-a+1) of BAND, i0+a <= s <= i0+a+IBAND-1.
template <class Real>
struct PivotRows {
  Real* row[4];
  int i0;
  Real* at(int a, int s) const { return row[a] + (s - i0 - a); }
};

// multipliersFor - the multipliers c[a] = A(i0+a, r) / pivot of row i0+a of equation r, which
// all four rows couple with; one division of four lanes, each a correctly rounded quotient.
template <class Real>
inline void multipliersFor(const PivotRows<Real>& P, Four<Real> pivots, int r, Real c[4]) {
  const Four<Real> q = Four<Real>{*P.at(0, r), *P.at(1, r), *P.at(2, r), *P.at(3, r)} / pivots;
  c[0] = q[0], c[1] = q[1], c[2] = q[2], c[3] = q[3];
}

// reducePivotRows - step 1 of a pass: rows i0+1..i0+3 reduced by the rows above them in the
// pass, exactly as the one-row step would, so that all four hold their final values and pivots.
// Each pivot is tested once it is final, before it divides; returns the first that fails, or 0.
template <class Real>
int reducePivotRows(Band<Real>& BAND, int NEQ, int IBAND, int i0, const PivotTest<Real>& test) {
  for (int i = i0; i <= i0 + 2; ++i) {
    const Real p = BAND.at(i, 1);
    if (test.fails(p, i)) return i;
    const int last = mr(i, NEQ, IBAND);
    for (int j = 2; j <= i0 + 4 - i; ++j) {  // r = i+j-1 <= i0+3
      const Real c = BAND.at(i, j) / p;
      subtractMultiple(&BAND.at(i + j - 1, 1), &BAND.at(i, j), c, last - j + 1);
      BAND.at(i, j) = c;
    }
  }
  return test.fails(BAND.at(i0 + 3, 1), i0 + 3) ? i0 + 3 : 0;
}

// eliminateFourRows - the elimination steps of the four pivot rows i0..i0+3, for a pass whose
// rows all couple with equations up to reach+3 inside the system (reach = i0+IBAND-1,
// reach+3 <= NEQ). Equation r receives one subtraction from each pivot row i < r that couples
// with it, in increasing i, on each of its entries; this pass keeps that order per entry and
// only changes which entries are visited first:
//   1. reducePivotRows: the four rows among themselves;
//   2. each equation r below takes all its subtractions from the four rows in one visit, entry
//      by entry in pivot order, two equations per visit; row i0+a couples with equations up
//      to reach+a, so the columns of equations s <= reach take four products and s = reach+1,
//      reach+2, reach+3 the last 3, 2, 1;
//   3. each multiplier c = coupling / pivot is formed once (ahead, for up to 16 equations) and
//      replaces its coupling after the last read of that coupling, as in the one-row step.
// Returns the first of the four pivots that fails its test (nothing below is then reduced), or 0.
template <class Real>
int eliminateFourRows(Band<Real>& BAND, int NEQ, int IBAND, int i0, const PivotTest<Real>& test) {
  if (const int failed = reducePivotRows(BAND, NEQ, IBAND, i0, test)) return failed;
  const PivotRows<Real> P{
      {&BAND.at(i0, 1), &BAND.at(i0 + 1, 1), &BAND.at(i0 + 2, 1), &BAND.at(i0 + 3, 1)}, i0};
  const Four<Real> pivots = {*P.at(0, i0), *P.at(1, i0 + 1), *P.at(2, i0 + 2), *P.at(3, i0 + 3)};
  const int reach = i0 + IBAND - 1;
  // subtractFourAt - the four products on entry e, the column of equation s of a row r <= reach.
  auto subtractFourAt = [&P](Real& e, int s, const Real c[4]) {
    for (int a = 0; a < 4; ++a) e = e - c[a] * *P.at(a, s);
  };
  Real c[16][4];  // the multipliers of up to 16 equations; an even count per batch
  for (int r0 = i0 + 4; r0 <= reach; r0 += 16) {  // step 2
    const int r1 = std::min(reach, r0 + 15);
    for (int r = r0; r <= r1; ++r) multipliersFor(P, pivots, r, c[r - r0]);
    for (int r = r0; r <= r1; r += 2) {  // equations r and r+1
      Real* y0 = &BAND.at(r, 1);  // y0[s-r] is the column of equation s in row r
      subtractFourAt(y0[0], r, c[r - r0]);  // the diagonal of r, which r+1 does not hold
      if (r == r1) {  // an odd count leaves r = reach alone: the last 3, 2, 1 rows remain
        for (int s = reach + 1; s <= reach + 3; ++s)
          for (int a = s - reach; a < 4; ++a) y0[s - r] = y0[s - r] - c[r - r0][a] * *P.at(a, s);
        break;
      }
      subtractFourMultiplesTwoRows(y0 + 1, y0 + BAND.columns, P.at(0, r + 1), P.at(1, r + 1),
                                   P.at(2, r + 1), P.at(3, r + 1), c[r - r0], c[r + 1 - r0],
                                   reach - r);  // equations r+1..reach, then reach+1..reach+3
    }
    for (int r = r0; r <= r1; ++r)  // step 3
      for (int a = 0; a < 4; ++a) *P.at(a, r) = c[r - r0][a];
  }
  for (int r = reach + 1; r <= reach + 3; ++r)  // equations that only the last 3, 2, 1 rows reach
    for (int a = r - reach; a < 4; ++a) {
      const Real m = *P.at(a, r) / pivots[a];
      Real* y = &BAND.at(r, 1);  // y[s-r] is the column of equation s
      for (int s = r; s <= reach + a; ++s) y[s - r] = y[s - r] - m * *P.at(a, s);
      *P.at(a, r) = m;  // step 3
    }
  return 0;
}

// Chain - one system of a band of two columns in substitution: its entries (entry (i, 1) at
// A[(i-1)*n], entry (i, 2) after it), its right-hand side, and t, the running value of the
// step (RHS(i) as the forward reduction reaches row i, RHS(i+1) as the back substitution does).
template <class Real>
struct Chain {
  const Real* A;
  Real* RHS;
  int n;
  Real t;
};

// substituteChains - substituteBand for IBAND = 2 on each system given, the same operations in
// the same order for each, without inner loops. Each row waits for the row before, so every
// system is a chain of dependent operations; given together, the chains overlap.
template <class... Real>
void substituteChains(int NEQ, Chain<Real>&... c) {
  ((c.t = c.RHS[1]), ...);
  for (int i = 1; i <= NEQ - 1; ++i)  // forward reduction
    ((c.RHS[i] = c.t / c.A[(i - 1) * c.n], c.t = c.RHS[i + 1] - c.A[(i - 1) * c.n + 1] * c.t), ...);
  ((c.t = c.t / c.A[(NEQ - 1) * c.n], c.RHS[NEQ] = c.t), ...);
  for (int i = NEQ - 1; i >= 1; --i)  // back substitution
    ((c.t = c.RHS[i] - c.A[(i - 1) * c.n + 1] * c.t, c.RHS[i] = c.t), ...);
}

}  // namespace

template <class Real>
void imposeValue(Band<Real>& BAND, Real* RHS, int NEQ, int IBAND, int n, Real v) {
  int count = 0;
  imposeValueRecorded<Real>(BAND, RHS, NEQ, IBAND, n, v, nullptr, count);
}

template <class Real>
void imposeValueRecorded(Band<Real>& BAND, Real* RHS, int NEQ, int IBAND, int n, Real v,
                         Imposed<Real>* TERMS, int& COUNT) {
  // change - RHS(k) = RHS(k) - c * v, recorded when TERMS is given.
  auto change = [&](int k, Real c) {
    RHS[k] = RHS[k] - c * v;
    if (TERMS != nullptr) TERMS[COUNT++] = Imposed<Real>{k, c, v, false};
  };
  for (int m = 2; m <= IBAND; ++m) {
    int k = n - m + 1;  // the equation above n that column m couples with it
    if (k >= 1) {
      change(k, BAND.at(k, m));
      BAND.at(k, m) = Real(0);
    }
    k = n + m - 1;  // the equation below
    if (k <= NEQ) {
      change(k, BAND.at(n, m));
      BAND.at(n, m) = Real(0);
    }
  }
  BAND.at(n, 1) = Real(1);
  RHS[n] = v;
  if (TERMS != nullptr) TERMS[COUNT++] = Imposed<Real>{n, Real(0), v, true};
}

template <class Real>
void replayImposition(const Imposed<Real>* TERMS, int COUNT, Real* RHS) {
  for (int t = 0; t < COUNT; ++t) {
    const Imposed<Real>& term = TERMS[t];
    RHS[term.k] = term.set ? term.v : RHS[term.k] - term.c * term.v;
  }
}

template <class Real>
void keepDiagonal(const Band<Real>& BAND, int NEQ, Real* DIAG) {
  for (int i = 1; i <= NEQ; ++i) DIAG[i] = BAND.at(i, 1);
}

namespace {

// factorTested - factorBand with the pivot test given.
template <class Real>
int factorTested(Band<Real>& BAND, int NEQ, int IBAND, const PivotTest<Real>& test) {
  int i = 1;
  // Passes of four whose rows reach 3 equations past reach, in float: in double, whose vectors
  // take two registers, the row-by-row elimination is the quicker (the band benchmark).
  if constexpr (std::is_same_v<Real, float>)
    if (IBAND >= kFourRowBand)
      for (; i + IBAND + 2 <= NEQ; i += 4)
        if (const int failed = eliminateFourRows(BAND, NEQ, IBAND, i, test)) return failed;
  for (; i <= NEQ - 1; ++i) {
    if (test.fails(BAND.at(i, 1), i)) return i;
    eliminateRow(BAND, NEQ, IBAND, i);
  }
  return test.fails(BAND.at(NEQ, 1), NEQ) ? NEQ : 0;  // it divides in substituteBand
}

}  // namespace

template <class Real>
int factorBand(Band<Real>& BAND, int NEQ, int IBAND, const Real* DIAG, double tolerance) {
  return factorTested(BAND, NEQ, IBAND, PivotTest<Real>{DIAG, static_cast<Real>(tolerance)});
}

template <class Real>
void substituteBand(const Band<Real>& BAND, Real* RHS, int NEQ, int IBAND) {
  if (IBAND == 2 && NEQ >= 2) {
    Chain<Real> chain{BAND.entries, RHS, BAND.columns, Real(0)};
    return substituteChains(NEQ, chain);
  }
  for (int i = 1; i <= NEQ - 1; ++i) {  // forward reduction
    const Real t = RHS[i];
    RHS[i] = t / BAND.at(i, 1);
    const int last = mr(i, NEQ, IBAND);
    const Real* row = BAND.entries + (i - 1) * BAND.columns;  // row[j-1] = entry (i, j)
    if (last < kFourRowBand) {  // a narrow band: the loop itself is quicker than a call
      for (int j = 2; j <= last; ++j) RHS[i + j - 1] = RHS[i + j - 1] - row[j - 1] * t;
    } else {
      subtractMultiple(&RHS[i + 1], row + 1, t, last - 1);  // the same, j = 2..last
    }
  }
  RHS[NEQ] = RHS[NEQ] / BAND.at(NEQ, 1);
  for (int i = NEQ - 1; i >= 1; --i) {  // back substitution
    const int last = mr(i, NEQ, IBAND);
    for (int k = 2; k <= last; ++k) RHS[i] = RHS[i] - BAND.at(i, k) * RHS[i + k - 1];
  }
}

void substitutePair(const Band<float>& A, float* R, const Band<double>& B, double* S, int NEQ,
                    int IBAND) {
  if (IBAND != 2 || NEQ < 2) {
    substituteBand(A, R, NEQ, IBAND);
    return substituteBand(B, S, NEQ, IBAND);
  }
  Chain<float> report{A.entries, R, A.columns, 0.0f};
  Chain<double> shadow{B.entries, S, B.columns, 0.0};
  substituteChains(NEQ, report, shadow);
}

// The two scalars of the suite: float for the reports, double for the shadow.
#define BANDSOLVE_INSTANTIATE(Real)                                                              \
  template void imposeValue(Band<Real>&, Real*, int, int, int, Real);                           \
  template void imposeValueRecorded(Band<Real>&, Real*, int, int, int, Real, Imposed<Real>*,    \
                                    int&);                                                      \
  template void replayImposition(const Imposed<Real>*, int, Real*);                             \
  template void keepDiagonal(const Band<Real>&, int, Real*);                                    \
  template int factorBand(Band<Real>&, int, int, const Real*, double);                          \
  template void substituteBand(const Band<Real>&, Real*, int, int);
BANDSOLVE_INSTANTIATE(float)
BANDSOLVE_INSTANTIATE(double)
#undef BANDSOLVE_INSTANTIATE

}  // namespace bandsolve
