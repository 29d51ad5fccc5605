// companion/draw/symbols.cpp - arrows, supports, labels, the scale bar and legend rows.
#include "companion/draw/symbols.h"

#include <cmath>    // std::hypot
#include <cstdio>   // std::snprintf

#include "companion/draw/canvas.h"
#include "companion/draw/text.h"
#include "companion/draw/ticks.h"

namespace femtool {

// Draws the marks, the scale bar and the legend rows straight onto the cairo context in page
// units, where y grows downwards. Text goes through drawText, which repairs its bytes and uses
// whatever colour and font face are current, so callers set those first. The scale bar places its
// ticks with barY, and the legend functions share a Legend whose y each row moves down for the
// next.
void setColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void drawArrow(cairo_t* cr, double x, double y, double dx, double dy, Rgb colour, double width) {
  double length = std::hypot(dx, dy);
  // Avoids dividing by a zero length below; so short an arrow has no direction to show.
  if (length < 1e-9) return;
  // The head is 9 long but at most 0.45 of the arrow: length 30 gives 9, length 10 gives 4.5.
  double ux = dx / length, uy = dy / length, head = std::fmin(9, length * 0.45);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x - dx, y - dy);
  // The shaft ends inside the head, since a line of this width run to the tip would blunt the
  // point.
  cairo_line_to(cr, x - ux * head * 0.8, y - uy * head * 0.8);
  cairo_stroke(cr);
  cairo_move_to(cr, x, y);
  // (-uy, ux) is the direction turned by a right angle, so the base corners lie 0.4 of the head to
  // either side.
  cairo_line_to(cr, x - ux * head - uy * head * 0.4, y - uy * head + ux * head * 0.4);
  cairo_line_to(cr, x - ux * head + uy * head * 0.4, y - uy * head - ux * head * 0.4);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void drawSupport(cairo_t* cr, double x, double y, int component) {
  const double h = 9, w = 6;
  // along: the direction from the apex into the triangle; across: along its base
  double ax = component == 0 ? -1 : 0, ay = component == 0 ? 0 : 1;
  // Across is along turned by a right angle. Component 0 gives a triangle reaching left of the
  // node, any other value one reaching down the page.
  double cx = -ay, cy = ax;
  setColour(cr, kSupportColour);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + ax * h + cx * w, y + ay * h + cy * w);
  cairo_line_to(cr, x + ax * h - cx * w, y + ay * h - cy * w);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  // The ground line lies 2.5 beyond the base and reaches 2 past it at both ends.
  cairo_move_to(cr, x + ax * (h + 2.5) + cx * (w + 2), y + ay * (h + 2.5) + cy * (w + 2));
  cairo_line_to(cr, x + ax * (h + 2.5) - cx * (w + 2), y + ay * (h + 2.5) - cy * (w + 2));
  cairo_stroke(cr);
}

void drawPrescribed(cairo_t* cr, double x, double y) {
  setColour(cr, kPrescribedColour);
  cairo_rectangle(cr, x - 3.5, y - 3.5, 7, 7);
  cairo_fill(cr);
}

void drawText(cairo_t* cr, double x, double y, const std::string& text, double size, double align) {
  std::string s = showable(text);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // cairo places text by its baseline, so y is lowered by about half the height of a capital: 3.5
  // for size 10. The advance width, unlike the ink width, counts blanks at the ends.
  cairo_move_to(cr, x - align * e.x_advance, y + size * 0.35);
  cairo_show_text(cr, s.c_str());
}

std::string formatNumber(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4g", v);
  return buffer;
}

// From 0 to 10, the value 2.5 lies at 120 + 300 * 0.75 = 345. vmax must differ from vmin;
// drawStresses widens a constant field by 1 for this.
double barY(double value, double vmin, double vmax) {
  return kBarTop + kBarHeight * (1 - (value - vmin) / (vmax - vmin));
}

