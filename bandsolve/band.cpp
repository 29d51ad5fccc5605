// bandsolve/band.cpp - imposition of a prescribed value, factorisation and substitution of the
// symmetric band, each loop in the order that fixes the rounding of every stored 32-bit result.
#include "bandsolve/band.h"

#include <algorithm>  // std::min
#include <cstring>    // std::memcpy

namespace bandsolve {

namespace {

typedef float Four __attribute__((vector_size(16)));  // four floats, one SSE register

Four load(const float* p) {
  Four v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void store(float* p, Four v) { std::memcpy(p, &v, sizeof v); }

Four splat(float c) { return Four{c, c, c, c}; }

// Bands at least this wide are eliminated four pivot rows per pass; narrower ones row by row.
constexpr int kFourRowBand = 8;

// mr(i): the number of stored entries of row i that lie inside the system.
int mr(int i, int NEQ, int IBAND) { return std::min(NEQ - i + 1, IBAND); }

// subtractMultiple - y[t] = y[t] - c * x[t] for t = 0..n-1; y and x never overlap.
// Several entries at a time: each is rounded exactly as the one-by-one loop rounds it (a
// product, then a difference, no fused operation), so the results do not change, only the speed.
void subtractMultiple(float* __restrict y, const float* __restrict x, float c, int n) {
  const Four cc = splat(c);
  int t = 0;
  for (; t + 8 <= n; t += 8) {
    store(y + t, load(y + t) - cc * load(x + t));
    store(y + t + 4, load(y + t + 4) - cc * load(x + t + 4));
  }
  for (; t + 4 <= n; t += 4) store(y + t, load(y + t) - cc * load(x + t));
  for (; t < n; ++t) y[t] = y[t] - c * x[t];
}

// subtractFourMultiples - for t = 0..n-1, in this order on each entry:
//   y[t] = y[t] - c[0]*x0[t]; y[t] = y[t] - c[1]*x1[t]; ... - c[3]*x3[t].
// Each entry sees the same four products and differences as four subtractMultiple calls
// would give it, but is loaded and stored once. y never overlaps any x.
void subtractFourMultiples(float* __restrict y, const float* __restrict x0,
                           const float* __restrict x1, const float* __restrict x2,
                           const float* __restrict x3, const float c[4], int n) {
  const Four c0 = splat(c[0]), c1 = splat(c[1]), c2 = splat(c[2]), c3 = splat(c[3]);
  int t = 0;
  for (; t + 8 <= n; t += 8) {  // two independent vectors per step
    Four a = load(y + t), b = load(y + t + 4);
    a = a - c0 * load(x0 + t), b = b - c0 * load(x0 + t + 4);
    a = a - c1 * load(x1 + t), b = b - c1 * load(x1 + t + 4);
    a = a - c2 * load(x2 + t), b = b - c2 * load(x2 + t + 4);
    a = a - c3 * load(x3 + t), b = b - c3 * load(x3 + t + 4);
    store(y + t, a), store(y + t + 4, b);
  }
  for (; t + 4 <= n; t += 4) {
    Four a = load(y + t);
    a = a - c0 * load(x0 + t);
    a = a - c1 * load(x1 + t);
    a = a - c2 * load(x2 + t);
    a = a - c3 * load(x3 + t);
    store(y + t, a);
  }
  for (; t < n; ++t) {
    float a = y[t];
    a = a - c[0] * x0[t];
    a = a - c[1] * x1[t];
    a = a - c[2] * x2[t];
    a = a - c[3] * x3[t];
    y[t] = a;
  }
}

// eliminateRow - the elimination step of pivot row i, one row r = i+j-1 after another.
void eliminateRow(BandMatrix& BAND, int NEQ, int IBAND, int i) {
  const float p = BAND.at(i, 1);  // the pivot, read once for the whole row
  const int last = mr(i, NEQ, IBAND);
  const float* pivotRow = &BAND.at(i, 1);
  for (int j = 2; j <= last; ++j) {
    const float c = pivotRow[j - 1] / p;
    float* row = &BAND.at(i + j - 1, 1);  // row r = i+j-1, entry (r, k-j+1) = row[k-j]
    subtractMultiple(row, pivotRow + j - 1, c, last - j + 1);  // k = j..last
    BAND.at(i, j) = c;  // the multiplier replaces the coupling only after its use
  }
}

// eliminateFourRows - the elimination steps of the four pivot rows i0..i0+3 (i0+3 <= NEQ-1).
// Equation r receives one subtraction from each pivot row i < r that couples with it, in
// increasing i, on each of its entries; this pass keeps that order per entry and only changes
// which entries are visited first:
//   1. the pivot rows among themselves: row i0+a is reduced by the pivot rows above it in the
//      block, as the one-row step would, so all four hold their final values and pivots;
//   2. each equation r below the block takes all its subtractions from the four rows in one
//      visit, entry by entry in pivot order; pivot row i0+a couples with equations up to
//      reach+a (reach = i0+IBAND-1), so columns s <= reach take four and s = reach+1..reach+3
//      only the last 3, 2, 1;
//   3. each multiplier c = coupling / pivot is formed once and replaces its coupling right
//      after the last read of that coupling, as in the one-row step.
void eliminateFourRows(BandMatrix& BAND, int NEQ, int IBAND, int i0) {
  for (int i = i0; i <= i0 + 2; ++i) {  // step 1
    const float p = BAND.at(i, 1);
    const int last = mr(i, NEQ, IBAND);
    for (int j = 2; j <= std::min(last, i0 + 4 - i); ++j) {  // r = i+j-1 <= i0+3
      const float c = BAND.at(i, j) / p;
      subtractMultiple(&BAND.at(i + j - 1, 1), &BAND.at(i, j), c, last - j + 1);
      BAND.at(i, j) = c;
    }
  }
  const Four p = {BAND.at(i0, 1), BAND.at(i0 + 1, 1), BAND.at(i0 + 2, 1), BAND.at(i0 + 3, 1)};
  const int reach = i0 + IBAND - 1;  // the last equation pivot row i0 couples with
  const int tailEnd = std::min(NEQ, reach + 3);  // the last equation any of the four reaches
  // A(i, s): the stored entry of row i for equation s, i <= s <= i + IBAND - 1.
  auto A = [&BAND](int i, int s) -> float& { return BAND.at(i, s - i + 1); };
  // Columns reach+1..reach+3 of pivot rows i0+1..i0+3, which only those rows reach: u(a, t) is
  // entry A(i0+a, reach+t); read once for the whole block when all three lie inside the system.
  const bool fullTail = tailEnd == reach + 3;
  float u[4][4] = {};
  if (fullTail)
    for (int a = 1; a < 4; ++a)
      for (int t = 1; t <= a; ++t) u[a][t] = A(i0 + a, reach + t);
  for (int r = i0 + 4; r <= std::min(NEQ, reach); ++r) {  // step 2: all four couple with r
    const Four x = {A(i0, r), A(i0 + 1, r), A(i0 + 2, r), A(i0 + 3, r)};
    const Four q = x / p;  // four multipliers, each a correctly rounded quotient
    const float c[4] = {q[0], q[1], q[2], q[3]};
    subtractFourMultiples(&A(r, r), &A(i0, r), &A(i0 + 1, r), &A(i0 + 2, r), &A(i0 + 3, r), c,
                          std::min(NEQ, reach) - r + 1);  // columns s = r..min(NEQ, reach)
    if (fullTail) {  // columns reach+1..reach+3: the last 3, 2 and 1 pivot rows
      float* y = &A(r, reach + 1);
      y[0] = y[0] - c[1] * u[1][1];
      y[0] = y[0] - c[2] * u[2][1];
      y[0] = y[0] - c[3] * u[3][1];
      y[1] = y[1] - c[2] * u[2][2];
      y[1] = y[1] - c[3] * u[3][2];
      y[2] = y[2] - c[3] * u[3][3];
    } else {  // near the last equation
      for (int s = reach + 1; s <= tailEnd; ++s)
        for (int a = s - reach; a < 4; ++a) A(r, s) = A(r, s) - c[a] * A(i0 + a, s);
    }
    for (int a = 0; a < 4; ++a) A(i0 + a, r) = c[a];  // step 3
  }
  for (int r = std::max(i0 + 4, reach + 1); r <= tailEnd; ++r)  // equations only the last reach
    for (int a = r - reach; a < 4; ++a) {
      const int i = i0 + a;
      const float c = A(i, r) / p[a];
      for (int s = r; s <= std::min(tailEnd, reach + a); ++s) A(r, s) = A(r, s) - c * A(i, s);
      A(i, r) = c;  // step 3
    }
}

}  // namespace

void imposeValue(BandMatrix& BAND, float* RHS, int NEQ, int IBAND, int n, float v) {
  for (int m = 2; m <= IBAND; ++m) {
    int k = n - m + 1;  // the equation above n that column m couples with it
    if (k >= 1) {
      RHS[k] = RHS[k] - BAND.at(k, m) * v;
      BAND.at(k, m) = 0.0f;
    }
    k = n + m - 1;  // the equation below
    if (k <= NEQ) {
      RHS[k] = RHS[k] - BAND.at(n, m) * v;
      BAND.at(n, m) = 0.0f;
    }
  }
  BAND.at(n, 1) = 1.0f;
  RHS[n] = v;
}

void factorBand(BandMatrix& BAND, int NEQ, int IBAND) {
  int i = 1;
  if (IBAND >= kFourRowBand)
    for (; i + 3 <= NEQ - 1; i += 4) eliminateFourRows(BAND, NEQ, IBAND, i);
  for (; i <= NEQ - 1; ++i) eliminateRow(BAND, NEQ, IBAND, i);
}

void substituteBand(const BandMatrix& BAND, float* RHS, int NEQ, int IBAND) {
  for (int i = 1; i <= NEQ - 1; ++i) {  // forward reduction
    const float t = RHS[i];
    RHS[i] = t / BAND.at(i, 1);
    const int last = mr(i, NEQ, IBAND);
    for (int j = 2; j <= last; ++j) RHS[i + j - 1] = RHS[i + j - 1] - BAND.at(i, j) * t;
  }
  RHS[NEQ] = RHS[NEQ] / BAND.at(NEQ, 1);
  for (int i = NEQ - 1; i >= 1; --i) {  // back substitution
    const int last = mr(i, NEQ, IBAND);
    for (int k = 2; k <= last; ++k) RHS[i] = RHS[i] - BAND.at(i, k) * RHS[i + k - 1];
  }
}

}  // namespace bandsolve
