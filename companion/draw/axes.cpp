// companion/draw/axes.cpp - coordinate axes at round values below and left of the view's box.
#include "companion/draw/axes.h"

#include <algorithm>  // std::max

#include "companion/draw/symbols.h"
#include "companion/draw/ticks.h"

namespace femtool {

namespace {

void axisLine(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

}  // namespace

void drawCoordinateAxes(cairo_t* cr, const View& v, const std::string& xname, const std::string& yname) {
  Box b = boxOf(v);
  // Page y grows downward, so adding to b.y1 puts the X axis below the box. xAxis is a page y and
  // yAxis a page x, each the fixed coordinate of its line.
  double xAxis = b.y1 + kAxisOffset, yAxis = b.x0 - kAxisOffset;
  cairo_save(cr);
  cairo_set_source_rgb(cr, kAxisColour, kAxisColour, kAxisColour);
  cairo_set_line_width(cr, 1);
  axisLine(cr, b.x0, xAxis, b.x1, xAxis);
  axisLine(cr, yAxis, b.y0, yAxis, b.y1);
  // The count passed to roundTicks allows about 90 page units per label: a box 700 wide gives 7,
  // one 200 wide gives 2, raised to 3. The Y axis uses 60, as its labels stack by height.
  Ticks tx = roundTicks(v.x0, v.x1, std::max(3, static_cast<int>((b.x1 - b.x0) / 90)));
  for (double x : tx.values) {
    axisLine(cr, v.px(x), xAxis, v.px(x), xAxis + 4);
    drawText(cr, v.px(x), xAxis + 12, tickLabel(x, tx.step), 9.5, 0.5);
  }
  Ticks ty = roundTicks(v.y0, v.y1, std::max(3, static_cast<int>((b.y1 - b.y0) / 60)));
  for (double y : ty.values) {
    // Ticks and labels point away from the box, so they stay off the drawing.
    axisLine(cr, yAxis - 4, v.py(y), yAxis, v.py(y));
    drawText(cr, yAxis - 6, v.py(y), tickLabel(y, ty.step), 9.5, 1);
  }
  drawText(cr, b.x1 + 6, xAxis, xname, 11);
  drawText(cr, yAxis, b.y0 - 11, yname, 11, 0.5);
  cairo_restore(cr);
}

std::string axisName(const Model& m, int component) {
  // Only korvel reads NTYPE 3 as axisymmetric; other programs keep X and Y whatever their NTYPE.
  bool axisymmetric = m.program == Program::Korvel && m.NTYPE == 3;
  if (component == 0) return axisymmetric ? "R" : "X";
  return axisymmetric ? "Z" : "Y";
}

}  // namespace femtool
