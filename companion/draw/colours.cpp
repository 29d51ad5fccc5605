// companion/draw/colours.cpp - piecewise linear colour map over five stops; material palette.
#include "companion/draw/colours.h"

namespace femtool {

// Picks colours from fixed tables, blending neighbouring stops for results and taking whole
// entries for materials.
Rgb colourAt(double t) {
  static const Rgb stops[] = {{0.10, 0.20, 0.85}, {0.10, 0.75, 0.90}, {0.25, 0.80, 0.25},
                              {0.98, 0.85, 0.10}, {0.85, 0.10, 0.10}};
  // Written as a negation so that NaN also ends here.
  if (!(t > 0)) return stops[0];
  if (t >= 1) return stops[4];
  // For t = 0.6, x = 2.4, so stops 2 and 3 mix with f = 0.4.
  double x = t * 4;
  int k = static_cast<int>(x);
  double f = x - k;
  const Rgb& a = stops[k];
  const Rgb& b = stops[k + 1];
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f};
}

Rgb materialColour(int m) {
  static const Rgb palette[] = {{0.80, 0.88, 0.97}, {0.99, 0.85, 0.70}, {0.80, 0.93, 0.78},
                                {0.95, 0.80, 0.85}, {0.88, 0.82, 0.95}, {0.95, 0.93, 0.70},
                                {0.75, 0.92, 0.92}, {0.90, 0.86, 0.78}, {0.85, 0.85, 0.85},
                                {0.97, 0.75, 0.75}};
  // Material 11 reuses entry 0; numbers below 1 get the grey entry 8.
  int k = m < 1 ? 8 : (m - 1) % 10;
  return palette[k];
}

}  // namespace femtool
