// companion/draw/view.cpp - fitting the model into the drawing area.
#include "companion/draw/view.h"

#include <algorithm>  // std::min, std::max

#include "companion/draw/canvas.h"

namespace femtool {

// Takes the bounding box of the points, or the unit square when there are none, pads it, and picks
// the smaller of the two axis ratios so both extents fit. The slack on the other axis is split
// evenly: a 4 by 2 box with no padding in a 100 by 100 area gets scale 25 and sits 25 from top and
// bottom.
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
  // Padding by the larger extent gives points on one straight line room across it too.
  xmin -= pad * size;
  xmax += pad * size;
  ymin -= pad * size;
  ymax += pad * size;
  View v;
  v.size = size;
  v.scale = std::min(width / (xmax - xmin), height / (ymax - ymin));
  v.x0 = xmin;
  v.y0 = ymin;
  v.left = left + (width - (xmax - xmin) * v.scale) / 2;
  v.bottom = top + height - (height - (ymax - ymin) * v.scale) / 2;
  return v;
}

View fitDrawingArea(const std::vector<Point>& points, double pad) {
  return fitView(points, kMargin, kTitleBand + kMargin / 2, kPageWidth - kLegendWidth - 2 * kMargin,
                 kPageHeight - kTitleBand - 1.5 * kMargin, pad);
}

}  // namespace femtool
