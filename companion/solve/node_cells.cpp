// companion/solve/node_cells.cpp - a count of each node's elements, its running sum, then each
// element placed under its nodes in element order.
#include "companion/solve/node_cells.h"

#include <cstddef>  // size_t

namespace femtool::solve {

void nodeCells(int nodes, const std::vector<int>& elementNodes, int perElement, std::vector<int64_t>& first,
               std::vector<int>& cells) {
  first.assign(static_cast<size_t>(nodes) + 1, 0);
  for (int n : elementNodes) ++first[static_cast<size_t>(n)];
  for (size_t n = 1; n < first.size(); ++n) first[n] += first[n - 1];
  cells.resize(elementNodes.size());
  std::vector<int64_t> fill(first.begin(), first.end() - 1);
  for (size_t k = 0; k < elementNodes.size(); ++k)
    cells[static_cast<size_t>(fill[static_cast<size_t>(elementNodes[k] - 1)]++)] = static_cast<int>(k / static_cast<size_t>(perElement));
}

}  // namespace femtool::solve
