// companion/draw/field_plot.cpp - tessan's results: a colour map of the nodal values and contour
// lines at round values, both from the bilinear field of each element evaluated on a grid of
// sub-cells about 8 points wide (so neither is blocky); the centroid pair of each element as an
// arrow named by what it is for the problem type, spaced out, with an arrow of a round value as
// its scale; the lines of flow with their totals; numbers and coordinate axes.
#include <algorithm>  // std::minmax_element, std::max, std::clamp
#include <array>      // std::array
#include <cmath>      // std::hypot, std::ceil, std::lround
#include <map>        // std::map
#include <string>     // std::to_string

#include "companion/model/derived.h"
#include "companion/model/result_fields.h"
#include "companion/draw/axes.h"
#include "companion/draw/dense_mesh.h"
#include "companion/draw/plot.h"
#include "companion/draw/spread.h"
#include "companion/draw/text.h"
#include "companion/draw/ticks.h"

namespace femtool {

namespace {

// Turns a nodal field into a colour map with contours, arrows and flow lines. drawField picks the
// field, then fixes one view and one range vmin to vmax that the fills, contours and scale bar
// share, so their colours and levels agree. It paints from back to front: fills, white mesh lines,
// contours, arrows, then the bar, legend and flow lines. Node and element numbers stored in the
// model start at 1, so lookups subtract 1.
constexpr Rgb kFlowColour{0.55, 0.0, 0.55};

// The value of the bilinear field and its page position at (s, t) in [0, 1]^2 of an element,
// corners 1, 2, 3, 4 counter-clockwise.
struct Patch {
  Point p[4];
  double z[4];
  Point at(double s, double t) const {
    double w[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
    return {w[0] * p[0].x + w[1] * p[1].x + w[2] * p[2].x + w[3] * p[3].x,
            w[0] * p[0].y + w[1] * p[1].y + w[2] * p[2].y + w[3] * p[3].y};
  }
  double value(double s, double t) const {
    return (1 - s) * (1 - t) * z[0] + s * (1 - t) * z[1] + s * t * z[2] + (1 - s) * t * z[3];
  }
};

Patch patchOf(const Model& m, const Element& e, const View& v, const Field& f) {
  Patch patch;
  for (int k = 0; k < 4; ++k) {
    Point q = m.nodes[e.corners[k] - 1];
    patch.p[k] = {v.px(q.x), v.py(q.y)};
    patch.z[k] = f.values[e.corners[k] - 1];
  }
  return patch;
}

// subdivisions - sub-cells per side: about one per 8 points of the element's longest side.
int subdivisions(const Patch& patch) {
  double longest = 0;
  for (int k = 0; k < 4; ++k)
    longest = std::max(longest, std::hypot(patch.p[k].x - patch.p[(k + 1) % 4].x, patch.p[k].y - patch.p[(k + 1) % 4].y));
  return std::clamp(static_cast<int>(std::ceil(longest / 8)), 4, 32);
}

// fillElement - each sub-cell in the colour of the value at its middle, the colours in 256
// steps and the cells of one colour filled as one path: vector output in every format (a shaded
// mesh pattern would be rasterised in SVG) that stays small.
void fillElement(cairo_t* cr, const Patch& patch, double vmin, double vmax) {
  int n = subdivisions(patch);
  std::map<int, std::vector<std::array<Point, 4>>> cells;  // by colour step
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double s0 = double(i) / n, s1 = double(i + 1) / n, t0 = double(j) / n, t1 = double(j + 1) / n;
      double t = (patch.value((s0 + s1) / 2, (t0 + t1) / 2) - vmin) / (vmax - vmin);
      int step = static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * 255));
      cells[step].push_back({patch.at(s0, t0), patch.at(s1, t0), patch.at(s1, t1), patch.at(s0, t1)});
    }
  cairo_set_line_width(cr, 0.6);
  for (const auto& [step, quads] : cells) {
    for (const auto& c : quads) {
      cairo_move_to(cr, c[0].x, c[0].y);
      for (int k = 1; k < 4; ++k) cairo_line_to(cr, c[k].x, c[k].y);
      cairo_close_path(cr);
    }
    setColour(cr, colourAt(step / 255.0));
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

// contourElement - the level's line through the element's sub-cells, each split in two triangles.
void contourElement(cairo_t* cr, const Patch& patch, double level) {
  int n = subdivisions(patch);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double s[4] = {double(i) / n, double(i + 1) / n, double(i + 1) / n, double(i) / n};
      double t[4] = {double(j) / n, double(j) / n, double(j + 1) / n, double(j + 1) / n};
      Point p[4];
      double z[4];
      for (int k = 0; k < 4; ++k) {
        p[k] = patch.at(s[k], t[k]);
        z[k] = patch.value(s[k], t[k]);
      }
      Point a[3] = {p[0], p[1], p[2]}, b[3] = {p[0], p[2], p[3]};
      double za[3] = {z[0], z[1], z[2]}, zb[3] = {z[0], z[2], z[3]};
      contourTriangle(cr, a, za, level);
      contourTriangle(cr, b, zb, level);
    }
}

// drawContours - lines at the round values of a step about a tenth of the range, the zero line
// (when the range spans zero) heavier; the step, for the legend.
double drawContours(cairo_t* cr, const std::vector<Patch>& patches, double vmin, double vmax) {
  Ticks levels = roundTicks(vmin, vmax, 10);
  for (double level : levels.values) {
    if (level <= vmin || level >= vmax) continue;
    for (const Patch& patch : patches) contourElement(cr, patch, level);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.85);
    cairo_set_line_width(cr, level == 0 ? 2 : 0.9);
    cairo_stroke(cr);
  }
  return levels.step;
}

