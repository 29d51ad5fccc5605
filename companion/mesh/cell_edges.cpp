// companion/mesh/cell_edges.cpp - the sides of the plane cells, found by their two end nodes.
#include "companion/mesh/cell_edges.h"

#include <algorithm>  // std::max

namespace femtool::mesh {

CellSides sidesOf(const std::vector<NumberedCell>& cells) {
  CellSides s;
  // Only the address is kept, so `cells` must outlive the result and stay in place.
  s.cells = &cells;
  int highest = 0;
  for (const NumberedCell& c : cells)
    for (int k = 0; k < c.corners; ++k) highest = std::max(highest, c.n[k]);
  // Two extra entries: one because node numbers index directly, one so that start[highest + 1]
  // exists as the end of the last range.
  s.start.assign(static_cast<std::size_t>(highest) + 2, 0);
  for (const NumberedCell& c : cells)
    if (c.corners >= 3)
      for (int k = 0; k < c.corners; ++k) ++s.start[static_cast<std::size_t>(c.n[k]) + 1];
  // Counts sit one slot late, so the running sum makes start[n] the cells listed before node n.
  // Triangles 1-2-3 and 2-4-3 give 0, 0, 1, 3, 5, 6.
  for (std::size_t n = 1; n < s.start.size(); ++n) s.start[n] += s.start[n - 1];
  s.cellsAt.resize(static_cast<std::size_t>(s.start.back()));
  // A moving copy of the range starts, so filling leaves `start` intact.
  std::vector<int> fill(s.start.begin(), s.start.end() - 1);
  for (std::size_t m = 0; m < cells.size(); ++m)
    if (cells[m].corners >= 3)
      for (int k = 0; k < cells[m].corners; ++k) {
        int& next = fill[static_cast<std::size_t>(cells[m].n[k])];
        s.cellsAt[static_cast<std::size_t>(next++)] = static_cast<int>(m);
      }
  return s;
}

bool findSide(const CellSides& sides, int a, int b, CellSide& side) {
  // Guards the read of start[a + 1]; b is only compared and needs no check.
  if (a < 0 || static_cast<std::size_t>(a) + 1 >= sides.start.size()) return false;
  for (int p = sides.start[static_cast<std::size_t>(a)]; p < sides.start[static_cast<std::size_t>(a) + 1]; ++p) {
    const int m = sides.cellsAt[static_cast<std::size_t>(p)];
    const NumberedCell& c = (*sides.cells)[static_cast<std::size_t>(m)];
    for (int k = 0; k < c.corners; ++k) {
      const int from = c.n[k], to = c.n[(k + 1) % c.corners];
      if ((from == a && to == b) || (from == b && to == a)) {
        // The ends follow the cell's corner order, whichever way round the caller gave a and b.
        side = CellSide{m + 1, from, to};
        return true;
      }
    }
  }
  return false;
}

}  // namespace femtool::mesh
