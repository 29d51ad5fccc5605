// companion/check/shape_rules.cpp - corner and material numbers and the shape of each element:
// clockwise, degenerate, non-convex (warped), badly shaped (aspect ratio, angle near 180).
#include <algorithm>  // std::max, std::min
#include <cmath>      // std::hypot, std::atan2
#include <cstdio>     // std::snprintf
#include <numbers>    // std::numbers::pi
#include <string>     // std::to_string

#include "companion/check/mesh_rules.h"

namespace femtool {

namespace {

std::string el(int e) { return "element " + std::to_string(e); }

// shortNumber - v to the given significant digits (a ratio of 5.27, an area of -0.5, 1e+10).
std::string shortNumber(double v, int digits = 4) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", digits, v);
  return text;
}

// cornersInMesh - false (with a finding) when a corner names no node of the mesh.
bool cornersInMesh(const Model& m, int e, Findings& out) {
  const Element& x = m.elements[e - 1];
  // Outside umbrik all four corners are tested, even for a triangle, because programArea reads all
  // four as indices.
  int count = m.program == Program::Umbrik ? 2 : 4;
  for (int c = 0; c < count; ++c)
    if (x.corners[c] < 1 || x.corners[c] > static_cast<int>(m.nodes.size())) {
      addFinding(out, cardLine(m.elementLine, e - 1), Severity::Error, "corner-node",
                 el(e) + " names node " + std::to_string(x.corners[c]) + ", which is not in the mesh",
                 "name nodes 1 to NUMNP");
      return false;
    }
  return true;
}

// Positive when the path a, b, c turns left: (0,0), (1,0), (1,1) gives 1 * 1 - 0 * 0 = 1.
double cross(Point a, Point b, Point c) {
  return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

// Needs corners already known to be in the mesh. The tests run from coarse to fine and return at
// the first degenerate or clockwise fault, so the angle step can rely on distinct points, a real
// area and counter-clockwise order.
void checkPolygon(const Model& m, int e, Findings& out) {
  const Element& x = m.elements[e - 1];
  int line = cardLine(m.elementLine, e - 1);
  int n = x.cornerCount;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (x.corners[i] == x.corners[j]) {
        addFinding(out, line, Severity::Error, "degenerate", el(e) + " repeats node " +
                   std::to_string(x.corners[i]) + " (only corner 4 may repeat corner 3)",
                   "give four different corners, or a triangle as corners 1 2 3 3");
        return;
      }
  Point p[4];
  for (int i = 0; i < n; ++i) p[i] = m.nodes[x.corners[i] - 1];
  // Different node numbers can still share coordinates. Such a zero-length side would leave the
  // angle at that corner undefined and make the aspect ratio divide by zero.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (p[i].x == p[j].x && p[i].y == p[j].y) {
        addFinding(out, line, Severity::Error, "degenerate", el(e) + ": its nodes " +
                   std::to_string(x.corners[i]) + " and " + std::to_string(x.corners[j]) +
                   " lie at the same point", "move one of the nodes, or make a triangle as corners 1 2 3 3");
        return;
      }
  // Shoelace sum, twice the signed area: the unit square listed counter-clockwise adds up to 2 and
  // is halved to 1 below.
  double area = 0, longest = 0, shortest = 1e300;
  for (int i = 0; i < n; ++i) {
    Point a = p[i], b = p[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
    double side = std::hypot(b.x - a.x, b.y - a.y);
    longest = std::max(longest, side);
    shortest = std::min(shortest, side);
  }
  area /= 2;
  // Measuring the area against the longest side squared makes the test independent of the length
  // unit: with a longest side of 100, an area up to 1e-8 counts as none.
  double scale = longest * longest;
  if (std::abs(area) <= 1e-12 * scale) {
    addFinding(out, line, Severity::Error, "degenerate", el(e) + " has no area: its corners lie on one line",
               "move the corners apart or remove the element");
    return;
  }
  if (area < 0) {
    addFinding(out, line, Severity::Error, "clockwise", el(e) + " runs clockwise (area " +
               shortNumber(area) + "); the program stops on it",
               "list the corners counter-clockwise, e.g. reverse their order");
    return;
  }
  double largestAngle = 0;
  bool convex = true;
  // atan2 of the cross and dot products gives an angle from 0 to 180 degrees. In a
  // counter-clockwise element a right turn marks a re-entrant corner, so a measured 90 becomes
  // 270. A corner of exactly 180 has turn 0, stays convex and gets the flat-angle warning instead.
  for (int i = 0; i < n; ++i) {
    Point a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
    double turn = cross(a, b, c);
    double dot = (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y);
    double angle = std::atan2(std::abs(turn), dot) * 180 / std::numbers::pi;
    if (turn < 0) { convex = false; angle = 360 - angle; }
    largestAngle = std::max(largestAngle, angle);
  }
  if (!convex) {
    addFinding(out, line, Severity::Error, "warped", el(e) + " is not convex (an interior angle of " +
               std::to_string(int(largestAngle)) + " degrees): its mapping folds over",
               "move the re-entrant corner or split the element into two");
  } else if (largestAngle > kLargestAngle) {
    addFinding(out, line, Severity::Warning, "flat-angle", el(e) + " has an interior angle of " +
               std::to_string(int(largestAngle + 0.5)) + " degrees, near 180",
               "move the middle corner off the line or use a triangle");
  }
  // This also runs for a warped element, so one element can get both findings. Sides of 6 and 1
  // give a ratio of 6 and a warning; exactly 5 passes.
  if (shortest > 0 && longest / shortest > kLargestAspect)
    addFinding(out, line, Severity::Warning, "aspect-ratio", el(e) + " has an aspect ratio of " +
               shortNumber(longest / shortest, 3) + " (longest over shortest side)",
               "grade the mesh so that sides of one element are within 5 to 1");
}

// programArea - the area test of the program's element routine, in its 32-bit arithmetic: the
// cross product of the diagonals (korvel halves it), which must be above zero.
float programArea(const Model& m, int e) {
  // Corner 4 is read for triangles too; when it repeats corner 3, the formula still gives the
  // triangle's area. For the counter-clockwise unit square the differences are X13 = -1, X24 = 1,
  // Y13 = -1, Y24 = -1, so korvel's form gives 1 and the other 2.
  const Element& x = m.elements[e - 1];
  float X[4], Y[4];
  for (int c = 0; c < 4; ++c) {
    X[c] = float(m.nodes[x.corners[c] - 1].x);
    Y[c] = float(m.nodes[x.corners[c] - 1].y);
  }
  float X13 = X[0] - X[2], X24 = X[1] - X[3], Y13 = Y[0] - Y[2], Y24 = Y[1] - Y[3];
  if (m.program == Program::Korvel) return (X13 * Y24 - Y13 * X24) / 2.0f;
  return Y24 * X13 - Y13 * X24;
}

// checkProgramArea - the element the program stops on for a negative area that the finer tests
// above let pass (an area lost to 32-bit rounding, or values beyond its range).
void checkProgramArea(const Model& m, int e, Findings& out) {
  // Written so that a NaN, which compares false, is reported as well. A unit square with x from
  // 100000000 to 100000001 has area 1 in double, but both x values round to the same float and the
  // area here is 0.
  if (programArea(m, e) > 0.0f) return;
  addFinding(out, cardLine(m.elementLine, e - 1), Severity::Error, "negative-area", el(e) +
             " has no positive area in the program's 32-bit arithmetic; the program stops on it",
             "check the corner coordinates and their order");
}

}  // namespace

void checkElementShapes(const Model& m, Findings& out) {
  // A stride of 0 would divide by zero; it counts as no materials, so every element then gets the
  // material finding.
  int materials = m.materialStride > 0 ? static_cast<int>(m.materialValues.size()) / m.materialStride : 0;
  for (int e = 1; e <= static_cast<int>(m.elements.size()); ++e) {
    const Element& x = m.elements[e - 1];
    if (x.material < 1 || x.material > materials)
      addFinding(out, cardLine(m.elementLine, e - 1), Severity::Error, "material", el(e) + " has material " +
                 std::to_string(x.material) + " of " + std::to_string(materials),
                 "give a material number from 1 to NUMMAT");
    // A wrong material does not stop the shape tests, but a wrong corner must, since they index
    // the nodes by it. Umbrik elements have two nodes and no area to test.
    if (!cornersInMesh(m, e, out) || m.program == Program::Umbrik) continue;
    // The 32-bit test runs only if checkPolygon added no failing finding, so an element already
    // reported as clockwise or degenerate is not reported again for its area.
    size_t before = countFailing(out);
    checkPolygon(m, e, out);
    if (static_cast<size_t>(countFailing(out)) == before) checkProgramArea(m, e, out);
  }
}

}  // namespace femtool
