// companion/mesh/numbered_mesh.cpp - the placed mesh in deck numbering.
// Elements follow their lowest corner (then their highest), so element cards run along the
// band in the order the nodes do.
#include "companion/mesh/numbered_mesh.h"

#include <algorithm>  // std::stable_sort, std::min_element, std::max_element
#include <cmath>      // std::fabs

namespace femtool::mesh {
namespace {

// Coordinates that differ from 0 only by the mesher's rounding are written as 0.
double snap(double v) { return std::fabs(v) < 1e-12 ? 0.0 : v; }

void sortCells(std::vector<NumberedCell>& cells) {
  auto key = [](const NumberedCell& c) {
    const auto end = c.n.begin() + (c.corners == 3 ? 4 : c.corners);
    return std::pair(*std::min_element(c.n.begin(), end), *std::max_element(c.n.begin(), end));
  };
  std::stable_sort(cells.begin(), cells.end(),
                   [&](const NumberedCell& a, const NumberedCell& b) { return key(a) < key(b); });
}

}  // namespace

void numberMesh(const ImportedMesh& mesh, const PlacedMesh& placed, NumberedMesh& numbered) {
  numbered = NumberedMesh{};
  std::map<std::size_t, int> index;  // tag -> position in placed.nodes
  for (std::size_t i = 0; i < placed.nodes.size(); ++i) index[placed.nodes[i]] = static_cast<int>(i);
  std::vector<std::vector<int>> cells;
  for (const PlacedCell& cell : placed.cells) {
    std::vector<int> corners;
    for (int c = 0; c < cell.corners; ++c) corners.push_back(index[cell.node[c]]);
    cells.push_back(corners);
  }
  std::vector<std::vector<int>> sides;  // the body's nodes on each curve of the mesh, along it
  for (const auto& [curve, segments] : mesh.segments) {
    std::vector<int> side;
    std::vector<bool> seen(placed.nodes.size(), false);
    for (const auto& s : segments)
      for (std::size_t tag : s)
        if (auto it = index.find(tag); it != index.end() && !seen[it->second]) {
          seen[it->second] = true;
          side.push_back(it->second);
        }
    if (!side.empty()) sides.push_back(side);
  }
  numbered.numbering = renumberNodes(static_cast<int>(placed.nodes.size()), cells, sides);
  const std::size_t count = placed.nodes.size();
  numbered.x.assign(count, 0.0);
  numbered.y.assign(count, 0.0);
  numbered.z.assign(count, 0.0);
  for (std::size_t i = 0; i < count; ++i) {
    const int n = numbered.numbering.number[i];
    const MeshNode& node = mesh.nodes.at(placed.nodes[i]);
    numbered.x[n - 1] = snap(node.x);
    numbered.y[n - 1] = snap(node.y);
    numbered.z[n - 1] = snap(node.z);
    numbered.number[placed.nodes[i]] = n;
  }
  for (const PlacedCell& cell : placed.cells) {
    NumberedCell c{cell.corners, {0, 0, 0, 0}, cell.material};
    for (int k = 0; k < 4; ++k)
      c.n[k] = k < cell.corners || cell.corners == 3 ? numbered.number[cell.node[k]] : 0;
    numbered.cells.push_back(c);
  }
  sortCells(numbered.cells);
}

void renumberAs(const std::vector<int>& newNumber, NumberedMesh& numbered) {
  const std::size_t count = newNumber.size();
  std::vector<double> x(count), y(count), z(count);
  for (std::size_t i = 0; i < count; ++i) {
    x[newNumber[i] - 1] = numbered.x[i];
    y[newNumber[i] - 1] = numbered.y[i];
    z[newNumber[i] - 1] = numbered.z[i];
  }
  numbered.x = x;
  numbered.y = y;
  numbered.z = z;
  for (auto& [tag, n] : numbered.number) n = newNumber[n - 1];
  for (NumberedCell& c : numbered.cells)
    for (int& n : c.n)
      if (n > 0) n = newNumber[n - 1];
  sortCells(numbered.cells);
}

}  // namespace femtool::mesh
