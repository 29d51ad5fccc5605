// companion/draw/spread.h - marks (principal crosses, arrows) spaced out on the page so that they
// do not pile up where the elements are small: the strongest first, each kept only when no kept
// mark is closer than the spacing.
#pragma once
#include <cstddef>  // size_t
#include <vector>   // std::vector

#include "companion/draw/labels.h"
#include "companion/model/model.h"

namespace femtool {

// spreadOut - the indices of the points (page) kept, strongest weight first, no two closer than
// spacing; none outside area (a window's box), so that one there cannot push out one inside.
std::vector<size_t> spreadOut(const std::vector<Point>& at, const std::vector<double>& weight, double spacing,
                              const Box& area);

// typicalSide - the median over the elements of their shortest side on the page (scale page
// units per model unit), of the positions given per node; 0 when there is no element.
double typicalSide(const Model& m, const std::vector<Point>& nodes, double scale);

// markCentres - the page centroid of each element of the positions given per node.
template <class Map>
std::vector<Point> markCentres(const Model& m, Map map) {
  std::vector<Point> centres;
  for (const Element& e : m.elements) {
    Point c{};
    for (int k = 0; k < e.cornerCount; ++k) {
      Point p = map(e.corners[k]);
      c.x += p.x / e.cornerCount;
      c.y += p.y / e.cornerCount;
    }
    centres.push_back(c);
  }
  return centres;
}

}  // namespace femtool
