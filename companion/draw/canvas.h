// companion/draw/canvas.h - one cairo drawing surface for SVG, PNG or PDF, chosen by the file
// name's extension, and the page layout every picture shares: a title band at the top, a legend
// column at the right and the drawing area between.
#pragma once
#include <cairo.h>

#include <string>  // std::string

namespace femtool {

// Page layout, in points (PNG: pixels).
constexpr double kPageWidth = 1000, kPageHeight = 720;
constexpr double kTitleBand = 56;     // title and subtitle
constexpr double kLegendWidth = 210;  // legend column at the right
constexpr double kMargin = 24;

struct Canvas {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  std::string path;       // the picture's name
  std::string temporary;  // the file written until the picture is complete
  bool png = false;
};

// openCanvas - a white page for path (.svg, .png or .pdf), written to a temporary name beside
// it; false for another extension or a file that cannot be created.
bool openCanvas(const std::string& path, Canvas& canvas);

// closeCanvas - finishes the page and renames the temporary file to the picture's name; false
// when drawing or writing failed, and then no file is left.
bool closeCanvas(Canvas& canvas);

// drawTitle - the title (the deck's, without its leading and trailing blanks) and a subtitle
// (what the picture shows) in the title band, each cut to the width of the page.
void drawTitle(Canvas& canvas, const std::string& title, const std::string& subtitle);

}  // namespace femtool
