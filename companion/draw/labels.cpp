// companion/draw/labels.cpp - placing labels without overlap.
#include "companion/draw/labels.h"

#include "companion/draw/symbols.h"
#include "companion/draw/text.h"

namespace femtool {

namespace {

// Strict comparisons: boxes that only share an edge do not overlap.
bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

bool inside(const Box& a, const Box& area) {
  return a.x0 >= area.x0 && a.x1 <= area.x1 && a.y0 >= area.y0 && a.y1 <= area.y1;
}

}  // namespace

bool placeLabel(cairo_t* cr, Labels& labels, double x, double y, const std::string& text, double size,
                double align) {
  const Box& a = labels.area;
  if (x < a.x0 || x > a.x1 || y < a.y0 || y > a.y1) return false;  // outside the window: not left out
  // The size must be set before measuring, as the extents depend on it.
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  std::string s = showable(text);
  cairo_text_extents(cr, s.c_str(), &e);
  const double gap = 1;  // between neighbours
  double left = x - align * e.x_advance;
  // At size 10, an advance of 20 centred (align 0.5) on (100, 50) gives x 89 to 111 and y 44.5 to
  // 55.5, the gap included.
  Box box{left - gap, y - size * 0.45 - gap, left + e.x_advance + gap, y + size * 0.45 + gap};
  bool clear = inside(box, labels.area);
  for (size_t k = 0; k < labels.taken.size() && clear; ++k) clear = !overlap(box, labels.taken[k]);
  if (!clear) {
    ++labels.dropped;
    return false;
  }
  // Only a drawn label takes up room, so the order of calls decides which of two overlapping
  // labels stays.
  labels.taken.push_back(box);
  ++labels.shown;
  drawText(cr, x, y, s, size, align);
  return true;
}

}  // namespace femtool
