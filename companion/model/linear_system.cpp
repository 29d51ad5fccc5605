// companion/model/linear_system.cpp - a system of n equations and the reaction at one of them.
#include "companion/model/linear_system.h"

namespace femtool {

LinearSystem makeSystem(int n) {
  LinearSystem s;
  s.n = n;
  s.K.assign(static_cast<size_t>(n) * n, 0.0);
  s.f.assign(n, 0.0);
  s.prescribed.assign(n, 0);
  s.value.assign(n, 0.0);
  return s;
}

double reactionAt(const LinearSystem& s, const std::vector<double>& u, int i) {
  double r = -s.f[i];
  for (int j = 0; j < s.n; ++j) r += s.at(i, j) * u[j];
  return r;
}

}  // namespace femtool
