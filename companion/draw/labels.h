// companion/draw/labels.h - labels that stay readable: each is drawn only where it overlaps no
// label drawn before it and lies inside the drawing area; the ones left out are counted, so the
// picture can say so.
#pragma once
#include <cairo.h>

#include <string>  // std::string
#include <vector>  // std::vector

namespace femtool {

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // page, y down
};

struct Labels {
  Box area;                // labels must lie inside
  std::vector<Box> taken;  // labels drawn so far
  int shown = 0, dropped = 0;
  int crowded = 0;         // nodes in the area when there were too many to number; 0 otherwise
};

// labelsIn - no label drawn yet, all to lie inside area.
inline Labels labelsIn(const Box& area) {
  Labels labels;
  labels.area = area;
  return labels;
}

// reserve - keeps labels off a mark (a cross, an arrow) drawn in box.
inline void reserve(Labels& labels, const Box& box) { labels.taken.push_back(box); }

// The smallest type size of a node or element number.
constexpr double kMinimumLabelSize = 7;

// placeLabel - draws text as drawText would at (x, y) when its box is inside the area and
// clear of every label taken; true when drawn. A label whose point (x, y) is outside the area
// is not drawn and not counted as left out.
bool placeLabel(cairo_t* cr, Labels& labels, double x, double y, const std::string& text, double size,
                double align = 0);

}  // namespace femtool
