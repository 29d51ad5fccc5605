// companion/solve/node_cells.h - the elements that hold each node, in compressed rows: what both
// the matrix's pattern and the ordering's node graph walk to find a node's neighbours.
#pragma once
#include <cstdint>  // int64_t
#include <vector>   // std::vector

namespace femtool::solve {

// nodeCells - for each node n (1 .. nodes), the elements that hold it, ascending:
// cells[first[n - 1] .. first[n]). elementNodes holds perElement 1-based node numbers an element.
void nodeCells(int nodes, const std::vector<int>& elementNodes, int perElement, std::vector<int64_t>& first,
               std::vector<int>& cells);

}  // namespace femtool::solve