Point midpoint(const Model& m, int a, int b) {
  return {(m.nodes[a - 1].x + m.nodes[b - 1].x) / 2, (m.nodes[a - 1].y + m.nodes[b - 1].y) / 2};
}

std::string flowText(const Model& m, size_t l) {
  return "line " + std::to_string(l + 1) + ": total " + formatNumber(m.flowLines[l].total);
}

void drawFlowLines(cairo_t* cr, const Model& m, const View& v, Labels& labels) {
  for (size_t l = 0; l < m.flowLines.size(); ++l) {
    const FlowLine& line = m.flowLines[l];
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
    double x = v.px(last.x) + 4, y = v.py(last.y) - 8 - 14 * double(l);
    drawText(cr, x, y, flowText(m, l), 11);
    cairo_text_extents_t e;
    cairo_text_extents(cr, flowText(m, l).c_str(), &e);
    reserve(labels, {x, y - 7, x + e.x_advance, y + 7});  // numbers keep off it
  }
}

// The arrows of the pair: the longest as long as the marks' spacing, and the round value whose
// arrow the legend shows.
struct ArrowScale {
  double largest = 0;  // largest magnitude of the pair
  double length = 0;   // page length of the largest
  double reference = 0;
};

ArrowScale drawPairs(cairo_t* cr, const Model& m, const View& v, const Field& vx, const Field& vy, Labels& labels) {
  ArrowScale a;
  std::vector<double> magnitude;
  for (size_t e = 0; e < m.elements.size(); ++e) {
    magnitude.push_back(std::hypot(vx.values[e], vy.values[e]));
    a.largest = std::max(a.largest, magnitude.back());
  }
  if (!(a.largest > 0)) return a;
  std::vector<Point> page;
  for (const Point& p : m.nodes) page.push_back({v.px(p.x), v.py(p.y)});
  double spacing = std::max(18.0, 0.9 * typicalSide(m, page, 1));
  a.length = 0.9 * spacing;
  a.reference = roundValue(a.largest);
  std::vector<Point> centres = markCentres(m, [&](int n) { return page[n - 1]; });
  for (size_t e : spreadOut(centres, magnitude, spacing, labels.area)) {
    double dx = vx.values[e] / a.largest * a.length, dy = -vy.values[e] / a.largest * a.length;
    drawArrow(cr, centres[e].x + dx / 2, centres[e].y + dy / 2, dx, dy, Rgb{0, 0, 0}, 1.0);
    double hx = std::fabs(dx) / 2 + 3, hy = std::fabs(dy) / 2 + 3;
    reserve(labels, {centres[e].x - hx, centres[e].y - hy, centres[e].x + hx, centres[e].y + hy});
  }
  return a;
}

// pairName - what the centroid pair of output table 2 is for the problem type (of results read
// back from a file, which do not tell it, the pair's names).
std::string pairName(const Model& m) {
  if (!m.typeKnown) return "centroid pair (vx, vy)";
  switch (m.NTYPE) {
    case 1: return "shear stress (tau_xz, tau_yz)";
    case 2: return "velocity (dphi/dx, dphi/dy)";
    case 3: return "velocity (-dpsi/dy, dpsi/dx)";
    case 4: return "seepage velocity";
    case 5: return "heat flux";
    default: return "gradient turned clockwise (dphi/dy, -dphi/dx)";  // treated like torsion
  }
}

