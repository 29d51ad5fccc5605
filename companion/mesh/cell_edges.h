// companion/mesh/cell_edges.h - the sides of the plane cells, found by their two end nodes.
// Each side is kept in the counter-clockwise direction of its cell, so the body lies on its left.
#pragma once
#include <map>      // std::map
#include <utility>  // std::pair
#include <vector>   // std::vector

#include "companion/mesh/numbered_mesh.h"

namespace femtool::mesh {

struct CellSide {
  int element;   // 1-based element number
  int from, to;  // deck node numbers, counter-clockwise in that element
};

// sidesOf - every side of every plane cell, by its end nodes (the lower number first).
std::map<std::pair<int, int>, CellSide> sidesOf(const std::vector<NumberedCell>& cells);

}  // namespace femtool::mesh
