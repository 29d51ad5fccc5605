// companion/draw/numbers.cpp - node and element numbers that stay readable: a type size from the
// typical element on the page, never below kMinimumLabelSize; element numbers at the centroids
// first, then node numbers beside their nodes, each left out where it would overlap one drawn;
// a picture whose area holds more than kMostNumberedNodes nodes has none.
#include <algorithm>  // std::clamp, std::max
#include <string>     // std::to_string

#include "companion/draw/plot.h"
#include "companion/draw/spread.h"
#include "companion/draw/symbols.h"

namespace femtool {

namespace {

constexpr Rgb kNodeColour{0.10, 0.25, 0.70};

bool cornersInMesh(const Model& m, const Element& e) {
  for (int c = 0; c < 4; ++c)
    if (e.corners[c] < 1 || e.corners[c] > static_cast<int>(m.nodes.size())) return false;
  return true;
}

// nodesIn - the nodes whose page positions lie in the box.
int nodesIn(const std::vector<Point>& page, const Box& b) {
  int count = 0;
  for (const Point& p : page) count += p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1;
  return count;
}

}  // namespace

bool tooManyToNumber(const std::vector<Point>& page, Labels& labels) {
  int inside = nodesIn(page, labels.area);
  if (inside <= kMostNumberedNodes) return false;
  labels.crowded = inside;
  return true;
}

void drawNumbers(cairo_t* cr, const Model& m, const std::vector<Point>& page, double scale, Labels& labels) {
  double size = std::clamp(typicalSide(m, m.nodes, scale) / 3.2, kMinimumLabelSize, 11.0);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  for (size_t k = 0; k < m.elements.size(); ++k) {
    const Element& e = m.elements[k];
    if (!cornersInMesh(m, e)) continue;
    Point c{};
    for (int i = 0; i < e.cornerCount; ++i) {
      c.x += page[e.corners[i] - 1].x / e.cornerCount;
      c.y += page[e.corners[i] - 1].y / e.cornerCount;
    }
    placeLabel(cr, labels, c.x, c.y, std::to_string(k + 1), size, 0.5);
  }
  setColour(cr, kNodeColour);
  for (size_t n = 0; n < page.size(); ++n)
    placeLabel(cr, labels, page[n].x + 2, page[n].y - size * 0.6, std::to_string(n + 1),
               std::max(size * 0.85, kMinimumLabelSize));
}

void noteNumbersLeftOut(cairo_t* cr, Legend& l, const Labels& labels) {
  if (labels.crowded > 0)
    return legendText(cr, l, "no numbers: " + std::to_string(labels.crowded) + " nodes in the picture, more than " +
                                 std::to_string(kMostNumberedNodes) + "; --window zooms in to show them");
  if (labels.dropped == 0) return;
  legendText(cr, l, std::to_string(labels.dropped) + " numbers left out where they would overlap; "
                    "--window zooms in to show them");
}

}  // namespace femtool
