// companion/draw/plot.h - the pictures of a model: the mesh, and the results of each program
// (korvel: deformed shape and stress map; tessan: colour map, contours, centroid pairs, lines
// of flow; umbrik: values along Y per printed time and the consolidation curve). One drawing
// code for every format: the canvas's extension decides SVG, PNG or PDF.
#pragma once
#include <string>  // std::string

#include "companion/draw/canvas.h"
#include "companion/draw/labels.h"
#include "companion/draw/symbols.h"
#include "companion/draw/view.h"
#include "companion/model/model.h"

namespace femtool {

struct PlotOptions {
  bool results = false;             // false: the mesh; true: the results
  bool numbers = true;              // node and element numbers on the mesh
  std::string field = "von_mises";  // korvel: a stress of result_fields.h, element or nodal_*
  double scale = 0;                 // korvel deformation scale; 0 chooses one
  bool principal = true;            // korvel: principal directions as crosses
  Window window;                    // 2-D pictures: the region to draw; unset, the whole model
};

// drawPicture - the picture of m into path; false, with why, when it cannot be made.
bool drawPicture(const Model& m, const PlotOptions& options, const std::string& path, std::string& why);

void drawMesh(Canvas& c, const Model& m, const PlotOptions& o);
void drawChain(Canvas& c, const Model& m, const PlotOptions& o);
void drawStresses(Canvas& c, const Model& m, const PlotOptions& o);
void drawField(Canvas& c, const Model& m, const PlotOptions& o);
void drawCurves(Canvas& c, const Model& m, const PlotOptions& o);

// kLargePicture - above this many elements a picture is better drawn as .png: as .svg or .pdf
// every element is a path of the file.
inline constexpr size_t kLargePicture = 20000;

// largePictureAdvice - the advice on a picture of m into path ("N elements make a large PATH; a
// .png is drawn faster and smaller"), or empty when path suits it.
inline std::string largePictureAdvice(const Model& m, const std::string& path) {
  if (m.elements.size() <= kLargePicture || path.ends_with(".png")) return {};
  return std::to_string(m.elements.size()) + " elements make a large " + path + "; a .png is drawn faster and smaller";
}

// kMostNumberedNodes - the most nodes in the drawn area (the whole model, or the window) whose
// node and element numbers are drawn: above it the numbers would be a grey fog (and the
// overlap test slow on a large mesh), so none is drawn and the legend says so. The programs'
// largest table holds 300 nodes, so every deck they accept keeps its numbers.
inline constexpr int kMostNumberedNodes = 300;

// tooManyToNumber - true, with labels.crowded the count, when more than kMostNumberedNodes of
// the nodes at their page positions lie in the labels' area: the picture then has no numbers.
bool tooManyToNumber(const std::vector<Point>& page, Labels& labels);

// drawNumbers - element numbers at the centroids and node numbers beside the nodes, at their
// page positions (page[n - 1] for node n), as labels that overlap none drawn before.
void drawNumbers(cairo_t* cr, const Model& m, const std::vector<Point>& page, double scale, Labels& labels);

// noteNumbersLeftOut - the legend's note of the numbers left out, when there are any.
void noteNumbersLeftOut(cairo_t* cr, Legend& l, const Labels& labels);

// pictureArea - the area of the labels of a picture of v: the drawing area, or the window's box.
Box pictureArea(const View& v, const PlotOptions& o);

// clipToArea - clips what follows to the window's box, when a window is set.
void clipToArea(cairo_t* cr, const View& v, const PlotOptions& o);

// elementIsBad - clockwise, of no area, or with corners repeated other than 4 = 3.
bool elementIsBad(const Model& m, const Element& e);

// elementPath - the element's outline as the current path, in the view given by map.
template <class Map>
void elementPath(cairo_t* cr, const Model& m, const Element& e, Map map) {
  for (int c = 0; c < e.cornerCount; ++c) {
    Point p = map(e.corners[c]);
    if (c == 0) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
  (void)m;
}

}  // namespace femtool
