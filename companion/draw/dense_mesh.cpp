// companion/draw/dense_mesh.cpp - the elements counted into their colour levels, then each level
// one path; the outline from the sides sorted so that a shared side comes twice in a row.
#include "companion/draw/dense_mesh.h"

#include <algorithm>      // std::sort, std::clamp, std::minmax
#include <cmath>          // std::lround
#include <unordered_map>  // std::unordered_multimap

#include "companion/draw/plot.h"
#include "companion/draw/spread.h"
#include "companion/draw/symbols.h"

namespace femtool {

// The positions are already in page units, hence the scale of 1.
bool isDense(const Model& m, const std::vector<Point>& page) { return typicalSide(m, page, 1) < kOutlinedSide; }

std::vector<std::pair<int, int>> outlineSides(const Model& m) {
  struct Side {
    std::pair<int, int> key, ends;
  };
  // Each side is kept twice over: key has the smaller node first, so neighbours that run it in
  // opposite directions match, and ends keeps the element's own direction, which outlinePath
  // follows.
  std::vector<Side> sides;
  sides.reserve(m.elements.size() * 4);
  for (const Element& e : m.elements)
    for (int k = 0; k < e.cornerCount; ++k) {
      std::pair<int, int> ends{e.corners[k], e.corners[(k + 1) % e.cornerCount]};
      // A corner repeated in an element gives a side of no length, which would otherwise pass for
      // an outline side.
      if (ends.first != ends.second) sides.push_back({std::minmax(ends.first, ends.second), ends});
    }
  std::sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) { return a.key < b.key; });
  std::vector<std::pair<int, int>> outline;
  for (size_t k = 0; k < sides.size();) {
    size_t same = k + 1;
    while (same < sides.size() && sides[same].key == sides[k].key) ++same;
    // Sides 2-3 and 3-2 of two neighbours share the key (2, 3), a run of two, and are dropped; a
    // run of one is outline.
    if (same - k == 1) outline.push_back(sides[k].ends);
    k = same;
  }
  return outline;
}

void fillDense(cairo_t* cr, const Model& m, const std::vector<Point>& page, const std::vector<double>& t) {
  std::vector<int> level(m.elements.size());
  std::vector<size_t> start(kDenseLevels + 1, 0);
  for (size_t e = 0; e < m.elements.size(); ++e) {
    // NaN is unequal to itself and goes to level 0; clamp would let it through to an unusable
    // index.
    double at = t[e] == t[e] ? std::clamp(t[e], 0.0, 1.0) : 0.0;
    level[e] = static_cast<int>(std::lround(at * (kDenseLevels - 1)));
    ++start[level[e] + 1];
  }
  // Counts were stored one place up, so the running sum makes start[k] the first slot of level k
  // and start[k + 1] its end: counts 2, 0, 3 give 0, 2, 2, 5.
  for (int k = 0; k < kDenseLevels; ++k) start[k + 1] += start[k];
  // next is a copy that advances as slots fill; start must stay intact for the drawing loop.
  std::vector<size_t> byLevel(m.elements.size()), next(start.begin(), start.end() - 1);
  for (size_t e = 0; e < m.elements.size(); ++e) byLevel[next[level[e]]++] = e;
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (int k = 0; k < kDenseLevels; ++k) {
    if (start[k] == start[k + 1]) continue;
    for (size_t i = start[k]; i < start[k + 1]; ++i)
      if (!elementIsBad(m, m.elements[byLevel[i]]))
        elementPath(cr, m, m.elements[byLevel[i]], [&](int n) { return page[n - 1]; });
    setColour(cr, colourAt(k / double(kDenseLevels - 1)));
    // The fill also clears the path, so the next level starts empty.
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void outlinePath(cairo_t* cr, const std::vector<std::pair<int, int>>& sides, const std::vector<Point>& page) {
  // A multimap, since several sides can leave a node where two loops touch.
  std::unordered_multimap<int, size_t> from;  // the sides leaving each node
  for (size_t k = 0; k < sides.size(); ++k) from.emplace(sides[k].first, k);
  std::vector<char> used(sides.size(), 0);
  for (size_t first = 0; first < sides.size(); ++first) {
    if (used[first]) continue;
    cairo_move_to(cr, page[sides[first].first - 1].x, page[sides[first].first - 1].y);
    // Sides 1-2, 2-3, 3-1 draw 1, 2, 3, 1; the side leaving 1 is then used, which ends the loop.
    for (size_t k = first; !used[k];) {
      used[k] = 1;
      int end = sides[k].second;
      cairo_line_to(cr, page[end - 1].x, page[end - 1].y);
      auto [next, last] = from.equal_range(end);
      while (next != last && used[next->second]) ++next;
      if (next == last) break;
      k = next->second;
    }
    cairo_close_path(cr);
  }
}

void strokeSides(cairo_t* cr, const std::vector<std::pair<int, int>>& sides, const std::vector<Point>& page) {
  for (const auto& [a, b] : sides) {
    cairo_move_to(cr, page[a - 1].x, page[a - 1].y);
    cairo_line_to(cr, page[b - 1].x, page[b - 1].y);
  }
  cairo_stroke(cr);
}

}  // namespace femtool
