// companion/linear_system.cpp - the imposed system, its LU factors with partial pivoting, and
// iterative refinement: r = b - A u in double, A d = r, u += d, until d stops shrinking.
#include "companion/linear_system.h"

#include <cmath>    // std::fabs
#include <utility>  // std::swap

namespace femtool {

namespace {

// The system with prescribed values imposed: row i of a prescribed equation states u(i) = v,
// and its column is moved to the right-hand side of the others.
void imposed(const LinearSystem& s, std::vector<double>& A, std::vector<double>& b) {
  int n = s.n;
  A = s.K;
  b = s.f;
  for (int j = 0; j < n; ++j) {
    if (!s.prescribed[j]) continue;
    for (int i = 0; i < n; ++i) {
      if (!s.prescribed[i]) b[i] -= A[static_cast<size_t>(i) * n + j] * s.value[j];
      A[static_cast<size_t>(i) * n + j] = 0;
      A[static_cast<size_t>(j) * n + i] = 0;
    }
    A[static_cast<size_t>(j) * n + j] = 1;
    b[j] = s.value[j];
  }
}

// factor - LU with partial pivoting in place; false when a pivot vanishes.
bool factor(std::vector<double>& A, std::vector<int>& pivot, int n) {
  pivot.resize(n);
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(A[static_cast<size_t>(i) * n + k]) > std::fabs(A[static_cast<size_t>(p) * n + k])) p = i;
    pivot[k] = p;
    if (A[static_cast<size_t>(p) * n + k] == 0) return false;
    if (p != k)
      for (int j = 0; j < n; ++j) std::swap(A[static_cast<size_t>(k) * n + j], A[static_cast<size_t>(p) * n + j]);
    double d = A[static_cast<size_t>(k) * n + k];
    for (int i = k + 1; i < n; ++i) {
      double m = A[static_cast<size_t>(i) * n + k] /= d;
      if (m == 0) continue;
      for (int j = k + 1; j < n; ++j) A[static_cast<size_t>(i) * n + j] -= m * A[static_cast<size_t>(k) * n + j];
    }
  }
  return true;
}

void solve(const std::vector<double>& LU, const std::vector<int>& pivot, int n, std::vector<double>& x) {
  for (int k = 0; k < n; ++k) {
    std::swap(x[k], x[pivot[k]]);
    for (int i = k + 1; i < n; ++i) x[i] -= LU[static_cast<size_t>(i) * n + k] * x[k];
  }
  for (int i = n - 1; i >= 0; --i) {
    for (int j = i + 1; j < n; ++j) x[i] -= LU[static_cast<size_t>(i) * n + j] * x[j];
    x[i] /= LU[static_cast<size_t>(i) * n + i];
  }
}

}  // namespace

LinearSystem makeSystem(int n) {
  LinearSystem s;
  s.n = n;
  s.K.assign(static_cast<size_t>(n) * n, 0.0);
  s.f.assign(n, 0.0);
  s.prescribed.assign(n, 0);
  s.value.assign(n, 0.0);
  return s;
}

std::vector<double> refineSolution(const LinearSystem& s, const std::vector<double>& u) {
  std::vector<double> A, b;
  imposed(s, A, b);
  std::vector<double> LU = A;
  std::vector<int> pivot;
  if (!factor(LU, pivot, s.n)) return u;
  std::vector<double> x = u;
  double last = 1e300;
  for (int pass = 0; pass < 10; ++pass) {
    std::vector<double> r = b;
    for (int i = 0; i < s.n; ++i)
      for (int j = 0; j < s.n; ++j) r[i] -= A[static_cast<size_t>(i) * s.n + j] * x[j];
    solve(LU, pivot, s.n, r);
    double size = 0;
    for (int i = 0; i < s.n; ++i) {
      x[i] += r[i];
      size = std::fmax(size, std::fabs(r[i]));
    }
    if (size == 0 || size >= last / 2) break;  // no more gain
    last = size;
  }
  return x;
}

double reactionAt(const LinearSystem& s, const std::vector<double>& u, int i) {
  double r = -s.f[i];
  for (int j = 0; j < s.n; ++j) r += s.at(i, j) * u[j];
  return r;
}

}  // namespace femtool
