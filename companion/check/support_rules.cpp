// companion/check/support_rules.cpp - nodes in no element, and whether the supports hold each
// connected part of the mesh: against rigid motion (korvel: translations and, in plane
// problems, the rotation) or by a prescribed value (tessan, steady umbrik).
#include <cmath>   // std::abs
#include <string>  // std::to_string

#include "companion/check/mesh_rules.h"

namespace femtool {

namespace {

int findRoot(std::vector<int>& parent, int n) {
  while (parent[n] != n) n = parent[n] = parent[parent[n]];
  return n;
}

// parts - the connected part of each node (its root), -1 for a node in no element.
std::vector<int> parts(const Model& m) {
  int count = static_cast<int>(m.nodes.size());
  std::vector<int> parent(count), used(count, 0);
  for (int n = 0; n < count; ++n) parent[n] = n;
  for (const Element& e : m.elements) {
    int first = e.corners[0];
    for (int c = 0; c < e.cornerCount; ++c) {
      int n = e.corners[c];
      if (n < 1 || n > count || first < 1 || first > count) continue;
      used[n - 1] = 1;
      parent[findRoot(parent, n - 1)] = findRoot(parent, first - 1);
    }
  }
  std::vector<int> part(count);
  for (int n = 0; n < count; ++n) part[n] = used[n] ? findRoot(parent, n) : -1;
  return part;
}

// partOf - the part of a node named by a support, -1 for a number that names no node.
int partOf(const std::vector<int>& part, int node) {
  return node >= 1 && node <= static_cast<int>(part.size()) ? part[node - 1] : -1;
}

// rigidRank - rank of the rigid motions [tx, ty, rotation] restricted to the prescribed
// components of one part: 3 holds a plane body.
int rigidRank(const Model& m, const std::vector<int>& part, int root) {
  std::vector<std::array<double, 3>> rows;
  for (const Support& s : m.supports) {
    if (partOf(part, s.node) != root) continue;
    Point p = m.nodes[s.node - 1];
    rows.push_back(s.component == 0 ? std::array<double, 3>{1, 0, -p.y} : std::array<double, 3>{0, 1, p.x});
  }
  int rank = 0;
  for (int col = 0; col < 3 && rank < static_cast<int>(rows.size()); ++col) {
    size_t pivot = rank;
    for (size_t r = rank; r < rows.size(); ++r)
      if (std::abs(rows[r][col]) > std::abs(rows[pivot][col])) pivot = r;
    if (std::abs(rows[pivot][col]) < 1e-9) continue;
    std::swap(rows[pivot], rows[rank]);
    for (size_t r = rank + 1; r < rows.size(); ++r) {
      double f = rows[r][col] / rows[rank][col];
      for (int k = 0; k < 3; ++k) rows[r][k] -= f * rows[rank][k];
    }
    ++rank;
  }
  return rank;
}

bool prescribes(const Model& m, int node, int component) {
  for (const Support& s : m.supports)
    if (s.node == node && s.component == component) return true;
  return false;
}

void checkPart(const Model& m, const std::vector<int>& part, int root, int firstNode, Findings& out) {
  std::string where = "the part of the mesh with node " + std::to_string(firstNode);
  int line = m.countsLine;
  if (m.program == Program::Korvel) {
    bool axisymmetric = m.NTYPE == 3;
    bool heldY = false;
    for (const Support& s : m.supports)
      heldY |= s.component == 1 && partOf(part, s.node) == root;
    if (axisymmetric ? !heldY : rigidRank(m, part, root) < 3)
      addFinding(out, line, Severity::Error, "rigid-motion", where + " is not held against rigid motion" +
                 std::string(axisymmetric ? " in Z" : " (two translations and the rotation)") +
                 "; its stiffness is singular", "prescribe displacements (KODE 1, 2 or 3) that stop it");
    return;
  }
  bool held = false;
  for (const Support& s : m.supports) held |= partOf(part, s.node) == root;
  bool transient = m.program == Program::Umbrik && m.NTYPE >= 3;
  if (!held && !transient)
    addFinding(out, line, Severity::Error, "no-prescribed", where + " has no prescribed value; "
               "its matrix is singular", "prescribe the value at one node of it at least");
}

}  // namespace

void checkSupports(const Model& m, Findings& out) {
  std::vector<int> part = parts(m);
  std::vector<bool> done(m.nodes.size(), false);
  for (int n = 1; n <= static_cast<int>(m.nodes.size()); ++n) {
    int root = part[n - 1];
    if (root < 0) {
      bool fixed = prescribes(m, n, 0) && (m.components == 1 || prescribes(m, n, 1));
      addFinding(out, cardLine(m.nodeLine, n - 1), fixed ? Severity::Note : Severity::Warning, "unused-node",
                 "node " + std::to_string(n) + " is in no element" +
                     (fixed ? "" : ": its equations have no stiffness and the solution stops"),
                 "remove the node, lower NUMNP, or prescribe its values");
      continue;
    }
    if (done[root]) continue;
    done[root] = true;
    checkPart(m, part, root, n, out);
  }
}

}  // namespace femtool
