// companion/draw/axes.h - the coordinate axes of a mesh or result picture: a line along the
// bottom and the left of the view's box with ticks at round coordinates and their labels.
#pragma once
#include <cairo.h>

#include <string>  // std::string

#include "companion/draw/view.h"

namespace femtool {

constexpr double kAxisColour = 0.25;  // grey level of the axes and their labels
constexpr double kAxisOffset = 6;     // page distance of the axes from the view's box

// drawCoordinateAxes - the axes of v, named xname (below) and yname (at the left).
void drawCoordinateAxes(cairo_t* cr, const View& v, const std::string& xname, const std::string& yname);

// axisNames - "R" and "Z" about the axis (korvel's idealisation 3), "X" and "Y" otherwise.
std::string axisName(const Model& m, int component);

}  // namespace femtool
