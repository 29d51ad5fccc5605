// companion/draw/field_plot.cpp - tessan's results: a colour map of the nodal values (each
// element shaded bilinearly from its corners), contour lines at ten levels, the centroid
// pair as arrows, and the lines of flow drawn through their elements with their totals.
#include <algorithm>  // std::minmax_element, std::max
#include <cmath>      // std::hypot, std::sqrt
#include <string>     // std::to_string
#include <utility>    // std::pair

#include "companion/derived.h"
#include "companion/draw/plot.h"
#include "companion/draw/symbols.h"
#include "companion/draw/view.h"

namespace femtool {

namespace {

// Turns a nodal field into a colour map with contours, arrows and flow lines. drawField picks the
// field, then fixes one view and one range vmin to vmax that the fills, contours and scale bar
// share, so their colours and levels agree. It paints from back to front: fills, white mesh lines,
// contours, arrows, then the bar, legend and flow lines. Node and element numbers stored in the
// model start at 1, so lookups subtract 1.
constexpr Rgb kFlowColour{0.55, 0.0, 0.55};

// fillElement - the element in 5 x 5 bilinear sub-cells, each of the colour of the value at its
// middle: vector output in every format (a shaded mesh pattern would be rasterised in SVG).
void fillElement(cairo_t* cr, const Model& m, const Element& e, const View& v, const Field& f, double vmin, double vmax) {
  const int n = 5;
  Point p[4];
  double z[4];
  for (int k = 0; k < 4; ++k) {
    Point q = m.nodes[e.corners[k] - 1];
    p[k] = {v.px(q.x), v.py(q.y)};
    z[k] = f.values[e.corners[k] - 1];
  }
  // The four weights sum to 1. At s = t = 0.1, the middle of the first cell, they are 0.81, 0.09,
  // 0.01 and 0.09, so corner 1 dominates. The same weights give both the page position and the
  // value.
  auto at = [&](double s, double t) {  // s, t in [0, 1]; corners 1, 2, 3, 4 counter-clockwise
    double w[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
    Point q{};
    double value = 0;
    for (int k = 0; k < 4; ++k) {
      q.x += w[k] * p[k].x;
      q.y += w[k] * p[k].y;
      value += w[k] * z[k];
    }
    return std::pair<Point, double>{q, value};
  };
  cairo_set_line_width(cr, 0.6);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double s0 = double(i) / n, s1 = double(i + 1) / n, t0 = double(j) / n, t1 = double(j + 1) / n;
      Point c[4] = {at(s0, t0).first, at(s1, t0).first, at(s1, t1).first, at(s0, t1).first};
      setColour(cr, colourAt((at((s0 + s1) / 2, (t0 + t1) / 2).second - vmin) / (vmax - vmin)));
      cairo_move_to(cr, c[0].x, c[0].y);
      for (int k = 1; k < 4; ++k) cairo_line_to(cr, c[k].x, c[k].y);
      cairo_close_path(cr);
      cairo_fill_preserve(cr);
      cairo_stroke(cr);  // the same colour over the seams
    }
}

// contourTriangle - the segment where the linear field of a triangle crosses level.
void contourTriangle(cairo_t* cr, const Point p[3], const double z[3], double level) {
  Point ends[2];
  int found = 0;
  for (int k = 0; k < 3 && found < 2; ++k) {
    int j = (k + 1) % 3;
    // The first test finds a level strictly inside the side; the second finds it at the starting
    // corner, so the side that ends there does not count it again. With z = {1, 3, 2} and level 2,
    // side 0 crosses at t = 0.5, side 1 is passed over and side 2 gives its start at t = 0. Either
    // test implies z[k] != z[j], so the division below is defined.
    if ((z[k] - level) * (z[j] - level) < 0 || (z[k] == level && z[j] != level)) {
      double t = (level - z[k]) / (z[j] - z[k]);
      ends[found++] = {p[k].x + t * (p[j].x - p[k].x), p[k].y + t * (p[j].y - p[k].y)};
    }
  }
  // A level that misses the triangle or just touches one corner leaves fewer than two ends.
  if (found < 2) return;
  cairo_move_to(cr, ends[0].x, ends[0].y);
  cairo_line_to(cr, ends[1].x, ends[1].y);
}

void drawContours(cairo_t* cr, const Model& m, const View& v, const Field& f, double vmin, double vmax) {
  cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.85);
  cairo_set_line_width(cr, 0.9);
  for (int level = 1; level < 10; ++level) {
    double z0 = vmin + (vmax - vmin) * level / 10;
    for (const Element& e : m.elements) {
      Point p[4];
      double z[4];
      for (int k = 0; k < 4; ++k) {
        p[k] = {v.px(m.nodes[e.corners[k] - 1].x), v.py(m.nodes[e.corners[k] - 1].y)};
        z[k] = f.values[e.corners[k] - 1];
      }
      // Cutting along the diagonal from corner 1 to corner 3 gives two linear triangles, each with
      // at most one segment per level.
      Point a[3] = {p[0], p[1], p[2]}, b[3] = {p[0], p[2], p[3]};
      double za[3] = {z[0], z[1], z[2]}, zb[3] = {z[0], z[2], z[3]};
      contourTriangle(cr, a, za, z0);
      contourTriangle(cr, b, zb, z0);
    }
  }
  cairo_stroke(cr);
}

Point midpoint(const Model& m, int a, int b) {
  return {(m.nodes[a - 1].x + m.nodes[b - 1].x) / 2, (m.nodes[a - 1].y + m.nodes[b - 1].y) / 2};
}

void drawFlowLines(cairo_t* cr, const Model& m, const View& v, Legend& legend) {
  for (size_t l = 0; l < m.flowLines.size(); ++l) {
    const FlowLine& line = m.flowLines[l];
    // Set again for each line, because legendText leaves the context black.
    setColour(cr, kFlowColour);
    cairo_set_line_width(cr, 3);
    Point last{};
    for (int e : line.elements) {
      if (e < 1 || e > static_cast<int>(m.elements.size())) continue;
      const Element& el = m.elements[e - 1];
      Point a = midpoint(m, el.corners[0], el.corners[1]), b = midpoint(m, el.corners[2], el.corners[3]);
      cairo_move_to(cr, v.px(a.x), v.py(a.y));
      cairo_line_to(cr, v.px(b.x), v.py(b.y));
      last = b;
    }
    cairo_stroke(cr);
    std::string text = "line " + std::to_string(l + 1) + ": total " + formatNumber(line.total);
    // Each later label moves up 14 more, so lines that end at the same place stay readable:
    // offsets of -8, -22, -36.
    drawText(cr, v.px(last.x) + 4, v.py(last.y) - 8 - 14 * double(l), text, 11);
    legendText(cr, legend, "flow " + text);
  }
}

void drawPairs(cairo_t* cr, const Model& m, const View& v, const Field& vx, const Field& vy) {
  double largest = 0;
  for (size_t e = 0; e < m.elements.size(); ++e) largest = std::max(largest, std::hypot(vx.values[e], vy.values[e]));
  if (largest == 0) return;
  // Takes the elements as equal squares filling a square of side v.size: with 100 of them the
  // spacing is v.size / 10, and the longest arrow is 0.8 of that, turned into page units by
  // v.scale.
  double arm = 0.8 * std::sqrt(v.size * v.size / std::max<size_t>(m.elements.size(), 1)) * v.scale;
  for (size_t e = 0; e < m.elements.size(); ++e) {
    const Element& el = m.elements[e];
    Point c{};
    for (int k = 0; k < 4; ++k) {
      c.x += m.nodes[el.corners[k] - 1].x / 4;
      c.y += m.nodes[el.corners[k] - 1].y / 4;
    }
    double dx = vx.values[e] / largest * arm, dy = -vy.values[e] / largest * arm;
    // drawArrow wants the tip, so half the vector is added to put the arrow's middle on the
    // centroid; dy was negated because page y runs down.
    drawArrow(cr, v.px(c.x) + dx / 2, v.py(c.y) + dy / 2, dx, dy, Rgb{0, 0, 0}, 1.0);
  }
}

}  // namespace

