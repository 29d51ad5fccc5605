// companion/draw/picture.cpp - chooses the picture for the model and the options.
#include "companion/draw/plot.h"

namespace femtool {

// Decides whether a picture can be made and which routine draws it, and gives those routines their
// label area, clip and element check. drawPicture tests for results, opens the canvas, hands it to
// one drawing routine and closes it, filling why on each failure. pictureArea and clipToArea both
// go by whether a window is set, so labels and clip agree.
bool elementIsBad(const Model& m, const Element& e) {
  int count = static_cast<int>(m.nodes.size());
  for (int c = 0; c < 4; ++c)
    if (e.corners[c] < 1 || e.corners[c] > count) return true;
  // The range test comes first because the area sum below indexes m.nodes with these corners.
  for (int i = 0; i < e.cornerCount; ++i)
    for (int j = i + 1; j < e.cornerCount; ++j)
      if (e.corners[i] == e.corners[j]) return true;
  double area = 0;
  for (int c = 0; c < e.cornerCount; ++c) {
    Point a = m.nodes[e.corners[c] - 1], b = m.nodes[e.corners[(c + 1) % e.cornerCount] - 1];
    area += a.x * b.y - b.x * a.y;
  }
  // The sum is twice the signed area: (0,0), (1,0), (0,1) gives 1, the reverse order -1. The
  // negated test also rejects NaN coordinates.
  return !(area > 0);
}

Box pictureArea(const View& v, const PlotOptions& o) { return o.window.set() ? boxOf(v) : drawingBox(); }

void clipToArea(cairo_t* cr, const View& v, const PlotOptions& o) {
  if (!o.window.set()) return;
  Box b = boxOf(v);
  cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
  cairo_clip(cr);
}

bool drawPicture(const Model& m, const PlotOptions& o, const std::string& path, std::string& why) {
  // Tested before any canvas is opened; drawStresses takes m.results.front() unchecked.
  if (o.results && m.results.empty()) {
    why = "the deck has no results to draw (the run did not reach them)";
    return false;
  }
  Canvas c;
  if (!openCanvas(path, c)) {
    why = "cannot create " + path + " (give a .svg, .png or .pdf name)";
    return false;
  }
  if (!o.results) (m.program == Program::Umbrik ? drawChain : drawMesh)(c, m, o);
  else if (m.program == Program::Korvel) drawStresses(c, m, o);
  else if (m.program == Program::Tessan) drawField(c, m, o);
  else drawCurves(c, m, o);
  if (!closeCanvas(c)) {
    why = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace femtool
