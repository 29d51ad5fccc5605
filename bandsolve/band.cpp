// bandsolve/band.cpp - imposition of a prescribed value, factorisation and substitution of the
// symmetric band, each loop in the order that fixes the rounding of every stored 32-bit result.
#include "bandsolve/band.h"

#include <algorithm>  // std::min
#include <cstring>    // std::memcpy

namespace bandsolve {

namespace {

// mr(i): the number of stored entries of row i that lie inside the system.
int mr(int i, int NEQ, int IBAND) { return std::min(NEQ - i + 1, IBAND); }

// subtractMultiple - y[t] = y[t] - c * x[t] for t = 0..n-1; y and x never overlap.
// Four entries at a time: each is rounded exactly as the one-by-one loop rounds it (a product,
// then a difference, no fused operation), so the results do not change, only the speed.
void subtractMultiple(float* __restrict y, const float* __restrict x, float c, int n) {
  typedef float Four __attribute__((vector_size(16)));
  const Four cc = {c, c, c, c};
  int t = 0;
  for (; t + 4 <= n; t += 4) {
    Four a, b;
    std::memcpy(&a, y + t, sizeof a);
    std::memcpy(&b, x + t, sizeof b);
    a = a - cc * b;
    std::memcpy(y + t, &a, sizeof a);
  }
  for (; t < n; ++t) y[t] = y[t] - c * x[t];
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
  for (int i = 1; i <= NEQ - 1; ++i) {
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
