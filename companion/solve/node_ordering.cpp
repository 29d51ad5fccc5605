// companion/solve/node_ordering.cpp - the node graph of the system's pattern (the nodes that hold an
// unknown, joined where their unknowns share an entry), ordered by METIS_NodeND with each node
// weighted by its unknowns, and the order expanded to the unknowns.
#include "companion/solve/node_ordering.h"

#ifdef FEMTOOL_HAVE_METIS
#include <metis.h>

namespace femtool::solve {

namespace {

struct NodeGraph {
  std::vector<int> nodeOf;           // per unknown: its graph vertex
  std::vector<int> firstUnknown;     // per vertex: its first unknown (they are consecutive)
  std::vector<idx_t> weight;         // per vertex: its unknowns
  std::vector<idx_t> xadj, adjncy;   // the graph without self-loops, both directions
};

// vertices - a vertex per node that holds an unknown; the unknowns of a node are consecutive.
void vertices(const SparseSystem& s, NodeGraph& g) {
  g.nodeOf.assign(static_cast<size_t>(s.map.unknowns), 0);
  for (int n = 1; n <= s.map.nodes; ++n) {
    bool first = true;
    for (int c = 0; c < s.map.components; ++c) {
      const int u = s.map.unknownAt(n, c);
      if (u < 0) continue;
      if (first) {
        g.firstUnknown.push_back(u);
        g.weight.push_back(0);
        first = false;
      }
      g.nodeOf[static_cast<size_t>(u)] = static_cast<int>(g.weight.size()) - 1;
      ++g.weight.back();
    }
  }
}

// edges - the lower neighbours of each vertex from its columns, then both directions.
void edges(const SparseSystem& s, NodeGraph& g) {
  const size_t nv = g.weight.size();
  std::vector<std::vector<int>> lower(nv);
  std::vector<int> mark(nv, -1);
  for (size_t v = 0; v < nv; ++v)
    for (idx_t k = 0; k < g.weight[v]; ++k) {
      const size_t column = static_cast<size_t>(g.firstUnknown[v] + k);
      for (int64_t p = s.colStart[column]; p < s.colStart[column + 1]; ++p) {
        const int w = g.nodeOf[static_cast<size_t>(s.rowIndex[static_cast<size_t>(p)])];
        if (static_cast<size_t>(w) == v || mark[static_cast<size_t>(w)] == static_cast<int>(v)) continue;
        mark[static_cast<size_t>(w)] = static_cast<int>(v);
        lower[v].push_back(w);
      }
    }
  g.xadj.assign(nv + 1, 0);
  for (size_t v = 0; v < nv; ++v)
    for (int w : lower[v]) ++g.xadj[v + 1], ++g.xadj[static_cast<size_t>(w) + 1];
  for (size_t v = 0; v < nv; ++v) g.xadj[v + 1] += g.xadj[v];
  g.adjncy.resize(static_cast<size_t>(g.xadj[nv]));
  std::vector<idx_t> fill(g.xadj.begin(), g.xadj.end() - 1);
  for (size_t v = 0; v < nv; ++v)
    for (int w : lower[v]) {
      g.adjncy[static_cast<size_t>(fill[v]++)] = w;
      g.adjncy[static_cast<size_t>(fill[static_cast<size_t>(w)]++)] = static_cast<idx_t>(v);
    }
}

}  // namespace

std::vector<int64_t> nodeNestedDissection(const SparseSystem& s) {
  NodeGraph g;
  vertices(s, g);
  edges(s, g);
  idx_t nv = static_cast<idx_t>(g.weight.size());
  std::vector<idx_t> perm(static_cast<size_t>(nv)), iperm(static_cast<size_t>(nv));
  idx_t options[METIS_NOPTIONS];
  METIS_SetDefaultOptions(options);
  options[METIS_OPTION_NUMBERING] = 0;
  if (nv == 0) return {};
  if (METIS_NodeND(&nv, g.xadj.data(), g.adjncy.data(), g.weight.data(), options, perm.data(),
                   iperm.data()) != METIS_OK)
    return {};
  std::vector<int64_t> order;
  order.reserve(static_cast<size_t>(s.map.unknowns));
  for (idx_t k = 0; k < nv; ++k) {
    const size_t v = static_cast<size_t>(perm[static_cast<size_t>(k)]);
    for (idx_t c = 0; c < g.weight[v]; ++c) order.push_back(g.firstUnknown[v] + c);
  }
  return order;
}

}  // namespace femtool::solve
#else
namespace femtool::solve {

std::vector<int64_t> nodeNestedDissection(const SparseSystem&) { return {}; }  // AMD instead

}  // namespace femtool::solve
#endif
