// companion/draw/chain_plot.cpp - umbrik's chain of line elements along Y, drawn across the
// page: each element a bar whose height grows with its area, node and element numbers, fixed
// nodes as prescribed-value squares, nodal loads and tractions as arrows along the chain with
// their values, and the Y axis under it.
#include <algorithm>  // std::max
#include <cmath>      // std::sqrt, std::fabs
#include <string>     // std::to_string

#include "companion/draw/axes.h"
#include "companion/draw/plot.h"
#include "companion/draw/ticks.h"

namespace femtool {

namespace {

constexpr Rgb kLoadColour{0.8, 0.1, 0.1}, kTractionColour{0.85, 0.45, 0.0};

// drawChainLoads - nodal loads above the chain, the largest 50 points long, and tractions below
// it at the middle of their elements, each labelled with its value.
void drawChainLoads(cairo_t* cr, const Model& m, const View& v, double middle) {
  Labels labels = labelsIn(drawingBox());
  double f = 0;
  int count = static_cast<int>(m.nodes.size());
  for (const NodalLoad& l : m.loads) f = std::max(f, std::fabs(l.fx));
  for (const NodalLoad& l : m.loads) {
    if (l.node < 1 || l.node > count || f == 0) continue;
    double x = v.px(m.nodes[l.node - 1].y), dx = l.fx / f * 50;
    drawArrow(cr, x, middle - 50, dx, 0, kLoadColour);
    setColour(cr, kLoadColour);
    placeLabel(cr, labels, x - dx / 2, middle - 62, formatNumber(l.fx), 9.5, 0.5);
  }
  for (const EdgeLoad& t : m.edgeLoads) {
    if (t.nodeI < 1 || t.nodeJ < 1 || t.nodeI > count || t.nodeJ > count) continue;
    double x0 = v.px(m.nodes[t.nodeI - 1].y), x1 = v.px(m.nodes[t.nodeJ - 1].y), mid = (x0 + x1) / 2;
    drawArrow(cr, mid + 10 * (t.xi > 0 ? 1 : -1), middle + 45, t.xi > 0 ? 20 : -20, 0, kTractionColour, 1.2);
    setColour(cr, kTractionColour);
    placeLabel(cr, labels, mid, middle + 57, formatNumber(t.xi), 9.5, 0.5);
  }
}

// drawAlongAxis - the Y axis under the chain at page height y, with round ticks.
void drawAlongAxis(cairo_t* cr, const View& v, double y) {
  cairo_set_source_rgb(cr, kAxisColour, kAxisColour, kAxisColour);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, v.px(v.x0), y);
  cairo_line_to(cr, v.px(v.x1), y);
  cairo_stroke(cr);
  Ticks t = roundTicks(v.x0, v.x1, 8);
  for (double value : t.values) {
    cairo_move_to(cr, v.px(value), y);
    cairo_line_to(cr, v.px(value), y + 4);
    cairo_stroke(cr);
    drawText(cr, v.px(value), y + 12, tickLabel(value, t.step), 9.5, 0.5);
  }
  drawText(cr, v.px(v.x1) + 4, y + 12, "Y", 11);
}

}  // namespace

void drawChain(Canvas& canvas, const Model& m, const PlotOptions& o) {
  cairo_t* cr = canvas.cr;
  drawTitle(canvas, m.title, "chain along Y: " + std::to_string(m.nodes.size()) + " nodes, " +
                                 std::to_string(m.elements.size()) + " elements (bar height grows with the area)");
  std::vector<Point> along;
  for (const Point& p : m.nodes) along.push_back({p.y, 0});
  View v = fitDrawingArea(along, 0.1);
  double middle = kTitleBand + (kPageHeight - kTitleBand) / 2, largest = 0;
  for (double a : m.elementArea) largest = std::max(largest, std::fabs(a));
  for (size_t e = 0; e + 1 < m.nodes.size(); ++e) {
    double a = e < m.elementArea.size() && largest > 0 ? std::sqrt(std::fabs(m.elementArea[e]) / largest) : 1;
    double x0 = v.px(m.nodes[e].y), x1 = v.px(m.nodes[e + 1].y), h = 8 + 30 * a;
    cairo_rectangle(cr, std::min(x0, x1), middle - h / 2, std::fabs(x1 - x0), h);
    int material = e < m.elements.size() ? m.elements[e].material : 0;
    setColour(cr, materialColour(material));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    if (o.numbers) drawText(cr, (x0 + x1) / 2, middle - h / 2 - 10, std::to_string(e + 1), 10, 0.5);
  }
  for (size_t n = 0; n < m.nodes.size(); ++n) {
    double x = v.px(m.nodes[n].y);
    cairo_set_source_rgb(cr, 0.1, 0.25, 0.7);
    cairo_new_path(cr);
    cairo_arc(cr, x, middle, 2.5, 0, 6.3);
    cairo_fill(cr);
    if (o.numbers) drawText(cr, x, middle + 34, std::to_string(n + 1), 9.5, 0.5);
  }
  for (const Support& s : m.supports)
    if (s.node >= 1 && s.node <= static_cast<int>(m.nodes.size())) drawPrescribed(cr, v.px(m.nodes[s.node - 1].y), middle);
  drawChainLoads(cr, m, v, middle);
  drawAlongAxis(cr, v, middle + 80);
  Legend l = startLegend(kTitleBand + 30);
  int materials = m.materialStride ? static_cast<int>(m.materialValues.size()) / m.materialStride : 0;
  for (int k = 1; k <= materials; ++k) legendSwatch(cr, l, materialColour(k), "material " + std::to_string(k));
  drawPrescribed(cr, kBarLeft + 8, l.y);
  drawText(cr, kBarLeft + 24, l.y, "prescribed value", 11.5);
  l.y += 20;
  if (!m.loads.empty()) {
    drawArrow(cr, kBarLeft + 18, l.y, 16, 0, kLoadColour);
    drawText(cr, kBarLeft + 24, l.y, "nodal load, its value", 11.5);
    l.y += 20;
  }
  if (!m.edgeLoads.empty()) {
    drawArrow(cr, kBarLeft + 18, l.y, 16, 0, kTractionColour, 1.2);
    drawText(cr, kBarLeft + 24, l.y, "traction, its value", 11.5);
  }
}

}  // namespace femtool
