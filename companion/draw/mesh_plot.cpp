// companion/draw/mesh_plot.cpp - the 2-D mesh: materials as fill colours, bad elements marked,
// supports and prescribed values as symbols, nodal and edge loads as arrows scaled to their
// size and labelled with their values, node and element numbers where they stay readable, and
// the coordinate axes; all of it, or the window's region.
#include <algorithm>  // std::max, std::min
#include <cmath>      // std::hypot
#include <string>     // std::to_string
#include <vector>     // std::vector

#include "companion/draw/axes.h"
#include "companion/draw/plot.h"

namespace femtool {

namespace {

constexpr Rgb kLoadColour{0.80, 0.10, 0.10}, kEdgeLoadColour{0.85, 0.45, 0.0}, kBadColour{0.90, 0.0, 0.0};

bool cornersInMesh(const Model& m, const Element& e) {
  for (int c = 0; c < 4; ++c)
    if (e.corners[c] < 1 || e.corners[c] > static_cast<int>(m.nodes.size())) return false;
  return true;
}

void drawElements(cairo_t* cr, const Model& m, const View& v, int& bad) {
  auto map = [&](int n) { return Point{v.px(m.nodes[n - 1].x), v.py(m.nodes[n - 1].y)}; };
  for (const Element& e : m.elements) {
    if (elementIsBad(m, e)) continue;
    elementPath(cr, m, e, map);
    setColour(cr, materialColour(e.material));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  for (const Element& e : m.elements) {  // bad ones on top, so they show
    if (!elementIsBad(m, e) || !cornersInMesh(m, e)) continue;
    ++bad;
    elementPath(cr, m, e, map);
    setColour(cr, kBadColour, 0.25);
    cairo_fill_preserve(cr);
    setColour(cr, kBadColour);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

void drawSupports(cairo_t* cr, const Model& m, const View& v) {
  for (const Support& s : m.supports) {
    if (s.node < 1 || s.node > static_cast<int>(m.nodes.size())) continue;
    double x = v.px(m.nodes[s.node - 1].x), y = v.py(m.nodes[s.node - 1].y);
    // With one component per node a square is enough; otherwise the triangle's direction shows
    // which component is held.
    if (m.components == 1) drawPrescribed(cr, x, y);
    else drawSupport(cr, x, y, s.component);
  }
}

// loadText - a load's value: the one component it has, or both.
std::string loadText(double x, double y, int components) {
  if (y == 0 || components == 1) return formatNumber(x);
  if (x == 0) return formatNumber(y);
  return "(" + formatNumber(x) + ", " + formatNumber(y) + ")";
}

// A load's value, to be written beyond the tail of its arrow (dx, dy from the tail to the tip).
struct LoadValue {
  double tailX, tailY, dx, dy;
  std::string text;
  Rgb colour;
};

// arrowBox - the page box of an arrow from its tail, for the load values to keep off.
Box arrowBox(double tailX, double tailY, double dx, double dy) {
  const double pad = 3;
  return {std::min(tailX, tailX + dx) - pad, std::min(tailY, tailY + dy) - pad, std::max(tailX, tailX + dx) + pad,
          std::max(tailY, tailY + dy) + pad};
}

// placeValues - each load's value beyond its tail, clear of the arrows and of the values placed
// before it (of loads on one line of nodes, the first stays); the numbers then keep off them.
void placeValues(cairo_t* cr, const std::vector<LoadValue>& values, Labels& arrows, Labels& numbers) {
  size_t first = arrows.taken.size();
  for (const LoadValue& value : values) {
    double length = std::max(std::hypot(value.dx, value.dy), 1e-9), ux = value.dx / length, uy = value.dy / length;
    double align = ux > 0.5 ? 1 : ux < -0.5 ? 0 : 0.5;
    setColour(cr, value.colour);
    placeLabel(cr, arrows, value.tailX - ux * 5, value.tailY - uy * 11, value.text, 9.5, align);
  }
  for (size_t k = first; k < arrows.taken.size(); ++k) reserve(numbers, arrows.taken[k]);
}

// drawLoads - nodal loads with the largest 60 points long; edge loads at I, J and between,
// the largest intensity 45 points long, their tails joined; each with its value.
void drawLoads(cairo_t* cr, const Model& m, const View& v, Labels& labels) {
  double largest = 0, intensity = 0;
  int count = static_cast<int>(m.nodes.size());
  for (const NodalLoad& l : m.loads) largest = std::max(largest, std::hypot(l.fx, l.fy));
  for (const EdgeLoad& l : m.edgeLoads)
    intensity = std::max({intensity, std::hypot(l.xi, l.yi), std::hypot(l.xj, l.yj)});
  Labels arrows = labelsIn(labels.area);
  std::vector<LoadValue> values;
  for (const NodalLoad& l : m.loads) {
    if (l.node < 1 || l.node > count || largest == 0) continue;
    double f = 60 / largest, x = v.px(m.nodes[l.node - 1].x), y = v.py(m.nodes[l.node - 1].y);
    double dx = l.fx * f, dy = -l.fy * f;
    drawArrow(cr, x, y, dx, dy, kLoadColour);
    reserve(arrows, arrowBox(x - dx, y - dy, dx, dy));
    values.push_back({x - dx, y - dy, dx, dy, loadText(l.fx, l.fy, m.components), kLoadColour});
  }
  for (const EdgeLoad& l : m.edgeLoads) {
    if (l.nodeI < 1 || l.nodeJ < 1 || l.nodeI > count || l.nodeJ > count || intensity == 0) continue;
    Point I = m.nodes[l.nodeI - 1], J = m.nodes[l.nodeJ - 1];
    double f = 45 / intensity;
    Point tails[5];
    for (int k = 0; k <= 4; ++k) {
      double t = k / 4.0;
      double x = v.px(I.x + (J.x - I.x) * t), y = v.py(I.y + (J.y - I.y) * t);
      double px = (l.xi + (l.xj - l.xi) * t) * f, py = -(l.yi + (l.yj - l.yi) * t) * f;
      drawArrow(cr, x, y, px, py, kEdgeLoadColour, 1.2);
      reserve(arrows, arrowBox(x - px, y - py, px, py));
      tails[k] = {x - px, y - py};
    }
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, tails[0].x, tails[0].y);
    for (const Point& t : tails) cairo_line_to(cr, t.x, t.y);
    cairo_stroke(cr);
    bool uniform = l.xi == l.xj && l.yi == l.yj;
    std::string text = loadText(l.xi, l.yi, 2) + (uniform ? "" : " to " + loadText(l.xj, l.yj, 2));
    double mx = (l.xi + l.xj) / 2 * f, my = -(l.yi + l.yj) / 2 * f;
    values.push_back({tails[2].x, tails[2].y, mx, my, text, kEdgeLoadColour});
  }
  placeValues(cr, values, arrows, labels);
}

void supportLegend(cairo_t* cr, const Model& m, Legend& l) {
  l.y += 6;
  if (m.components == 2) {
    drawSupport(cr, kBarLeft + 8, l.y - 4, 1);
    drawText(cr, kBarLeft + 24, l.y, "support (" + axisName(m, 1) + " fixed)", 11.5);
    l.y += 24;
    drawSupport(cr, kBarLeft + 14, l.y, 0);
    drawText(cr, kBarLeft + 24, l.y, "support (" + axisName(m, 0) + " fixed)", 11.5);
    l.y += 22;
  } else {
    drawPrescribed(cr, kBarLeft + 8, l.y);
    drawText(cr, kBarLeft + 24, l.y, "prescribed value", 11.5);
    l.y += 20;
  }
}

void loadLegend(cairo_t* cr, const Model& m, Legend& l) {
  if (!m.loads.empty()) {
    drawArrow(cr, kBarLeft + 18, l.y, 16, 0, kLoadColour);
    drawText(cr, kBarLeft + 24, l.y, m.components == 2 ? "nodal load, its value" : "nodal flow, its value", 11.5);
    l.y += 20;
  }
  if (!m.edgeLoads.empty()) {
    drawArrow(cr, kBarLeft + 18, l.y, 16, 0, kEdgeLoadColour, 1.2);
    drawText(cr, kBarLeft + 24, l.y, "edge load, its intensity", 11.5);
    l.y += 20;
  }
}

}  // namespace

void drawMesh(Canvas& canvas, const Model& m, const PlotOptions& o) {
  cairo_t* cr = canvas.cr;
  drawTitle(canvas, m.title, "mesh: " + std::to_string(m.nodes.size()) + " nodes, " +
                                 std::to_string(m.elements.size()) + " elements" +
                                 (m.problem ? ", problem " + std::to_string(m.problem) : ""));
  View v = fitDrawingArea(m.nodes, 0.12, o.window);
  Labels labels = labelsIn(pictureArea(v, o));
  int bad = 0;
  cairo_save(cr);
  clipToArea(cr, v, o);
  drawElements(cr, m, v, bad);
  drawSupports(cr, m, v);
  drawLoads(cr, m, v, labels);
  std::vector<Point> page;
  for (const Point& p : m.nodes) page.push_back({v.px(p.x), v.py(p.y)});
  if (o.numbers && !tooManyToNumber(page, labels)) drawNumbers(cr, m, page, v.scale, labels);
  cairo_restore(cr);
  drawCoordinateAxes(cr, v, axisName(m, 0), axisName(m, 1));
  Legend l = startLegend(kTitleBand + 30);
  int materials = m.materialStride ? static_cast<int>(m.materialValues.size()) / m.materialStride : 0;
  for (int k = 1; k <= materials; ++k) legendSwatch(cr, l, materialColour(k), "material " + std::to_string(k));
  if (bad > 0) legendSwatch(cr, l, Rgb{0.97, 0.75, 0.75}, std::to_string(bad) + " clockwise or degenerate");
  supportLegend(cr, m, l);
  loadLegend(cr, m, l);
  if (o.numbers) noteNumbersLeftOut(cr, l, labels);
}

}  // namespace femtool
