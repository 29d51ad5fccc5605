// companion/solve/node_ordering.cpp - the node graph of the elements (the nodes that hold an
// unknown, joined where they share an element), ordered by METIS_NodeND with each node weighted
// by its unknowns or by AMD, and the order expanded to the unknowns.
#include "companion/solve/node_ordering.h"

#include <amd.h>

#include <algorithm>    // std::sort
#include <type_traits>  // std::is_same_v

#ifdef FEMTOOL_HAVE_METIS
#include <metis.h>
#endif

#include "companion/solve/node_cells.h"

namespace femtool::solve {

namespace {

// vertices - a vertex per node that holds an unknown, in node order; vertexOf[n] is node n's
// vertex, or -1.
std::vector<int> vertices(const DofMap& map, NodeGraph& g) {
  std::vector<int> vertexOf(static_cast<size_t>(map.nodes) + 1, -1);
  for (int n = 1; n <= map.nodes; ++n)
    for (int c = 0; c < map.components; ++c) {
      const int u = map.unknownAt(n, c);
      if (u < 0) continue;
      if (vertexOf[static_cast<size_t>(n)] < 0) {
        vertexOf[static_cast<size_t>(n)] = static_cast<int>(g.weight.size());
        g.firstUnknown.push_back(u);
        g.weight.push_back(0);
      }
      ++g.weight.back();
    }
  return vertexOf;
}

}  // namespace

NodeGraph nodeGraph(const DofMap& map, const std::vector<int>& elementNodes, int nodesPerElement) {
  NodeGraph g;
  const std::vector<int> vertexOf = vertices(map, g);
  std::vector<int64_t> first;
  std::vector<int> cells;
  nodeCells(map.nodes, elementNodes, nodesPerElement, first, cells);
  std::vector<int> mark(g.weight.size(), -1);
  g.xadj.assign(g.weight.size() + 1, 0);
  for (int n = 1; n <= map.nodes; ++n) {
    const int v = vertexOf[static_cast<size_t>(n)];
    if (v < 0) continue;
    const size_t from = g.adjncy.size();
    for (int64_t c = first[static_cast<size_t>(n) - 1]; c < first[static_cast<size_t>(n)]; ++c)
      for (int k = 0; k < nodesPerElement; ++k) {
        const int w = vertexOf[static_cast<size_t>(elementNodes[static_cast<size_t>(cells[static_cast<size_t>(c)]) * nodesPerElement + k])];
        if (w < 0 || w == v || mark[static_cast<size_t>(w)] == v) continue;
        mark[static_cast<size_t>(w)] = v;
        g.adjncy.push_back(w);
      }
    std::sort(g.adjncy.begin() + static_cast<int64_t>(from), g.adjncy.end());
    g.xadj[static_cast<size_t>(v) + 1] = static_cast<int>(g.adjncy.size());
  }
  return g;
}

namespace {

// expand - the vertices in the order perm gives, each as its unknowns in turn.
std::vector<int64_t> expand(const DofMap& map, const NodeGraph& g, const std::vector<int>& perm) {
  std::vector<int64_t> order;
  order.reserve(static_cast<size_t>(map.unknowns));
  for (int v : perm)
    for (int c = 0; c < g.weight[static_cast<size_t>(v)]; ++c) order.push_back(g.firstUnknown[static_cast<size_t>(v)] + c);
  return order;
}

}  // namespace

std::vector<int64_t> nodeMinimumDegree(const DofMap& map, const NodeGraph& g) {
  const int nv = static_cast<int>(g.weight.size());
  if (nv == 0) return {};
  std::vector<int> perm(static_cast<size_t>(nv));
  double control[AMD_CONTROL], info[AMD_INFO];
  amd_defaults(control);
  const int status = amd_order(nv, g.xadj.data(), g.adjncy.data(), perm.data(), control, info);
  if (status != AMD_OK && status != AMD_OK_BUT_JUMBLED) return {};
  return expand(map, g, perm);
}

#ifdef FEMTOOL_HAVE_METIS
std::vector<int64_t> nodeNestedDissection(const DofMap& map, const NodeGraph& g) {
  static_assert(std::is_same_v<idx_t, int>, "the node graph is built in METIS's index type");
  idx_t nv = static_cast<idx_t>(g.weight.size());
  if (nv == 0) return {};
  std::vector<idx_t> perm(static_cast<size_t>(nv)), iperm(static_cast<size_t>(nv));
  idx_t options[METIS_NOPTIONS];
  METIS_SetDefaultOptions(options);
  options[METIS_OPTION_NUMBERING] = 0;
  NodeGraph copy = g;  // METIS_NodeND takes its arrays as writable
  if (METIS_NodeND(&nv, copy.xadj.data(), copy.adjncy.data(), copy.weight.data(), options, perm.data(),
                   iperm.data()) != METIS_OK)
    return {};
  return expand(map, g, perm);
}
#else
std::vector<int64_t> nodeNestedDissection(const DofMap&, const NodeGraph&) { return {}; }  // AMD instead
#endif

}  // namespace femtool::solve
