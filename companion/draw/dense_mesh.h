// companion/draw/dense_mesh.h - a mesh too fine to draw element by element (a result of femtool
// solve): when the typical element side on the page is below kOutlinedSide, the elements are
// filled without outlines, grouped by colour into kDenseLevels paths each filled once and
// without antialiasing (so that adjacent elements leave no seam), and only the mesh's outline,
// the sides that one element has, is stroked.
#pragma once
#include <cairo.h>

#include <utility>  // std::pair
#include <vector>   // std::vector

#include "companion/draw/colours.h"
#include "companion/model/model.h"

namespace femtool {

inline constexpr double kOutlinedSide = 3;  // page units (points); at or above it every element is outlined
inline constexpr int kDenseLevels = 256;    // colours of a dense fill

// isDense - the typical side (spread.h's typicalSide) of the elements at their page positions
// below kOutlinedSide.
bool isDense(const Model& m, const std::vector<Point>& page);

// outlineSides - the sides (node numbers in the element's order) that one element alone has.
std::vector<std::pair<int, int>> outlineSides(const Model& m);

// fillDense - every element at its page position filled with colourAt(t) for its value t in
// [0, 1] (t[e] for element e), rounded to one of kDenseLevels colours.
void fillDense(cairo_t* cr, const Model& m, const std::vector<Point>& page, const std::vector<double>& t);

// outlinePath - the outline's sides chained into closed loops as the current path, at the page
// positions: the body's outer boundary counter-clockwise and its holes clockwise, as the
// elements run, so that the winding rule fills (or clips to) the body alone.
void outlinePath(cairo_t* cr, const std::vector<std::pair<int, int>>& sides, const std::vector<Point>& page);

// strokeSides - the sides as one path at the page positions, stroked with the current source,
// line width and dash.
void strokeSides(cairo_t* cr, const std::vector<std::pair<int, int>>& sides, const std::vector<Point>& page);

}  // namespace femtool
