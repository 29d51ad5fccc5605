// companion/draw/curve_plot.cpp - umbrik's results: the nodal values along Y, one curve per
// printed time; beside it for the steady types the element result (stress or velocity) along Y,
// for consolidation the degree of consolidation against the time factor (logarithmic) with the
// classical curve for the same drainage.
#include <algorithm>  // std::max, std::min
#include <cmath>      // std::log10, std::pow, std::ceil
#include <string>     // std::string

#include "companion/model/consolidation.h"
#include "companion/model/derived.h"
#include "companion/draw/plot.h"
#include "companion/draw/symbols.h"
#include "companion/draw/ticks.h"

namespace femtool {

namespace {

// Plots nodal values along Y and, when NTYPE is 4, a second panel of consolidation degree against
// time factor. An Axes holds one panel's page box and model range, and its px and py turn model
// values into page points for frame, curves and dots alike. drawCurves builds the value axes
// first, since they scan all result sets for a common scale, and then draws the frame and the
// curves over it. The second panel has fixed ranges, T from 0.001 to 10 and U from 0 to 1.
struct Axes {
  double left, top, width, height;  // page box
  double xmin, xmax, ymin, ymax;    // model range (x in log10 when logX)
  bool logX = false;
  double px(double x) const {
    // With xmin = -3 and xmax = 1, x = 0.1 becomes -1 and lands at half the width; a log axis
    // needs x above 0.
    double t = logX ? std::log10(x) : x;
    return left + (t - xmin) / (xmax - xmin) * width;
  }
  // Page y grows downward, so ymin sits on the bottom edge.
  double py(double y) const { return top + height - (y - ymin) / (ymax - ymin) * height; }
};

void gridLine(cairo_t* cr, double x0, double y0, double x1, double y1, bool zero) {
  cairo_set_source_rgba(cr, 0, 0, 0, zero ? 0.6 : 0.12);
  cairo_set_line_width(cr, zero ? 1.2 : 1);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
}

// drawAxes - the box, grid lines and labels at the round ticks of each range (decades on a
// logarithmic axis), the zero line heavier.
void drawAxes(cairo_t* cr, const Axes& a, const std::string& xlabel, const std::string& ylabel) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, a.left, a.top, a.width, a.height);
  cairo_stroke(cr);
  Ticks tx = a.logX ? Ticks{1, {}} : roundTicks(a.xmin, a.xmax, 6);
  if (a.logX)
    for (double k = std::ceil(a.xmin); k <= a.xmax; ++k) tx.values.push_back(k);
  for (double t : tx.values) {
    double value = a.logX ? std::pow(10, t) : t, x = a.px(value);
    gridLine(cr, x, a.top, x, a.top + a.height, !a.logX && t == 0);
    drawText(cr, x, a.top + a.height + 12, a.logX ? formatNumber(value) : tickLabel(t, tx.step), 10, 0.5);
  }
  Ticks ty = roundTicks(a.ymin, a.ymax, 6);
  for (double t : ty.values) {
    double y = a.py(t);
    gridLine(cr, a.left, y, a.left + a.width, y, t == 0 && a.ymin < 0 && a.ymax > 0);
    drawText(cr, a.left - 6, y, tickLabel(t, ty.step), 10, 1);
  }
  drawText(cr, a.left + a.width / 2, a.top + a.height + 30, xlabel, 11.5, 0.5);
  cairo_save(cr);
  cairo_translate(cr, a.left - 52, a.top + a.height / 2);
  cairo_rotate(cr, -1.5707963);
  drawText(cr, 0, 0, ylabel, 11.5, 0.5);
  cairo_restore(cr);
}