void arrowLegend(cairo_t* cr, Legend& l, const ArrowScale& a, const Model& m) {
  legendText(cr, l, "arrows: " + pairName(m));
  if (!(a.largest > 0)) return;
  double length = a.reference / a.largest * a.length;
  drawArrow(cr, kBarLeft + length, l.y, length, 0, Rgb{0, 0, 0}, 1.0);
  drawText(cr, kBarLeft + length + 6, l.y, formatNumber(a.reference), 11);
  l.y += 19;
}

// drawDenseMap - the colour map of a mesh too fine to outline each element (dense_mesh.h): each
// element the colour of the mean of its corners, the mesh's outline alone over it.
void drawDenseMap(cairo_t* cr, const Model& m, const std::vector<Point>& page, const std::vector<Patch>& patches,
                  double vmin, double vmax) {
  std::vector<double> t;
  for (const Patch& p : patches) t.push_back(((p.z[0] + p.z[1] + p.z[2] + p.z[3]) / 4 - vmin) / (vmax - vmin));
  fillDense(cr, m, page, t);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
  cairo_set_line_width(cr, 0.6);
  strokeSides(cr, outlineSides(m), page);
}

// drawMap - the colour map, the element outlines in light white over it (a dense mesh by
// drawDenseMap) and the contours; the contours' step.
double drawMap(cairo_t* cr, const Model& m, const View& v, const std::vector<Patch>& patches, double vmin,
               double vmax) {
  std::vector<Point> page;
  for (const Point& p : m.nodes) page.push_back({v.px(p.x), v.py(p.y)});
  if (isDense(m, page)) {
    drawDenseMap(cr, m, page, patches, vmin, vmax);
    return drawContours(cr, patches, vmin, vmax);
  }
  for (const Patch& patch : patches) fillElement(cr, patch, vmin, vmax);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_set_line_width(cr, 0.5);
  for (const Element& e : m.elements)
    elementPath(cr, m, e, [&](int n) { return Point{v.px(m.nodes[n - 1].x), v.py(m.nodes[n - 1].y)}; });
  cairo_stroke(cr);
  return drawContours(cr, patches, vmin, vmax);
}

}  // namespace

void drawField(Canvas& canvas, const Model& m, const PlotOptions& o) {
  cairo_t* cr = canvas.cr;
  const ResultSet& r = m.results.front();
  const Field* f = findField(r.nodeFields, kValue);
  if (!f) return;
  static const char* names[] = {"", "stress function", "velocity potential", "stream function", "head", "temperature"};
  std::string name = m.typeKnown && m.NTYPE >= 1 && m.NTYPE <= 5 ? names[m.NTYPE] : "value";
  const Field* vx = findField(r.elementFields, kPairX);
  const Field* vy = findField(r.elementFields, kPairY);
  std::string problem = m.problem > 0 ? "PROBLEM " + std::to_string(m.problem) + ": " : "";  // 0: read from results
  drawTitle(canvas, problem + trimmed(showable(m.title)),
            name + ": colour map and contours" + (vx && vy ? "; arrows: " + pairName(m) : ""));
  View v = fitDrawingArea(m.nodes, 0.08, o.window);
  auto [low, high] = std::minmax_element(f->values.begin(), f->values.end());
  double vmin = *low, vmax = *high > *low ? *high : *low + 1;
  std::vector<Patch> patches;
  for (const Element& e : m.elements) patches.push_back(patchOf(m, e, v, *f));
  cairo_save(cr);
  clipToArea(cr, v, o);
  double step = drawMap(cr, m, v, patches, vmin, vmax);
  Labels labels = labelsIn(pictureArea(v, o));
  ArrowScale arrows;
  if (vx && vy) arrows = drawPairs(cr, m, v, *vx, *vy, labels);
  drawFlowLines(cr, m, v, labels);
  std::vector<Point> page;
  for (const Point& p : m.nodes) page.push_back({v.px(p.x), v.py(p.y)});
  if (o.numbers && !tooManyToNumber(page, labels)) drawNumbers(cr, m, page, v.scale, labels);
  cairo_restore(cr);
  drawCoordinateAxes(cr, v, "X", "Y");
  drawScaleBar(cr, vmin, vmax, name);
  Legend legend = startLegend(kBelowBar);
  legendText(cr, legend, "contours every " + formatNumber(step));
  for (size_t l = 0; l < m.flowLines.size(); ++l) legendText(cr, legend, "flow " + flowText(m, l));
  if (vx && vy) arrowLegend(cr, legend, arrows, m);
  for (const auto& [key, value] : r.scalars)
    if (key == "torque" || key == "torque_constant") legendText(cr, legend, key + " " + formatNumber(value));
  if (o.numbers) noteNumbersLeftOut(cr, legend, labels);
}

}  // namespace femtool