void drawField(Canvas& canvas, const Model& m, const PlotOptions&) {
  cairo_t* cr = canvas.cr;
  const ResultSet& r = m.results.front();
  const Field* f = findField(r.nodeFields, kValue);
  if (!f) return;
  static const char* names[] = {"", "stress function", "velocity potential", "stream function", "head", "temperature"};
  std::string name = m.NTYPE >= 1 && m.NTYPE <= 5 ? names[m.NTYPE] : "value";
  drawTitle(canvas, "PROBLEM " + std::to_string(m.problem) + ": " + m.title,
            name + ": colour map and contours; arrows: the centroid pair of output table 2");
  View v = fitDrawingArea(m.nodes);
  auto [low, high] = std::minmax_element(f->values.begin(), f->values.end());
  // A constant field gets a range of 1, say 20 to 21, which avoids a zero divisor; it is then
  // filled in the colour for 0 and meets no contour level.
  double vmin = *low, vmax = *high > *low ? *high : *low + 1;
  for (const Element& e : m.elements) fillElement(cr, m, e, v, *f, vmin, vmax);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_set_line_width(cr, 0.5);
  for (const Element& e : m.elements)
    elementPath(cr, m, e, [&](int n) { return Point{v.px(m.nodes[n - 1].x), v.py(m.nodes[n - 1].y)}; });
  cairo_stroke(cr);
  drawContours(cr, m, v, *f, vmin, vmax);
  const Field* vx = findField(r.elementFields, "vx");
  const Field* vy = findField(r.elementFields, "vy");
  if (vx && vy) drawPairs(cr, m, v, *vx, *vy);
  drawScaleBar(cr, vmin, vmax, name);
  Legend legend = startLegend(kBarTop + kBarHeight + 30);
  legendText(cr, legend, "contours: 10 equal steps");
  drawFlowLines(cr, m, v, legend);
  for (const auto& [key, value] : r.scalars)
    if (key == "torque" || key == "torque_constant") legendText(cr, legend, key + " " + formatNumber(value));
}

}  // namespace femtool