void valueCurves(cairo_t* cr, const Model& m, const Axes& a, Legend& legend) {
  size_t count = m.results.size();
  for (size_t k = 0; k < count; ++k) {
    const Field* f = findField(m.results[k].nodeFields, kValue);
    if (!f) continue;
    Rgb c = colourAt(count > 1 ? double(k) / (count - 1) : 0);
    setColour(cr, c);
    cairo_set_line_width(cr, 1.8);
    for (size_t n = 0; n < m.nodes.size(); ++n) {
      double x = a.px(m.nodes[n].y), y = a.py(f->values[n]);
      if (n == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    legendLine(cr, legend, c, m.results[k].label);
  }
}

Axes valueAxes(const Model& m, double left, double top, double width, double height) {
  Axes a{left, top, width, height, m.nodes.front().y, m.nodes.back().y, 1e300, -1e300};
  if (a.xmax == a.xmin) a.xmax = a.xmin + 1;
  for (const ResultSet& r : m.results)
    if (const Field* f = findField(r.nodeFields, kValue))
      for (double v : f->values) a.ymin = std::min(a.ymin, v), a.ymax = std::max(a.ymax, v);
  if (!(a.ymax > a.ymin)) a.ymax = a.ymin + 1;
  if (a.xmin > a.xmax) std::swap(a.xmin, a.xmax);
  double step = roundStep(a.ymin, a.ymax, 6);  // round ends, then the curves clear of the box
  a.ymin = roundDown(a.ymin, step);
  a.ymax = roundUp(a.ymax, step);
  double pad = (a.ymax - a.ymin) * 0.03;
  a.ymin -= pad;
  a.ymax += pad;
  step = roundStep(a.xmin, a.xmax, 6);
  a.xmin = roundDown(a.xmin, step);
  a.xmax = roundUp(a.xmax, step);
  return a;
}

double scalarOf(const ResultSet& r, const std::string& name) {
  for (const auto& [key, value] : r.scalars)
    if (key == name) return value;
  return 0;
}

void consolidationPanel(cairo_t* cr, const Model& m, const Axes& a) {
  drawAxes(cr, a, "time factor T (log scale)", "degree of consolidation U");
  double factor = drainagePathFactor(m);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  cairo_set_line_width(cr, 1.5);
  for (int k = 0; k <= 200; ++k) {
    // Even steps in the exponent spread the samples evenly over the log axis.
    double T = std::pow(10, a.xmin + (a.xmax - a.xmin) * k / 200);
    // The point stays at umbrik's T while the series gets the converted one: with one drained end,
    // T = 0.4 is plotted with the degree for 0.1.
    double x = a.px(T), y = a.py(terzaghiDegree(T * factor));
    if (k == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
  setColour(cr, Rgb{0.85, 0.1, 0.1});
  for (const ResultSet& r : m.results) {
    double T = scalarOf(r, "time_factor");
    // The logarithm needs a positive T; this also skips sets lacking the scalar, for which
    // scalarOf gives 0.
    if (T <= 0) continue;
    cairo_new_path(cr);
    cairo_arc(cr, a.px(T), a.py(scalarOf(r, "degree")), 4, 0, 6.3);
    cairo_fill(cr);
  }
  drawText(cr, a.left + 8, a.top + 14, factor == 1 ? "classical curve, drained at both ends"
                                                  : "classical curve, drained at one end", 10.5);
  setColour(cr, Rgb{0.85, 0.1, 0.1});
  drawText(cr, a.left + 8, a.top + 30, "dots: umbrik's printed degree", 10.5);
}

// elementPanel - the element result of a steady type (stress or velocity) along Y, constant
// over each element, with its name on the value axis.
void elementPanel(cairo_t* cr, const Model& m, const Field& f, Axes a) {
  a.ymin = 1e300;
  a.ymax = -1e300;
  for (double v : f.values) a.ymin = std::min(a.ymin, v), a.ymax = std::max(a.ymax, v);
  if (!(a.ymax > a.ymin)) a.ymin -= 1, a.ymax += 1;
  const double step = roundStep(a.ymin, a.ymax, 6);  // round ends, then the curve clear of the box
  a.ymin = roundDown(a.ymin, step);
  a.ymax = roundUp(a.ymax, step);
  const double pad = (a.ymax - a.ymin) * 0.03;
  a.ymin -= pad;
  a.ymax += pad;
  drawAxes(cr, a, "Y", f.name + " per element");
  setColour(cr, colourAt(0));
  cairo_set_line_width(cr, 1.8);
  for (size_t e = 0; e < m.elements.size() && e < f.values.size(); ++e) {
    double y0 = m.nodes[m.elements[e].corners[0] - 1].y, y1 = m.nodes[m.elements[e].corners[1] - 1].y;
    if (e == 0) cairo_move_to(cr, a.px(y0), a.py(f.values[e]));
    else cairo_line_to(cr, a.px(y0), a.py(f.values[e]));
    cairo_line_to(cr, a.px(y1), a.py(f.values[e]));
  }
  cairo_stroke(cr);
}

// nodeNumbers - the node numbers along the top of the box at their Y, where they do not overlap;
// none above kMostNumberedNodes nodes (a chain of femtool solve), whose ticks would be a bar.
Labels nodeNumbers(cairo_t* cr, const Model& m, const Axes& a) {
  Labels labels = labelsIn(Box{a.left - 10, a.top - 14, a.left + a.width + 10, a.top});
  if (m.nodes.size() > static_cast<size_t>(kMostNumberedNodes)) {
    labels.crowded = static_cast<int>(m.nodes.size());
    return labels;
  }
  cairo_set_source_rgb(cr, 0.1, 0.25, 0.7);
  for (size_t n = 0; n < m.nodes.size(); ++n) {
    double x = a.px(m.nodes[n].y);
    cairo_move_to(cr, x, a.top);
    cairo_line_to(cr, x, a.top + 4);
    cairo_stroke(cr);
    placeLabel(cr, labels, x, a.top - 7, std::to_string(n + 1), 8.5, 0.5);
  }
  return labels;
}

}  // namespace

void drawCurves(Canvas& canvas, const Model& m, const PlotOptions& o) {
  cairo_t* cr = canvas.cr;
  bool consolidation = m.NTYPE == 4;
  const Field* element = m.results.size() == 1 && !m.results[0].elementFields.empty() ? &m.results[0].elementFields[0]
                                                                                      : nullptr;
  static const char* names[] = {"", "displacement", "potential", "temperature", "pore pressure"};
  std::string name = m.NTYPE >= 1 && m.NTYPE <= 4 ? names[m.NTYPE] : "value";
  drawTitle(canvas, m.title, name + " along Y" + (m.results.size() > 1 ? ", one curve per printed time" : "") +
                                 (element ? ", beside it " + element->name + " per element" : ""));
  double right = kPageWidth - kLegendWidth - kMargin;
  double left = 90, top = kTitleBand + 20, width = consolidation || element ? (right - left) / 2 - 50 : right - left;
  double height = kPageHeight - top - 70;
  Axes a = valueAxes(m, left, top, width, height);
  drawAxes(cr, a, "Y", name);
  Legend legend = startLegend(kTitleBand + 30);
  valueCurves(cr, m, a, legend);
  if (o.numbers) {
    const Labels numbers = nodeNumbers(cr, m, a);
    legend.y += 6;
    if (numbers.crowded > 0) {  // umbrik's picture has no window to zoom in with
      legendText(cr, legend, "no node numbers: " + std::to_string(numbers.crowded) + " nodes, more than " +
                                 std::to_string(kMostNumberedNodes));
    } else {
      legendText(cr, legend, "above the box: node numbers");
      noteNumbersLeftOut(cr, legend, numbers);
    }
  }
  if (consolidation) {
    Axes c{left + width + 100, top, width, height, -3, 1, 0, 1, true};
    consolidationPanel(cr, m, c);
  } else if (element) {
    elementPanel(cr, m, *element, Axes{left + width + 100, top, width, height, a.xmin, a.xmax, 0, 1});
  }
}

}  // namespace femtool
