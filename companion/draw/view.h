// companion/draw/view.h - the map from model coordinates to the page: the drawing area holds
// the bounding box of the points given (or the window asked for), at one scale in both
// directions, Y upwards, with room at its left and bottom for the coordinate axes.
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/draw/labels.h"
#include "companion/model/model.h"

namespace femtool {

struct View {
  double scale = 1;        // page units per model unit
  double x0 = 0, y0 = 0;   // model point at the page origin of the area
  double x1 = 1, y1 = 1;   // the opposite corner of the box fitted, in model units
  double left = 0, bottom = 0;  // page position of (x0, y0)
  double size = 1;         // larger extent of the box, in model units
  double px(double x) const { return left + (x - x0) * scale; }
  double py(double y) const { return bottom - (y - y0) * scale; }
};

// A region of the model to zoom into, x0 < x1 and y0 < y1; none when x1 <= x0.
struct Window {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool set() const { return x1 > x0; }
};

// parseWindow - "x0,y0,x1,y1" (four finite numbers, x0 < x1, y0 < y1); false, with why, else.
bool parseWindow(const std::string& text, Window& window, std::string& why);

// fitView - the view that fits the points into the page area (left, top, width, height), with
// a margin of pad (a fraction of the box) around them.
View fitView(const std::vector<Point>& points, double left, double top, double width, double height,
             double pad = 0.08);

// fitDrawingArea - the view of the points in the drawing area: below the title band, left of
// the legend, right of and above the axes' labels; the window's region when one is set.
View fitDrawingArea(const std::vector<Point>& points, double pad = 0.08, const Window& window = {});

// drawingBox - the page box of the drawing area; boxOf - the page box of the view's model box.
Box drawingBox();
Box boxOf(const View& v);

}  // namespace femtool
