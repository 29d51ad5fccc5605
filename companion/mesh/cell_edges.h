// companion/mesh/cell_edges.h - the sides of the plane cells, found by their two end nodes.
// Each side is kept in the counter-clockwise direction of its cell, so the body lies on its left.
#pragma once
#include <vector>  // std::vector

#include "companion/mesh/numbered_mesh.h"

namespace femtool::mesh {

struct CellSide {
  int element;   // 1-based element number
  int from, to;  // deck node numbers, counter-clockwise in that element
};

// CellSides - the plane cells at each node (compressed: cellsAt[start[n] .. start[n + 1]) for
// node n, ascending), from which a side is found among the few cells of one of its ends.
struct CellSides {
  const std::vector<NumberedCell>* cells = nullptr;
  std::vector<int> start;
  std::vector<int> cellsAt;
};

CellSides sidesOf(const std::vector<NumberedCell>& cells);

// findSide - the side joining nodes a and b in the first cell (in element order) that has it;
// false when no cell has it.
bool findSide(const CellSides& sides, int a, int b, CellSide& side);

}  // namespace femtool::mesh
