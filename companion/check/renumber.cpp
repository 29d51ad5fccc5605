// companion/check/renumber.cpp - node graph, reverse Cuthill-McKee order and band width.
#include "companion/check/renumber.h"

#include <algorithm>  // std::sort, std::max
#include <cstdlib>    // std::abs
#include <queue>      // std::queue

namespace femtool {

namespace {

bool inMesh(const Model& m, int n) { return n >= 1 && n <= static_cast<int>(m.nodes.size()); }

// Both loops cover every corner, so each pair is stored from both ends, with 1-based node numbers
// turned into 0-based indices. Corners outside the mesh are skipped.
std::vector<std::vector<int>> neighbours(const Model& m) {
  std::vector<std::vector<int>> adj(m.nodes.size());
  for (const Element& e : m.elements)
    for (int i = 0; i < e.cornerCount; ++i)
      for (int j = 0; j < e.cornerCount; ++j) {
        int a = e.corners[i], b = e.corners[j];
        if (a != b && inMesh(m, a) && inMesh(m, b)) adj[a - 1].push_back(b - 1);
      }
  // Elements that share an edge push the same neighbour twice; the duplicates must go because the
  // list sizes serve as node degrees below.
  for (std::vector<int>& list : adj) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  return adj;
}

}  // namespace

int largestDifference(const Model& m) {
  int largest = 0;
  for (const Element& e : m.elements)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        int a = e.corners[i], b = e.corners[j];
        // Umbrik counts only the first cornerCount corners, while the other programs count all
        // four stored ones.
        if ((i < e.cornerCount || m.program != Program::Umbrik) && inMesh(m, a) && inMesh(m, b) &&
            (j < e.cornerCount || m.program != Program::Umbrik))
          largest = std::max(largest, std::abs(a - b));
      }
  return largest;
}

// The outer loop restarts for each unconnected part, so every node gets a number, including one in
// no element, whose degree is 0. Marking nodes as seen when queued keeps them from entering twice.
std::vector<int> reverseCuthillMcKee(const Model& m) {
  std::vector<std::vector<int>> adj = neighbours(m);
  int count = static_cast<int>(adj.size());
  std::vector<int> order;
  std::vector<bool> seen(adj.size(), false);
  while (static_cast<int>(order.size()) < count) {
    int start = -1;  // an unvisited node of least degree starts the next part
    for (int n = 0; n < count; ++n)
      if (!seen[n] && (start < 0 || adj[n].size() < adj[start].size())) start = n;
    std::queue<int> q;
    q.push(start);
    seen[start] = true;
    while (!q.empty()) {
      int n = q.front();
      q.pop();
      order.push_back(n);
      std::vector<int> next;
      for (int k : adj[n])
        if (!seen[k]) { seen[k] = true; next.push_back(k); }
      std::sort(next.begin(), next.end(),
                [&](int a, int b) { return adj[a].size() < adj[b].size(); });
      for (int k : next) q.push(k);
    }
  }
  // Reverses the visiting order and returns to 1-based numbers: of 5 nodes, the first visited
  // becomes 5 and the last 1.
  std::vector<int> newNumber(adj.size());
  for (int k = 0; k < count; ++k) newNumber[order[k]] = count - k;
  return newNumber;
}

Model renumbered(const Model& m, const std::vector<int>& newNumber) {
  // Only the element corners change. Nodes and supports keep their old order, so corners in the
  // copy no longer index the right coordinates.
  Model r = m;
  for (Element& e : r.elements)
    for (int& c : e.corners)
      if (inMesh(m, c)) c = newNumber[c - 1];
  return r;
}

}  // namespace femtool
