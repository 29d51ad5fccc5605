// companion/draw/colours.h - the colour map of results (blue through cyan, green and yellow to
// red) and the fill colours of materials.
#pragma once

namespace femtool {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// colourAt - the colour map at t in [0, 1] (clamped): 0 blue, 1 red.
Rgb colourAt(double t);

// materialColour - a light fill colour for material m (1-based), distinct for the first ten.
Rgb materialColour(int m);

}  // namespace femtool
