// companion/draw/plot.h - the pictures of a model: the mesh, and the results of each program
// (korvel: deformed shape and stress map; tessan: colour map, contours, centroid pairs, lines
// of flow; umbrik: values along Y per printed time and the consolidation curve). One drawing
// code for every format: the canvas's extension decides SVG, PNG or PDF.
#pragma once
#include <string>  // std::string

#include "companion/draw/canvas.h"
#include "companion/model.h"

namespace femtool {

struct PlotOptions {
  bool results = false;             // false: the mesh; true: the results
  bool numbers = true;              // node and element numbers on the mesh
  std::string field = "von_mises";  // korvel: a stress of result_fields.h, element or nodal_*
  double scale = 0;                 // korvel deformation scale; 0 chooses one
  bool principal = true;            // korvel: principal directions as crosses
};

// drawPicture - the picture of m into path; false, with why, when it cannot be made.
bool drawPicture(const Model& m, const PlotOptions& options, const std::string& path, std::string& why);

void drawMesh(Canvas& c, const Model& m, const PlotOptions& o);
void drawChain(Canvas& c, const Model& m, const PlotOptions& o);
void drawStresses(Canvas& c, const Model& m, const PlotOptions& o);
void drawField(Canvas& c, const Model& m, const PlotOptions& o);
void drawCurves(Canvas& c, const Model& m, const PlotOptions& o);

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
