// companion/draw/view.cpp - fitting the model, or a window of it, into the drawing area.
#include "companion/draw/view.h"

#include <algorithm>  // std::min, std::max
#include <cmath>      // std::isfinite
#include <cstdlib>    // std::strtod

#include "companion/draw/canvas.h"

namespace femtool {

namespace {

// The drawing area: room for the Y labels at the left and the X labels below.
constexpr double kAreaLeft = kMargin + 46, kAreaTop = kTitleBand + 20;
constexpr double kAreaRight = kPageWidth - kLegendWidth - kMargin, kAreaBottom = kPageHeight - 40;

}  // namespace

// window is assigned only after every check has passed, so a refused text leaves the caller's
// window as it was.
bool parseWindow(const std::string& text, Window& window, std::string& why) {
  double values[4];
  const char* p = text.c_str();
  for (int k = 0; k < 4; ++k) {
    char* end = nullptr;
    values[k] = std::strtod(p, &end);
    // The first three numbers must end right at a comma and the fourth at the end of the text, so
    // trailing characters are refused.
    bool separated = k < 3 ? *end == ',' : *end == '\0';
    if (end == p || !separated || !std::isfinite(values[k])) {
      why = "--window '" + text + "' is not four numbers x0,y0,x1,y1";
      return false;
    }
    p = end + 1;
  }
  if (!(values[0] < values[2]) || !(values[1] < values[3])) {
    why = "--window '" + text + "' is empty: it needs x0 < x1 and y0 < y1";
    return false;
  }
  window = {values[0], values[1], values[2], values[3]};
  return true;
}

View fitView(const std::vector<Point>& points, double left, double top, double width, double height, double pad) {
  double xmin = 0, xmax = 1, ymin = 0, ymax = 1;
  if (!points.empty()) {
    xmin = xmax = points[0].x;
    ymin = ymax = points[0].y;
  }
  for (const Point& p : points) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  double size = std::max({xmax - xmin, ymax - ymin, 1e-30});
  // The margin comes from the larger extent on both axes: a 10 by 2 box with pad 0.08 grows by 0.8
  // on every side, to 11.6 by 3.6.
  xmin -= pad * size;
  xmax += pad * size;
  ymin -= pad * size;
  ymax += pad * size;
  View v;
  v.size = size;
  // The smaller ratio lets both directions fit: 11.6 by 3.6 in an area of 580 by 360 gives 50 and
  // 100, so the scale is 50.
  v.scale = std::min(width / (xmax - xmin), height / (ymax - ymin));
  v.x0 = xmin;
  v.y0 = ymin;
  v.x1 = xmax;
  v.y1 = ymax;
  // The unused room is split evenly. In that example the box is 180 high on the page, leaving 90
  // above and 90 below.
  v.left = left + (width - (xmax - xmin) * v.scale) / 2;
  v.bottom = top + height - (height - (ymax - ymin) * v.scale) / 2;
  return v;
}

View fitDrawingArea(const std::vector<Point>& points, double pad, const Window& window) {
  double width = kAreaRight - kAreaLeft, height = kAreaBottom - kAreaTop;
  if (!window.set()) return fitView(points, kAreaLeft, kAreaTop, width, height, pad);
  // Two opposite corners stand in for the points, and pad is not applied to a window.
  return fitView({{window.x0, window.y0}, {window.x1, window.y1}}, kAreaLeft, kAreaTop, width, height, 0);
}

Box drawingBox() { return {kAreaLeft, kAreaTop, kAreaRight, kAreaBottom}; }

// Page y grows downwards, so the top edge comes from y1 and the bottom edge from y0.
Box boxOf(const View& v) { return {v.px(v.x0), v.py(v.y1), v.px(v.x1), v.py(v.y0)}; }

}  // namespace femtool
