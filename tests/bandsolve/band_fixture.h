// tests/bandsolve/band_fixture.h - a band table with its right-hand side for the band tests, and a
// double-precision dense solution to check it against. Entries outside the system are NaN, so any
// read of them would spoil a solution.
#pragma once
#include <limits>  // quiet_NaN
#include <vector>  // std::vector

#include "bandsolve/band.h"

namespace bandsolve_test {

using bandsolve::BandMatrix;

inline const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Band - a band table with its right-hand side; entries that lie outside the system are NaN.
struct Band {
  int N, B;
  int columns;
  std::vector<float> entries, rhs;
  Band(int N_, int columns_, int B_)
      : N(N_), B(B_), columns(columns_), entries(N_ * columns_, 0.0f), rhs(N_ + 1, 0.0f) {
    for (int i = 1; i <= N; ++i)
      for (int j = 1; j <= columns; ++j)
        if (i + j - 1 > N) view().at(i, j) = kNaN;
  }
  BandMatrix view() { return BandMatrix{entries.data(), N, columns}; }
  void set(int r, int c, float a) { view().at(r, c - r + 1) = a; }  // A(r, c), r <= c
  // solve - the report's 32-bit factorisation (no pivot test) and substitution; 0, as factorBand
  // returns without a test.
  int solve() {
    BandMatrix m = view();
    const int failed = bandsolve::factorBand<float>(m, N, B, nullptr);
    bandsolve::substituteBand(m, rhs.data(), N, B);
    return failed;
  }
  // singular - the singular test on the band as it stands, widened to double: the first
  // equation whose double pivot fails (bandsolve::kSingularTolerance), or 0. The band is kept.
  int singular() const {
    std::vector<double> wide(entries.begin(), entries.end()), diagonal(N + 1, 0.0);
    bandsolve::Band<double> m{wide.data(), N, columns};
    bandsolve::keepDiagonal(m, N, diagonal.data());
    return bandsolve::factorBand(m, N, B, diagonal.data());
  }
  void impose(int n, float v) {
    BandMatrix m = view();
    bandsolve::imposeValue(m, rhs.data(), N, B, n, v);
  }
};


// solveDense - Gaussian elimination in double precision on the full symmetric matrix.
inline std::vector<double> solveDense(Band& s) {
  const int N = s.N;
  std::vector<std::vector<double>> A(N + 1, std::vector<double>(N + 2, 0.0));
  for (int r = 1; r <= N; ++r) {
    for (int j = 1; j <= s.B && r + j - 1 <= N; ++j)
      A[r][r + j - 1] = A[r + j - 1][r] = s.view().at(r, j);
    A[r][N + 1] = s.rhs[r];
  }
  for (int i = 1; i <= N; ++i)
    for (int r = i + 1; r <= N; ++r) {
      const double c = A[r][i] / A[i][i];
      for (int k = i; k <= N + 1; ++k) A[r][k] -= c * A[i][k];
    }
  std::vector<double> x(N + 1, 0.0);
  for (int i = N; i >= 1; --i) {
    double t = A[i][N + 1];
    for (int k = i + 1; k <= N; ++k) t -= A[i][k] * x[k];
    x[i] = t / A[i][i];
  }
  return x;
}

}  // namespace bandsolve_test
