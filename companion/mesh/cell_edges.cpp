// companion/mesh/cell_edges.cpp - the sides of the plane cells, found by their two end nodes.
#include "companion/mesh/cell_edges.h"

#include <algorithm>  // std::minmax

namespace femtool::mesh {

std::map<std::pair<int, int>, CellSide> sidesOf(const std::vector<NumberedCell>& cells) {
  std::map<std::pair<int, int>, CellSide> sides;
  for (std::size_t m = 0; m < cells.size(); ++m) {
    const NumberedCell& c = cells[m];
    if (c.corners < 3) continue;
    for (int k = 0; k < c.corners; ++k) {
      const int from = c.n[k], to = c.n[(k + 1) % c.corners];
      sides.emplace(std::minmax(from, to), CellSide{static_cast<int>(m) + 1, from, to});
    }
  }
  return sides;
}

}  // namespace femtool::mesh
