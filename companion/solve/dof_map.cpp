// companion/solve/dof_map.cpp - the unknowns of a mesh: every (node, component) that no support
// holds, numbered in node order; and the solution spread back over every component.
#include "companion/solve/sparse_system.h"

namespace femtool::solve {

DofMap makeDofMap(int nodes, int components, const std::vector<Support>& supports) {
  DofMap map;
  map.nodes = nodes;
  map.components = components;
  const size_t dofs = static_cast<size_t>(nodes) * components;
  map.unknown.assign(dofs, 0);
  map.value.assign(dofs, 0.0);
  for (const Support& s : supports) {
    if (s.node < 1 || s.node > nodes || s.component < 0 || s.component >= components) continue;
    map.unknown[map.dof(s.node, s.component)] = -1;
    map.value[map.dof(s.node, s.component)] = s.value;
  }
  for (size_t d = 0; d < dofs; ++d)  // every dof not marked -1 takes the next number
    if (map.unknown[d] == 0) map.unknown[d] = map.unknowns++;
  return map;
}

std::vector<double> fullSolution(const DofMap& map, const std::vector<double>& x) {
  std::vector<double> full(map.unknown.size());
  for (size_t d = 0; d < full.size(); ++d)
    full[d] = map.unknown[d] < 0 ? map.value[d] : x[static_cast<size_t>(map.unknown[d])];
  return full;
}

}  // namespace femtool::solve
