// bandsolve/band.cpp - imposition of a prescribed value, factorisation and substitution of the
// symmetric band, each loop in the order that fixes the rounding of every stored 32-bit result.
#include "bandsolve/band.h"

#include <algorithm>  // std::min

namespace bandsolve {

namespace {

// mr(i): the number of stored entries of row i that lie inside the system.
int mr(int i, int NEQ, int IBAND) { return std::min(NEQ - i + 1, IBAND); }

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
      for (int k = j; k <= last; ++k) row[k - j] = row[k - j] - c * pivotRow[k - 1];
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
