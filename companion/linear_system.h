// companion/linear_system.h - the assembled system of a model in double precision, for the
// results the reports lack: reactions at the prescribed components and the solution improved
// by iterative refinement. Dense storage: the programs' systems have at most 440 equations.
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

// refineSolution - starts from u (the 32-bit solution) and improves it by iterative refinement
// in double precision on the system with its prescribed values imposed; returns the result.
// A singular system returns u unchanged.
std::vector<double> refineSolution(const LinearSystem& s, const std::vector<double>& u);

// reactionAt - (K u - f) at equation i: the force the support supplies.
double reactionAt(const LinearSystem& s, const std::vector<double>& u, int i);

}  // namespace femtool
