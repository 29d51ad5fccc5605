// companion/draw/symbols.h - the marks that pictures share: arrows, support and prescribed-value
// symbols, labels, the colour scale bar and the rows of the legend column.
#pragma once
#include <cairo.h>

#include <string>  // std::string

#include "companion/draw/colours.h"

namespace femtool {

void setColour(cairo_t* cr, Rgb c, double alpha = 1);

// drawArrow - a line from (x, y) - (dx, dy) to the tip (x, y) with a head at the tip.
void drawArrow(cairo_t* cr, double x, double y, double dx, double dy, Rgb colour, double width = 1.6);

// drawSupport - a triangle with its apex at the node that stops component 0 (R/X, from the
// left) or 1 (Z/Y, from below), with its ground line.
void drawSupport(cairo_t* cr, double x, double y, int component);
constexpr Rgb kSupportColour{0.0, 0.45, 0.15};

// drawPrescribed - the filled square of a prescribed value at a node.
void drawPrescribed(cairo_t* cr, double x, double y);
constexpr Rgb kPrescribedColour{0.70, 0.0, 0.60};

// drawText - text at (x, y); align 0 left, 0.5 centred, 1 right (vertically centred); bytes that
// are not UTF-8 are drawn as U+FFFD.
void drawText(cairo_t* cr, double x, double y, const std::string& text, double size, double align = 0);

// formatNumber - a short form of a value for labels: 4 significant digits.
std::string formatNumber(double v);

// Scale bar geometry in the legend column, for the pixel tests.
constexpr double kBarLeft = 1000 - 210 + 20, kBarTop = 120, kBarWidth = 22, kBarHeight = 300;

// drawScaleBar - the colour map from vmin (bottom) to vmax (top), ticks at round values within
// (zero, when the scale spans it, marked across the bar in bold), the extremes written above and
// below it. The legend below it starts at kBarTop + kBarHeight + 36.
void drawScaleBar(cairo_t* cr, double vmin, double vmax, const std::string& label);
constexpr double kBelowBar = kBarTop + kBarHeight + 36;

// barY - the page height of value on the scale bar.
double barY(double value, double vmin, double vmax);

// Legend rows below the scale bar (or from the top of the column when there is none).
struct Legend {
  double y;  // baseline of the next row
};
Legend startLegend(double top);
void legendSwatch(cairo_t* cr, Legend& l, Rgb fill, const std::string& text);
void legendLine(cairo_t* cr, Legend& l, Rgb colour, const std::string& text);
// legendText - a row of text, wrapped at blanks to the column's width (continued lines indented).
void legendText(cairo_t* cr, Legend& l, const std::string& text);

}  // namespace femtool
