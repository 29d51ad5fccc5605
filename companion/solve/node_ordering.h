// companion/solve/node_ordering.h - nested dissection (METIS) or minimum degree (AMD) of the node
// graph, expanded to the unknowns: the nodes ordered, then each node's unknowns in turn. Half the
// graph of the unknowns for korvel, so the ordering takes about half the time and loses nothing
// (the components of a node always share their columns).
#pragma once
#include <cstdint>  // int64_t
#include <vector>   // std::vector

#include "companion/solve/sparse_system.h"

namespace femtool::solve {

// nodeNestedDissection - Perm[k] = the unknown eliminated k-th; empty when METIS fails or was
// not found when femtool was built (the ordering is then AMD's).
std::vector<int64_t> nodeNestedDissection(const SparseSystem& s);

// nodeMinimumDegree - the same from AMD on the node graph; empty when AMD fails.
std::vector<int64_t> nodeMinimumDegree(const SparseSystem& s);

}  // namespace femtool::solve
