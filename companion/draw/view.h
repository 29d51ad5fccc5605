// companion/draw/view.h - the map from model coordinates to the page: the drawing area holds
// the bounding box of the points given, at one scale in both directions, Y upwards.
#pragma once
#include <vector>  // std::vector

#include "companion/model.h"

namespace femtool {

struct View {
  double scale = 1;        // page units per model unit
  double x0 = 0, y0 = 0;   // model point at the page origin of the area
  double left = 0, bottom = 0;  // page position of (x0, y0)
  double size = 1;         // larger extent of the box, in model units
  double px(double x) const { return left + (x - x0) * scale; }
  double py(double y) const { return bottom - (y - y0) * scale; }
};

// fitView - the view that fits the points into the page area (left, top, width, height), with
// a margin of pad (a fraction of the box) around them.
View fitView(const std::vector<Point>& points, double left, double top, double width, double height,
             double pad = 0.08);

// drawingArea - the default area of the page: below the title band, left of the legend.
View fitDrawingArea(const std::vector<Point>& points, double pad = 0.08);

}  // namespace femtool