void drawScaleBar(cairo_t* cr, double vmin, double vmax, const std::string& label) {
  const int steps = 120;
  for (int k = 0; k < steps; ++k) {  // from the bottom (vmin) up
    // Each strip takes the colour at its middle, so the first of the 120 shows 0.5 / 120 of the
    // range.
    setColour(cr, colourAt((k + 0.5) / steps));
    double y0 = kBarTop + kBarHeight * (1 - double(k + 1) / steps);
    // Strips are 2.5 high; the extra 0.6 overlaps the strip below and hides antialiased seams.
    cairo_rectangle(cr, kBarLeft, y0, kBarWidth, kBarHeight / steps + 0.6);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, kBarLeft, kBarTop, kBarWidth, kBarHeight);
  cairo_stroke(cr);
  drawText(cr, kBarLeft, kBarTop - 30, label, 12.5);
  drawText(cr, kBarLeft, kBarTop - 13, "max " + formatNumber(vmax), 10);
  drawText(cr, kBarLeft, kBarTop + kBarHeight + 13, "min " + formatNumber(vmin), 10);
  Ticks t = roundTicks(vmin, vmax, 6);
  for (double value : t.values) {
    double y = barY(value, vmin, vmax);
    // Zero at an end of the scale stays an ordinary tick, since it separates no signs there.
    bool zero = value == 0 && vmin < 0 && vmax > 0;  // zero marked across the bar
    cairo_set_line_width(cr, zero ? 2 : 1);
    cairo_move_to(cr, zero ? kBarLeft : kBarLeft + kBarWidth, y);
    cairo_line_to(cr, kBarLeft + kBarWidth + 5, y);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                           zero ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    drawText(cr, kBarLeft + kBarWidth + 8, y, tickLabel(value, t.step), 11);
  }
  // The last tick may have left the face bold, which would carry over to the legend.
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

Legend startLegend(double top) { return Legend{top}; }

void legendSwatch(cairo_t* cr, Legend& l, Rgb fill, const std::string& text) {
  setColour(cr, fill);
  cairo_rectangle(cr, kBarLeft, l.y - 6, 16, 12);
  // The path is kept so that the same rectangle can be outlined; the black set for the outline
  // then also colours the text.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  drawText(cr, kBarLeft + 24, l.y, text, 11.5);
  l.y += 19;
}

void legendLine(cairo_t* cr, Legend& l, Rgb colour, const std::string& text) {
  setColour(cr, colour);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, kBarLeft, l.y);
  cairo_line_to(cr, kBarLeft + 18, l.y);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  drawText(cr, kBarLeft + 24, l.y, text, 11.5);
  l.y += 19;
}

void legendText(cairo_t* cr, Legend& l, const std::string& text) {
  const double size = 11.5, width = kLegendWidth - 24;
  cairo_set_source_rgb(cr, 0, 0, 0);
  // Set before measuring, because the widths must be those of the size drawText will use.
  cairo_set_font_size(cr, size);
  std::string line, rest = showable(text), indent;
  while (!rest.empty()) {  // word by word, each line as full as the column allows
    // The search starts after the leading blanks, so a word carries the blanks before it: "a bc"
    // splits into "a" and " bc".
    size_t blank = rest.find(' ', rest.find_first_not_of(' '));
    std::string word = rest.substr(0, blank), trial = line + word;
    cairo_text_extents_t e;
    cairo_text_extents(cr, trial.c_str(), &e);
    // A line with no word yet takes the word whatever its width, so an overlong word overruns the
    // column instead of leaving an empty row above it.
    if (e.x_advance > width && !trimmed(line).empty()) {
      drawText(cr, kBarLeft, l.y, line, size);
      l.y += 17;
      line = "  " + trimmed(word);
    } else {
      line = trial;
    }
    rest = blank == std::string::npos ? "" : rest.substr(blank);
  }
  // The loop draws a line only when the next word overflows it, so the last one is still pending.
  // Empty text still takes up a row.
  drawText(cr, kBarLeft, l.y, line, size);
  l.y += 17;
}

}  // namespace femtool
