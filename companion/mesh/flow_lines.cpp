// companion/mesh/flow_lines.cpp - the elements a line of flow crosses, turned to follow it.
// Each segment of the curve is clipped against each (convex, counter-clockwise) element; a
// piece that stays off the element's sides counts, so a curve drawn along element sides
// crosses nothing.
#include "companion/mesh/flow_lines.h"

#include <algorithm>  // std::sort, std::max, std::min
#include <cmath>      // std::hypot
#include <map>        // std::map

namespace femtool::mesh {
namespace {

struct Crossing {
  double enter = 0.0, leave = 0.0;       // arc length along the curve where it enters, leaves
  double ex = 0.0, ey = 0.0, lx = 0.0, ly = 0.0;  // the entry and exit points
};

// Part [t0, t1] of the segment p + t d, t in [0, 1], strictly inside the element; false if none.
bool clip(const NumberedMesh& mesh, const NumberedCell& c, double px, double py, double dx,
          double dy, double& t0, double& t1) {
  t0 = 0.0;
  t1 = 1.0;
  double size = 0.0;
  for (int k = 0; k < c.corners; ++k)
    size = std::max(size, std::hypot(mesh.x[c.n[k] - 1] - mesh.x[c.n[(k + 1) % c.corners] - 1],
                                     mesh.y[c.n[k] - 1] - mesh.y[c.n[(k + 1) % c.corners] - 1]));
  const double margin = 1e-7 * size;     // distance from a side that still counts as on it
  for (int k = 0; k < c.corners; ++k) {
    const double ax = mesh.x[c.n[k] - 1], ay = mesh.y[c.n[k] - 1];
    const double ex = mesh.x[c.n[(k + 1) % c.corners] - 1] - ax;
    const double ey = mesh.y[c.n[(k + 1) % c.corners] - 1] - ay;
    const double length = std::hypot(ex, ey);
    if (length == 0.0) continue;
    // Distance to the left of side k along the segment: f0 + t f1.
    const double f0 = (ex * (py - ay) - ey * (px - ax)) / length - margin;
    const double f1 = (ex * dy - ey * dx) / length;
    if (f1 == 0.0) {
      if (f0 <= 0.0) return false;
    } else if (f1 > 0.0) {
      t0 = std::max(t0, -f0 / f1);
    } else {
      t1 = std::min(t1, -f0 / f1);
    }
  }
  return t1 > t0;
}

// Corner orders of one cell that keep it counter-clockwise: 4 turns of a quadrilateral, 3 of a
// triangle (each repeating its new third corner).
std::vector<std::array<int, 4>> turnsOf(const NumberedCell& c) {
  std::vector<std::array<int, 4>> turns;
  for (int r = 0; r < c.corners; ++r) {
    if (c.corners == 4) turns.push_back({c.n[r], c.n[(r + 1) % 4], c.n[(r + 2) % 4], c.n[(r + 3) % 4]});
    else turns.push_back({c.n[r], c.n[(r + 1) % 3], c.n[(r + 2) % 3], c.n[(r + 2) % 3]});
  }
  return turns;
}

// Turns the cell so that its flow segment best follows the direction (ux, uy).
void follow(NumberedMesh& mesh, NumberedCell& c, double ux, double uy) {
  double best = -2.0;
  std::array<int, 4> chosen = c.n;
  for (const std::array<int, 4>& t : turnsOf(c)) {
    const double sx = (mesh.x[t[2] - 1] + mesh.x[t[3] - 1] - mesh.x[t[0] - 1] - mesh.x[t[1] - 1]) / 2;
    const double sy = (mesh.y[t[2] - 1] + mesh.y[t[3] - 1] - mesh.y[t[0] - 1] - mesh.y[t[1] - 1]) / 2;
    const double cosine = (sx * ux + sy * uy) / (std::hypot(sx, sy) * std::hypot(ux, uy));
    if (cosine > best) {
      best = cosine;
      chosen = t;
    }
  }
  c.n = chosen;
}

}  // namespace

std::vector<int> traceLine(const std::vector<std::array<double, 4>>& path, NumberedMesh& mesh) {
  std::map<int, Crossing> crossed;  // by element index
  double start = 0.0;               // arc length at the start of the segment
  for (const std::array<double, 4>& s : path) {
    const double dx = s[2] - s[0], dy = s[3] - s[1], length = std::hypot(dx, dy);
    if (length == 0.0) continue;
    for (std::size_t m = 0; m < mesh.cells.size(); ++m) {
      double t0 = 0.0, t1 = 0.0;
      if (!clip(mesh, mesh.cells[m], s[0], s[1], dx, dy, t0, t1)) continue;
      auto [it, fresh] = crossed.try_emplace(static_cast<int>(m));
      Crossing& c = it->second;
      if (fresh || start + t0 * length < c.enter) {
        c.enter = start + t0 * length;
        c.ex = s[0] + t0 * dx;
        c.ey = s[1] + t0 * dy;
      }
      if (fresh || start + t1 * length > c.leave) {
        c.leave = start + t1 * length;
        c.lx = s[0] + t1 * dx;
        c.ly = s[1] + t1 * dy;
      }
    }
    start += length;
  }
  std::vector<std::pair<double, int>> order;
  for (const auto& [m, c] : crossed) order.emplace_back(c.enter, m);
  std::sort(order.begin(), order.end());
  std::vector<int> elements;
  for (const auto& [enter, m] : order) {
    const Crossing& c = crossed[m];
    follow(mesh, mesh.cells[m], c.lx - c.ex, c.ly - c.ey);
    elements.push_back(m + 1);
  }
  return elements;
}

}  // namespace femtool::mesh
