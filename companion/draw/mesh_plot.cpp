// companion/draw/mesh_plot.cpp - the 2-D mesh: materials as fill colours, bad elements marked,
// node and element numbers, supports and prescribed values as symbols, nodal and edge loads as
// arrows scaled to their size.
#include <algorithm>  // std::max
#include <cmath>      // std::hypot
#include <string>     // std::to_string

#include "companion/draw/plot.h"
#include "companion/draw/symbols.h"
#include "companion/draw/view.h"

namespace femtool {

namespace {

// Draws the mesh with its numbers, supports and loads, then a legend for them. drawMesh fits one
// view to the nodes and passes it to the three drawing steps, so their page positions agree.
// drawElements runs first because its fills would cover the supports and arrows, and it counts the
// bad elements that the legend reports. The legend rows share a Legend whose y moves down after
// each entry.
constexpr Rgb kLoadColour{0.80, 0.10, 0.10}, kBadColour{0.90, 0.0, 0.0}, kNodeColour{0.10, 0.25, 0.70};

Point centroid(const Model& m, const Element& e) {
  Point c;
  for (int k = 0; k < e.cornerCount; ++k) {
    c.x += m.nodes[e.corners[k] - 1].x / e.cornerCount;
    c.y += m.nodes[e.corners[k] - 1].y / e.cornerCount;
  }
  return c;
}

// A label size that fits the smallest element on the page.
double labelSize(const Model& m, const View& v) {
  // Bad elements are left out since their corners may not exist in m.nodes. A shortest side of 24
  // on the page gives 24 / 3.2 = 7.5; the clamp holds the result between 5 and 11, and a mesh with
  // no usable side gets 11.
  double smallest = 1e300;
  for (const Element& e : m.elements)
    for (int k = 0; k < e.cornerCount && !elementIsBad(m, e); ++k) {
      Point a = m.nodes[e.corners[k] - 1], b = m.nodes[e.corners[(k + 1) % e.cornerCount] - 1];
      double side = std::hypot(a.x - b.x, a.y - b.y);
      if (side > 0) smallest = std::min(smallest, side);
    }
  return std::clamp(smallest * v.scale / 3.2, 5.0, 11.0);
}

void drawElements(cairo_t* cr, const Model& m, const View& v, bool numbers, int& bad) {
  auto map = [&](int n) { return Point{v.px(m.nodes[n - 1].x), v.py(m.nodes[n - 1].y)}; };
  double size = labelSize(m, v);
  for (size_t k = 0; k < m.elements.size(); ++k) {
    const Element& e = m.elements[k];
    if (elementIsBad(m, e)) continue;
    elementPath(cr, m, e, map);
    setColour(cr, materialColour(e.material));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  for (size_t k = 0; k < m.elements.size(); ++k) {  // bad ones on top, so they show
    const Element& e = m.elements[k];
    bool inMesh = true;
    // elementIsBad also returns true for corner numbers outside the mesh; those elements cannot be
    // placed, so they are neither drawn nor counted in bad.
    for (int c = 0; c < 4; ++c) inMesh &= e.corners[c] >= 1 && e.corners[c] <= static_cast<int>(m.nodes.size());
    if (!elementIsBad(m, e) || !inMesh) continue;
    ++bad;
    elementPath(cr, m, e, map);
    setColour(cr, kBadColour, 0.25);
    cairo_fill_preserve(cr);
    setColour(cr, kBadColour);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  if (!numbers) return;
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  for (size_t k = 0; k < m.elements.size(); ++k) {
    const Element& e = m.elements[k];
    bool inMesh = true;
    for (int c = 0; c < 4; ++c) inMesh &= e.corners[c] >= 1 && e.corners[c] <= static_cast<int>(m.nodes.size());
    // Bad elements keep their number as long as their corners exist.
    if (!inMesh) continue;
    Point c = centroid(m, e);
    drawText(cr, v.px(c.x), v.py(c.y), std::to_string(k + 1), size, 0.5);
  }
  setColour(cr, kNodeColour);
  for (size_t n = 0; n < m.nodes.size(); ++n)
    drawText(cr, v.px(m.nodes[n].x) + 2, v.py(m.nodes[n].y) - size * 0.6, std::to_string(n + 1), size * 0.85);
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

// drawLoads - nodal loads with the largest 60 points long; edge loads at I, J and between,
// the largest intensity 45 points long, their tails joined.
void drawLoads(cairo_t* cr, const Model& m, const View& v) {
  double largest = 0, intensity = 0;
  for (const NodalLoad& l : m.loads) largest = std::max(largest, std::hypot(l.fx, l.fy));
  // The ends are enough: between them the load varies linearly, so its size cannot exceed that of
  // the larger end. Nodal and edge loads get separate scales, so their arrow lengths cannot be
  // compared with each other.
  for (const EdgeLoad& l : m.edgeLoads)
    intensity = std::max({intensity, std::hypot(l.xi, l.yi), std::hypot(l.xj, l.yj)});
  for (const NodalLoad& l : m.loads) {
    double f = 60 / largest;
    drawArrow(cr, v.px(m.nodes[l.node - 1].x), v.py(m.nodes[l.node - 1].y), l.fx * f, -l.fy * f, kLoadColour);
  }
  for (const EdgeLoad& l : m.edgeLoads) {
    if (l.nodeI < 1 || l.nodeJ < 1 || l.nodeI > static_cast<int>(m.nodes.size()) ||
        l.nodeJ > static_cast<int>(m.nodes.size()) || intensity == 0) continue;
    Point I = m.nodes[l.nodeI - 1], J = m.nodes[l.nodeJ - 1];
    double f = 45 / intensity;
    Point tails[5];
    for (int k = 0; k <= 4; ++k) {
      double t = k / 4.0;
      double x = v.px(I.x + (J.x - I.x) * t), y = v.py(I.y + (J.y - I.y) * t);
      double px = (l.xi + (l.xj - l.xi) * t) * f, py = -(l.yi + (l.yj - l.yi) * t) * f;
      drawArrow(cr, x, y, px, py, Rgb{0.85, 0.45, 0.0}, 1.2);
      tails[k] = {x - px, y - py};
    }
    cairo_set_line_width(cr, 1.0);
    cairo_move_to(cr, tails[0].x, tails[0].y);
    for (const Point& t : tails) cairo_line_to(cr, t.x, t.y);
    cairo_stroke(cr);
  }
}

}  // namespace

void drawMesh(Canvas& canvas, const Model& m, const PlotOptions& o) {
  cairo_t* cr = canvas.cr;
  drawTitle(canvas, m.title, "mesh: " + std::to_string(m.nodes.size()) + " nodes, " +
                                 std::to_string(m.elements.size()) + " elements" +
                                 (m.problem ? ", problem " + std::to_string(m.problem) : ""));
  View v = fitDrawingArea(m.nodes, 0.12);
  int bad = 0;
  drawElements(cr, m, v, o.numbers, bad);
  drawSupports(cr, m, v);
  drawLoads(cr, m, v);
  Legend l = startLegend(kTitleBand + 30);
  // The values lie in one flat array, so 12 values with a stride of 4 make 3 materials; a stride
  // of 0 gives none and avoids the division.
  int materials = m.materialStride ? static_cast<int>(m.materialValues.size()) / m.materialStride : 0;
  for (int k = 1; k <= materials; ++k) legendSwatch(cr, l, materialColour(k), "material " + std::to_string(k));
  // This fill is about what kBadColour at alpha 0.25 gives over white: 0.25 x 0.9 + 0.75 = 0.975
  // for red and 0.75 for the other two.
  if (bad > 0) legendSwatch(cr, l, Rgb{0.97, 0.75, 0.75}, std::to_string(bad) + " clockwise or degenerate");
  l.y += 6;
  if (m.components == 2) {
    drawSupport(cr, kBarLeft + 8, l.y - 4, 1);
    drawText(cr, kBarLeft + 24, l.y, "support (Z/Y fixed)", 11.5);
    l.y += 24;
    // This triangle and its ground line reach 11.5 left of the apex, so the apex sits at 14 to
    // keep the symbol inside the column.
    drawSupport(cr, kBarLeft + 14, l.y, 0);
    drawText(cr, kBarLeft + 24, l.y, "support (R/X fixed)", 11.5);
    l.y += 22;
  } else {
    drawPrescribed(cr, kBarLeft + 8, l.y);
    drawText(cr, kBarLeft + 24, l.y, "prescribed value", 11.5);
    l.y += 20;
  }
  if (!m.loads.empty()) {
    drawArrow(cr, kBarLeft + 18, l.y, 16, 0, kLoadColour);
    drawText(cr, kBarLeft + 24, l.y, "nodal load", 11.5);
    l.y += 20;
  }
  if (!m.edgeLoads.empty()) {
    drawArrow(cr, kBarLeft + 18, l.y, 16, 0, Rgb{0.85, 0.45, 0.0}, 1.2);
    drawText(cr, kBarLeft + 24, l.y, "edge load", 11.5);
    l.y += 20;
  }
}

}  // namespace femtool
