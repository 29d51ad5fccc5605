// companion/mesh/flow_lines.h - the elements a line of flow crosses, turned to follow it.
// tessan takes the flow of an element across the segment from the middle of its side 1-2 to
// the middle of its side 3-4; traceLine finds the elements a drawn curve passes through, in
// order along the curve, and turns the corners of each (keeping them counter-clockwise) so that
// this segment points the way the curve runs. Flow from the curve's left to its right counts
// positive.
#pragma once
#include <array>   // std::array
#include <vector>  // std::vector

#include "companion/mesh/numbered_mesh.h"

namespace femtool::mesh {

// traceLine - the elements (1-based) that `path` (segments x0, y0, x1, y1, in order along the
// curve) passes through inside; their corners in `mesh` are turned in place.
std::vector<int> traceLine(const std::vector<std::array<double, 4>>& path, NumberedMesh& mesh);

}  // namespace femtool::mesh
