// companion/solve/sparse_assembly.cpp - the pattern of the elements in compressed sparse columns
// (upper triangle), the assembly of element matrices and loads into it with the prescribed
// values moved to the right-hand side, and the reactions from the rows kept at the prescribed
// components.
#include <algorithm>  // std::lower_bound, std::sort

#include "companion/solve/node_cells.h"
#include "companion/solve/sparse_system.h"

namespace femtool::solve {

namespace {

// nodeNeighbours - for each node, the nodes that share an element with it (itself included),
// ascending: compressed rows start[n - 1] .. start[n] of the returned list.
void nodeNeighbours(int nodes, const std::vector<int>& elementNodes, int perElement,
                    std::vector<int64_t>& start, std::vector<int>& list) {
  std::vector<int64_t> firstCell;
  std::vector<int> cells;
  nodeCells(nodes, elementNodes, perElement, firstCell, cells);
  std::vector<int> mark(static_cast<size_t>(nodes) + 1, 0);
  start.assign(static_cast<size_t>(nodes) + 1, 0);
  list.clear();
  for (int n = 1; n <= nodes; ++n) {
    const size_t from = list.size();
    list.push_back(n);
    mark[static_cast<size_t>(n)] = n;
    for (int64_t c = firstCell[static_cast<size_t>(n) - 1]; c < firstCell[static_cast<size_t>(n)]; ++c)
      for (int k = 0; k < perElement; ++k) {
        const int m = elementNodes[static_cast<size_t>(cells[static_cast<size_t>(c)]) * perElement + k];
        if (mark[static_cast<size_t>(m)] != n) {
          mark[static_cast<size_t>(m)] = n;
          list.push_back(m);
        }
      }
    std::sort(list.begin() + static_cast<int64_t>(from), list.end());
    start[static_cast<size_t>(n)] = static_cast<int64_t>(list.size());
  }
}

// entryAt - the position of (row, column) in the pattern; both are unknowns, row <= column.
size_t entryAt(const SparseSystem& s, int row, int column) {
  const auto first = s.rowIndex.begin() + s.colStart[static_cast<size_t>(column)];
  const auto last = s.rowIndex.begin() + s.colStart[static_cast<size_t>(column) + 1];
  return static_cast<size_t>(std::lower_bound(first, last, row) - s.rowIndex.begin());
}

}  // namespace

SparseSystem makeSparseSystem(const DofMap& map, const std::vector<int>& elementNodes,
                              int nodesPerElement) {
  SparseSystem s;
  s.map = map;
  makePattern(s, elementNodes, nodesPerElement);
  return s;
}

void makePattern(SparseSystem& s, const std::vector<int>& elementNodes, int nodesPerElement) {
  const DofMap& map = s.map;
  std::vector<int64_t> start;
  std::vector<int> near;
  nodeNeighbours(map.nodes, elementNodes, nodesPerElement, start, near);
  s.colStart.assign(static_cast<size_t>(map.unknowns) + 1, 0);
  // reserved at a bound, every row of both triangles: the half never written is never touched
  // (counting first took 0.02 s of the benchmark square's 0.08 s)
  s.rowIndex.reserve(near.size() * static_cast<size_t>(map.components) * static_cast<size_t>(map.components));
  std::vector<int64_t> rows;  // the unknowns of node n's neighbours, ascending: each column takes those up to its own
  for (int n = 1; n <= map.nodes; ++n) {
    rows.clear();
    for (int64_t k = start[static_cast<size_t>(n) - 1]; k < start[static_cast<size_t>(n)]; ++k)
      for (int d = 0; d < map.components; ++d)
        if (const int row = map.unknownAt(near[static_cast<size_t>(k)], d); row >= 0) rows.push_back(row);
    for (int c = 0; c < map.components; ++c) {
      const int column = map.unknownAt(n, c);
      if (column < 0) continue;
      for (size_t k = 0; k < rows.size() && rows[k] <= column; ++k) s.rowIndex.push_back(rows[k]);
      s.colStart[static_cast<size_t>(column) + 1] = static_cast<int64_t>(s.rowIndex.size());
    }
  }
  s.values.assign(s.rowIndex.size(), 0.0);
  s.rhs.assign(static_cast<size_t>(map.unknowns), 0.0);
  s.loadAtPrescribed.assign(map.unknown.size(), 0.0);
}

void addElement(SparseSystem& s, const int* nodes, int count, const double* ke, const double* fe) {
  const int nc = s.map.components, m = count * nc;
  constexpr int kLocal = 16;  // the dofs of the programs' largest element, at hand; more on the heap
  int64_t dofHere[kLocal];
  int unknownHere[kLocal];
  std::vector<int64_t> dofWide;
  std::vector<int> unknownWide;
  int64_t* dof = dofHere;
  int* unknown = unknownHere;
  if (m > kLocal) {
    dofWide.resize(static_cast<size_t>(m));
    unknownWide.resize(static_cast<size_t>(m));
    dof = dofWide.data();
    unknown = unknownWide.data();
  }
  for (int i = 0; i < m; ++i) {  // each local dof's place and unknown, once
    dof[i] = s.map.dof(nodes[i / nc], i % nc);
    unknown[i] = s.map.unknown[static_cast<size_t>(dof[i])];
  }
  for (int i = 0; i < m; ++i) {
    const int64_t di = dof[i];
    const int ui = unknown[i];
    for (int j = 0; j < m; ++j) {
      const double a = ke[i * m + j];
      const int64_t dj = dof[j];
      const int uj = unknown[j];
      if (ui < 0)
        s.coupling.push_back({di, dj, a});
      else if (uj < 0)
        s.rhs[static_cast<size_t>(ui)] -= a * s.map.value[static_cast<size_t>(dj)];
      else if (ui <= uj)
        s.values[entryAt(s, ui, uj)] += a;
    }
    if (!fe) continue;
    if (ui < 0) s.loadAtPrescribed[static_cast<size_t>(di)] += fe[i];
    else s.rhs[static_cast<size_t>(ui)] += fe[i];
  }
}

void addLoad(SparseSystem& s, int node, int component, double value) {
  if (node < 1 || node > s.map.nodes || component < 0 || component >= s.map.components) return;
  const int64_t d = s.map.dof(node, component);
  const int u = s.map.unknown[static_cast<size_t>(d)];
  if (u < 0) s.loadAtPrescribed[static_cast<size_t>(d)] += value;
  else s.rhs[static_cast<size_t>(u)] += value;
}

std::vector<Reaction> reactionsOf(const SparseSystem& s, const std::vector<double>& full) {
  std::vector<double> r(full.size(), 0.0);
  for (const Coupling& c : s.coupling)
    r[static_cast<size_t>(c.prescribedDof)] += c.value * full[static_cast<size_t>(c.dof)];
  std::vector<Reaction> out;
  const int nc = s.map.components;
  for (size_t d = 0; d < full.size(); ++d)
    if (s.map.unknown[d] < 0)
      out.push_back({static_cast<int>(d / nc) + 1, static_cast<int>(d % nc), r[d] - s.loadAtPrescribed[d]});
  return out;
}

}  // namespace femtool::solve
