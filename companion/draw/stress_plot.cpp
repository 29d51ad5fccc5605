// companion/draw/stress_plot.cpp - korvel's results: the undeformed mesh in grey under the
// deformed one, whose elements are coloured by a stress component, with its scale bar, the
// principal directions as crosses (red tension, blue compression, arm length by magnitude,
// spaced out and inside the body), node and element numbers and the coordinate axes.
#include <algorithm>  // std::max, std::minmax_element
#include <cmath>      // std::cos, std::sin, std::fabs
#include <numbers>    // std::numbers::pi
#include <string>     // std::string

#include "companion/model/derived.h"
#include "companion/draw/axes.h"
#include "companion/draw/dense_mesh.h"
#include "companion/draw/plot.h"
#include "companion/draw/spread.h"

namespace femtool {

namespace {

// deformationScale - the factor that makes the largest displacement 8 % of the model's size.
double deformationScale(const Model& m, const Field& u) {
  double largest = 0, xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
  for (size_t n = 0; n < m.nodes.size(); ++n) {
    // Displacements are interleaved: x at 2n and y at 2n + 1.
    largest = std::max(largest, std::hypot(u.values[2 * n], u.values[2 * n + 1]));
    xmin = std::min(xmin, m.nodes[n].x);
    xmax = std::max(xmax, m.nodes[n].x);
    ymin = std::min(ymin, m.nodes[n].y);
    ymax = std::max(ymax, m.nodes[n].y);
  }
  double size = std::max(xmax - xmin, ymax - ymin);
  // A model 10 wide with a largest displacement of 0.002 is scaled by 0.8 / 0.002 = 400; with no
  // displacement the factor is 1, which avoids a division by zero.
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
  // At angle 0 the first arm lies horizontal and the second vertical; a positive angle turns both
  // counter-clockwise on the page.
  const struct { double length, dx, dy; } arms[] = {{a1, c, -s}, {a2, -s, -c}};  // page y is down
  cairo_set_line_width(cr, 1.3);
  for (const auto& arm : arms) {
    if (arm.length > 0) cairo_set_source_rgb(cr, 0.8, 0.0, 0.0);
    else cairo_set_source_rgb(cr, 0.0, 0.1, 0.8);
    // The sign has already chosen the colour; the arm reaches this far to both sides of the
    // centre.
    double h = std::fabs(arm.length);
    cairo_move_to(cr, x - arm.dx * h, y - arm.dy * h);
    cairo_line_to(cr, x + arm.dx * h, y + arm.dy * h);
    cairo_stroke(cr);
  }
}

// meets - the page box of the element's corners reaches into area grown by 2 points (a pixel and
// its antialiasing): an element beyond that adds nothing to a clip inside area.
bool meets(const Element& e, const std::vector<Point>& page, const Box& area) {
  Box b{1e300, 1e300, -1e300, -1e300};
  for (int c = 0; c < e.cornerCount; ++c) {
    const Point& p = page[e.corners[c] - 1];
    b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  }
  return b.x1 >= area.x0 - 2 && b.x0 <= area.x1 + 2 && b.y1 >= area.y0 - 2 && b.y0 <= area.y1 + 2;
}

// clipToBody - clips what follows to the union of the elements at their page positions that meet
// the area (of a dense mesh, to its outline). Inside a window of the benchmark's 160,000
// elements the path of them all took 6 s; of those in the window, none.
void clipToBody(cairo_t* cr, const Model& m, const std::vector<Point>& page, const Box& area) {
  if (isDense(m, page)) outlinePath(cr, outlineSides(m), page);
  else
    for (const Element& e : m.elements)
      if (!elementIsBad(m, e) && meets(e, page, area)) elementPath(cr, m, e, [&](int n) { return page[n - 1]; });
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
}

// drawCrosses - the principal crosses at the centroids, spaced out so that they do not pile up
// where the elements are small (the strongest kept), the longest arm 0.45 of the spacing, and
// clipped to the body.
void drawCrosses(cairo_t* cr, const Model& m, const std::vector<Point>& page, const Field& s1, const Field& s2,
                 const Field& angle, Labels& labels) {
  std::vector<Point> centres = markCentres(m, [&](int n) { return page[n - 1]; });
  std::vector<double> strength;
  double largest = 0;
  for (size_t e = 0; e < m.elements.size(); ++e) {
    strength.push_back(std::max(std::fabs(s1.values[e]), std::fabs(s2.values[e])));
    largest = std::max(largest, strength.back());
  }
  if (!(largest > 0)) return;
  double spacing = std::max(18.0, 0.8 * typicalSide(m, page, 1));
  cairo_save(cr);
  clipToBody(cr, m, page, labels.area);
  for (size_t e : spreadOut(centres, strength, spacing, labels.area)) {
    double arm = 0.45 * spacing * strength[e] / largest;
    drawCross(cr, centres[e].x, centres[e].y, angle.values[e] * std::numbers::pi / 180,
              0.45 * spacing * s1.values[e] / largest, 0.45 * spacing * s2.values[e] / largest);
    reserve(labels, {centres[e].x - arm, centres[e].y - arm, centres[e].x + arm, centres[e].y + arm});
  }
  cairo_restore(cr);
}

// drawMeshes - the deformed elements (page positions) coloured by f over vmin to vmax (a value
// per element, or per node shaded between the corners when atNodes), and the undeformed ones
// dashed; a dense mesh by drawDenseMeshes.
// drawDenseMeshes - drawMeshes for a mesh too fine to outline each element (dense_mesh.h): each
// element one colour (a node field's mean over its corners), the deformed outline solid and the
// undeformed one dashed.
void drawDenseMeshes(cairo_t* cr, const Model& m, const View& v, const std::vector<Point>& page, const Field& f,
                     bool atNodes, double vmin, double vmax) {
  std::vector<double> t(m.elements.size());
  for (size_t e = 0; e < m.elements.size(); ++e) {
    const Element& el = m.elements[e];
    double value = 0;
    if (atNodes)
      for (int c = 0; c < el.cornerCount; ++c) value += f.values[el.corners[c] - 1] / el.cornerCount;
    else value = f.values[e];
    t[e] = (value - vmin) / (vmax - vmin);
  }
  fillDense(cr, m, page, t);
  std::vector<std::pair<int, int>> outline = outlineSides(m);
  std::vector<Point> original;
  for (const Point& p : m.nodes) original.push_back({v.px(p.x), v.py(p.y)});
  cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
  cairo_set_line_width(cr, 0.6);
  strokeSides(cr, outline, page);
  double dash[] = {3, 2};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_source_rgba(cr, 0.35, 0.35, 0.35, 0.8);
  strokeSides(cr, outline, original);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void drawMeshes(cairo_t* cr, const Model& m, const View& v, const std::vector<Point>& page, const Field& f,
                bool atNodes, double vmin, double vmax) {
  if (isDense(m, page)) return drawDenseMeshes(cr, m, v, page, f, atNodes, vmin, vmax);
  auto original = [&](int n) { return Point{v.px(m.nodes[n - 1].x), v.py(m.nodes[n - 1].y)}; };
  auto deformed = [&](int n) { return page[n - 1]; };
  auto colourOf = [&](double value) { return colourAt((value - vmin) / (vmax - vmin)); };
  for (size_t e = 0; e < m.elements.size(); ++e) {
    elementPath(cr, m, m.elements[e], deformed);
    if (atNodes) {
      shadeElement(cr, m.elements[e], deformed, [&](int n) { return colourOf(f.values[n - 1]); });
    } else {
      setColour(cr, colourOf(f.values[e]));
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
  View v = fitDrawingArea(all, 0.08, o.window);
  auto [low, high] = std::minmax_element(f->values.begin(), f->values.end());
  double vmin = *low, vmax = *high > *low ? *high : *low + 1;
  std::vector<Point> page;
  for (const Point& p : moved) page.push_back({v.px(p.x), v.py(p.y)});
  cairo_save(cr);
  clipToArea(cr, v, o);
  drawMeshes(cr, m, v, page, *f, atNodes != nullptr, vmin, vmax);
  const Field* s1 = findField(r.elementFields, "sigma_1");
  const Field* s2 = findField(r.elementFields, "sigma_2");
  const Field* angle = findField(r.elementFields, "angle");
  Labels labels = labelsIn(pictureArea(v, o));
  if (o.principal && s1 && s2 && angle) drawCrosses(cr, m, page, *s1, *s2, *angle, labels);
  if (o.numbers && !tooManyToNumber(page, labels)) drawNumbers(cr, m, page, v.scale, labels);
  cairo_restore(cr);
  drawCoordinateAxes(cr, v, axisName(m, 0), axisName(m, 1));
  drawScaleBar(cr, vmin, vmax, o.field);
  Legend l = startLegend(kBelowBar);
  legendText(cr, l, "deformation scale " + formatNumber(scale));
  legendText(cr, l, isDense(m, page) ? "dashed: undeformed outline" : "dashed: undeformed mesh");
  if (o.principal) legendText(cr, l, "crosses: principal directions, red tension, blue compression");
  if (o.numbers) noteNumbersLeftOut(cr, l, labels);
}

}  // namespace femtool
