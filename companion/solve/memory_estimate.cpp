// companion/solve/memory_estimate.cpp - the memory a solve will take, estimated from the counts
// before anything is assembled, against the memory the process may have.
// The factor of a 2-D mesh under nested dissection holds about kFill n log2 n entries (n the
// unknowns); the constant is fitted above the benchmark's squares of 100k to 4M unknowns
// (docs/femtool-solve.md, Limits), so the estimate errs high.
#include <sys/resource.h>  // getrlimit

#include <algorithm>  // std::max
#include <cmath>    // std::log2
#include <cstdio>   // std::snprintf
#include <fstream>  // std::ifstream
#include <ostream>  // std::ostream
#include <string>   // std::string

#include "companion/solve/solve_programs.h"

namespace femtool::solve {

namespace {

constexpr double kFill = 7.0;          // factor entries per unknown and log2 of the unknowns
constexpr double kNodeBytes = 200;     // a node: coordinates, its map, its results, its pattern
constexpr double kElementBytes = 800;  // an element: corners, its results and Gauss-point stresses

double memAvailable() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  double kib = 0;
  while (in >> key >> kib) {
    if (key == "MemAvailable:") return kib * 1024.0;
    in.ignore(256, '\n');
  }
  return 0;
}

std::string gigabytes(double bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f GB", bytes / 1e9);
  return text;
}

}  // namespace

double estimateBytes(int64_t nodes, int64_t elements, int components, int nodesPerElement) {
  const double n = static_cast<double>(nodes) * components;
  const double perColumn = 5.0 * components * (nodesPerElement > 2 ? 1.0 : 0.5);  // upper entries
  const double system = n * perColumn * 16.0 + n * 24.0;
  const double factor = kFill * n * std::log2(std::max(n, 2.0)) * 8.0 + n * 64.0;
  return static_cast<double>(nodes) * kNodeBytes + static_cast<double>(elements) * kElementBytes +
         system + factor;
}

double availableBytes() {
  double available = memAvailable();
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    const double cap = static_cast<double>(limit.rlim_cur);
    if (available == 0 || cap < available) available = cap;
  }
  return available;
}

bool refuseTooLarge(int64_t nodes, int64_t elements, int components, int nodesPerElement,
                    std::ostream& err) {
  const double need = estimateBytes(nodes, elements, components, nodesPerElement);
  const double have = availableBytes();
  if (have == 0 || need <= have) return true;
  err << "femtool solve: the mesh of " << nodes << " nodes and " << elements
      << " elements needs about " << gigabytes(need) << " of memory, and " << gigabytes(have)
      << " is available: nothing assembled\n";
  return false;
}

}  // namespace femtool::solve
