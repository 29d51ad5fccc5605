// companion/draw/stress_plot.cpp - korvel's results: the undeformed mesh in grey under the
// deformed one, whose elements are coloured by a stress component, with its scale bar and the
// principal directions as crosses (red tension, blue compression, arm length by magnitude).
#include <algorithm>  // std::max, std::minmax_element
#include <cmath>      // std::cos, std::sin, std::fabs
#include <numbers>    // std::numbers::pi
#include <string>     // std::string

#include "companion/derived.h"
#include "companion/draw/plot.h"
#include "companion/draw/symbols.h"
#include "companion/draw/view.h"

namespace femtool {

namespace {

// deformationScale - the factor that makes the largest displacement 8 % of the model's size.
double deformationScale(const Model& m, const Field& u) {
  double largest = 0, xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
  for (size_t n = 0; n < m.nodes.size(); ++n) {
    largest = std::max(largest, std::hypot(u.values[2 * n], u.values[2 * n + 1]));
    xmin = std::min(xmin, m.nodes[n].x);
    xmax = std::max(xmax, m.nodes[n].x);
    ymin = std::min(ymin, m.nodes[n].y);
    ymax = std::max(ymax, m.nodes[n].y);
  }
  double size = std::max(xmax - xmin, ymax - ymin);
  return largest > 0 ? 0.08 * size / largest : 1;
}

// shadeElement - fills the element's current path with the colours at its corners blended
// across it (a mesh pattern of one patch; a triangle's third corner closes it twice); keeps the path.
template <class Map, class ColourOf>
void shadeElement(cairo_t* cr, const Element& e, Map map, ColourOf colourOf) {
  cairo_pattern_t* shade = cairo_pattern_create_mesh();
  cairo_mesh_pattern_begin_patch(shade);
  for (int c = 0; c < 4; ++c) {
    Point p = map(e.corners[c]);
    if (c == 0) cairo_mesh_pattern_move_to(shade, p.x, p.y);
    else cairo_mesh_pattern_line_to(shade, p.x, p.y);
  }
  for (int c = 0; c < 4; ++c) {
    Rgb k = colourOf(e.corners[c]);
    cairo_mesh_pattern_set_corner_color_rgb(shade, c, k.r, k.g, k.b);
  }
  cairo_mesh_pattern_end_patch(shade);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
}

void drawCross(cairo_t* cr, double x, double y, double angle, double a1, double a2) {
  double c = std::cos(angle), s = std::sin(angle);
  const struct { double length, dx, dy; } arms[] = {{a1, c, -s}, {a2, -s, -c}};  // page y is down
  cairo_set_line_width(cr, 1.3);
  for (const auto& arm : arms) {
    if (arm.length > 0) cairo_set_source_rgb(cr, 0.8, 0.0, 0.0);
    else cairo_set_source_rgb(cr, 0.0, 0.1, 0.8);
    double h = std::fabs(arm.length);
    cairo_move_to(cr, x - arm.dx * h, y - arm.dy * h);
    cairo_line_to(cr, x + arm.dx * h, y + arm.dy * h);
    cairo_stroke(cr);
  }
}

}  // namespace

void drawStresses(Canvas& canvas, const Model& m, const PlotOptions& o) {
  cairo_t* cr = canvas.cr;
  const ResultSet& r = m.results.front();
  const Field* u = findField(r.nodeFields, kDisplacement);
  const Field* f = findField(r.elementFields, o.field);
  const Field* atNodes = f ? nullptr : findField(r.nodeFields, o.field);  // recovered: shaded between corners
  if (!f) f = atNodes;
  if (!u || !f) return;
  double scale = o.scale > 0 ? o.scale : deformationScale(m, *u);
  std::vector<Point> moved = m.nodes, all = m.nodes;
  for (size_t n = 0; n < moved.size(); ++n) {
    moved[n].x += scale * u->values[2 * n];
    moved[n].y += scale * u->values[2 * n + 1];
    all.push_back(moved[n]);
  }
  drawTitle(canvas, m.title, "deformed shape x " + formatNumber(scale) + " over the undeformed mesh; " +
                                 o.field + (atNodes ? " recovered at the nodes" : " at the element centroids"));
  View v = fitDrawingArea(all);
  auto [low, high] = std::minmax_element(f->values.begin(), f->values.end());
  double vmin = *low, vmax = *high > *low ? *high : *low + 1;
  auto original = [&](int n) { return Point{v.px(m.nodes[n - 1].x), v.py(m.nodes[n - 1].y)}; };
  auto deformed = [&](int n) { return Point{v.px(moved[n - 1].x), v.py(moved[n - 1].y)}; };
  for (size_t e = 0; e < m.elements.size(); ++e) {
    elementPath(cr, m, m.elements[e], deformed);
    if (atNodes) {
      shadeElement(cr, m.elements[e], deformed, [&](int n) { return colourAt((f->values[n - 1] - vmin) / (vmax - vmin)); });
    } else {
      setColour(cr, colourAt((f->values[e] - vmin) / (vmax - vmin)));
      cairo_fill_preserve(cr);
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
  }
  double dash[] = {3, 2};
  cairo_set_dash(cr, dash, 2, 0);
  for (const Element& e : m.elements) {
    elementPath(cr, m, e, original);
    cairo_set_source_rgba(cr, 0.35, 0.35, 0.35, 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
  const Field* s1 = findField(r.elementFields, "sigma_1");
  const Field* s2 = findField(r.elementFields, "sigma_2");
  const Field* angle = findField(r.elementFields, "angle");
  if (o.principal && s1 && s2 && angle) {
    double largest = 0;
    for (size_t e = 0; e < m.elements.size(); ++e)
      largest = std::max({largest, std::fabs(s1->values[e]), std::fabs(s2->values[e])});
    double arm = 0.35 * std::sqrt(v.size * v.size / std::max<size_t>(m.elements.size(), 1)) * v.scale;
    for (size_t e = 0; e < m.elements.size() && largest > 0; ++e) {
      const Element& el = m.elements[e];
      Point c{};
      for (int k = 0; k < el.cornerCount; ++k) {
        Point p = deformed(el.corners[k]);
        c.x += p.x / el.cornerCount;
        c.y += p.y / el.cornerCount;
      }
      drawCross(cr, c.x, c.y, angle->values[e] * std::numbers::pi / 180, arm * s1->values[e] / largest,
                arm * s2->values[e] / largest);
    }
  }
  drawScaleBar(cr, vmin, vmax, o.field);
  Legend l = startLegend(kBarTop + kBarHeight + 30);
  legendText(cr, l, "deformation scale " + formatNumber(scale));
  legendText(cr, l, "dashed: undeformed mesh");
  if (o.principal) {
    legendText(cr, l, "crosses: principal directions");
    legendText(cr, l, "  red tension, blue compression");
  }
}

}  // namespace femtool
