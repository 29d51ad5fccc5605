// companion/draw/spread.cpp - greedy spacing of marks on a grid of cells of the spacing's size.
#include "companion/draw/spread.h"

#include <algorithm>  // std::sort, std::nth_element
#include <cmath>      // std::floor, std::hypot
#include <map>        // std::map
#include <numeric>    // std::iota
#include <utility>    // std::pair

namespace femtool {

// Thins out marks that would overlap on the page and measures how large the elements are drawn,
// which drawCrosses uses to choose the spacing. The marks are visited from strongest to weakest
// and filed in a grid as they are kept, so a candidate is compared with its near neighbours alone.
// Spacing must be positive, and weight needs an entry for each point.
std::vector<size_t> spreadOut(const std::vector<Point>& at, const std::vector<double>& weight, double spacing,
                              const Box& area) {
  std::vector<size_t> order(at.size()), kept;
  std::iota(order.begin(), order.end(), size_t{0});
  // A NaN compares false with everything, which would break the strict ordering that the sort
  // requires.
  auto strength = [&](size_t k) { return weight[k] == weight[k] ? weight[k] : -1e300; };  // NaN last
  // Stable, so among equal weights the lower index wins and the choice is repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return strength(a) > strength(b); });
  std::map<std::pair<long, long>, std::vector<size_t>> cells;  // kept marks by grid cell
  // With spacing 20, x = -5 falls in cell -1 and x = 5 in cell 0; truncation would put both in
  // cell 0.
  auto cellOf = [&](const Point& p) {
    return std::pair<long, long>{static_cast<long>(std::floor(p.x / spacing)),
                                 static_cast<long>(std::floor(p.y / spacing))};
  };
  for (size_t k : order) {
    if (at[k].x < area.x0 || at[k].x > area.x1 || at[k].y < area.y0 || at[k].y > area.y1) continue;
    auto [cx, cy] = cellOf(at[k]);
    bool clear = true;
    // The 3 by 3 block is enough: marks two cells apart differ by more than the spacing, such as x
    // = 19 and x = 40 at spacing 20. A distance equal to the spacing is accepted.
    for (long i = cx - 1; i <= cx + 1 && clear; ++i)
      for (long j = cy - 1; j <= cy + 1 && clear; ++j) {
        auto found = cells.find({i, j});
        if (found == cells.end()) continue;
        for (size_t other : found->second)
          clear = clear && std::hypot(at[k].x - at[other].x, at[k].y - at[other].y) >= spacing;
      }
    if (!clear) continue;
    cells[{cx, cy}].push_back(k);
    kept.push_back(k);
  }
  // Back to index order; the order of strength served the selection alone.
  std::sort(kept.begin(), kept.end());
  return kept;
}

double typicalSide(const Model& m, const std::vector<Point>& nodes, double scale) {
  std::vector<double> shortest;  // per element
  int count = static_cast<int>(nodes.size());
  for (const Element& e : m.elements) {
    double side = 1e300;
    for (int k = 0; k < e.cornerCount; ++k) {
      int a = e.corners[k], b = e.corners[(k + 1) % e.cornerCount];
      if (a < 1 || b < 1 || a > count || b > count) continue;
      double length = std::hypot(nodes[a - 1].x - nodes[b - 1].x, nodes[a - 1].y - nodes[b - 1].y) * scale;
      // Sides of no length, as between repeated corners, would otherwise pull the median towards
      // 0.
      if (length > 0) side = std::min(side, length);
    }
    if (side < 1e300) shortest.push_back(side);
  }
  if (shortest.empty()) return 0;
  // A partial sort suffices for one rank; of four values this takes the third smallest.
  std::nth_element(shortest.begin(), shortest.begin() + shortest.size() / 2, shortest.end());
  return shortest[shortest.size() / 2];
}

}  // namespace femtool
