// companion/model/linear_system.h - the assembled system of a model in double precision as the
// program's double shadow forms it, before its prescribed values, for the reactions at the
// prescribed components. Dense storage: the programs' systems have at most 440 equations.
#pragma once
#include <cstddef>  // size_t
#include <vector>   // std::vector

namespace femtool {

struct LinearSystem {
  int n = 0;                      // equations
  std::vector<double> K;          // n x n, row-major, before any prescribed value
  std::vector<double> f;          // the load vector the program forms
  std::vector<char> prescribed;   // per equation: 1 when its value is prescribed
  std::vector<double> value;      // the prescribed value, where prescribed
  double at(int i, int j) const { return K[static_cast<size_t>(i) * n + j]; }
  void add(int i, int j, double v) { K[static_cast<size_t>(i) * n + j] += v; }
};

LinearSystem makeSystem(int n);

// reactionAt - (K u - f) at equation i: the force the support supplies.
double reactionAt(const LinearSystem& s, const std::vector<double>& u, int i);

}  // namespace femtool
