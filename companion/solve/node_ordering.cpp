// companion/solve/node_ordering.cpp - the node graph of the system's pattern (the nodes that hold an
// unknown, joined where their unknowns share an entry), ordered by METIS_NodeND with each node
// weighted by its unknowns or by AMD, and the order expanded to the unknowns.
#include "companion/solve/node_ordering.h"

#include <amd.h>

#include <type_traits>  // std::is_same_v

#ifdef FEMTOOL_HAVE_METIS
#include <metis.h>
#endif

namespace femtool::solve {

namespace {

struct NodeGraph {
  std::vector<int> nodeOf;        // per unknown: its graph vertex
  std::vector<int> firstUnknown;  // per vertex: its first unknown (they are consecutive)
  std::vector<int> weight;        // per vertex: its unknowns
  std::vector<int> xadj, adjncy;  // the graph without self-loops, both directions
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

// lowerNeighbours - for vertex v, calls take(w) once for each vertex w < v its columns reach
// (the columns hold rows up to their own, so w <= v), with mark as the work array.
template <class Take>
void lowerNeighbours(const SparseSystem& s, const NodeGraph& g, size_t v, std::vector<int>& mark, Take&& take) {
  for (int k = 0; k < g.weight[v]; ++k) {
    const size_t column = static_cast<size_t>(g.firstUnknown[v] + k);
    for (int64_t p = s.colStart[column]; p < s.colStart[column + 1]; ++p) {
      const int w = g.nodeOf[static_cast<size_t>(s.rowIndex[static_cast<size_t>(p)])];
      if (static_cast<size_t>(w) == v || mark[static_cast<size_t>(w)] == static_cast<int>(v)) continue;
      mark[static_cast<size_t>(w)] = static_cast<int>(v);
      take(w);
    }
  }
}

// edges - each vertex's lower neighbours counted, then put in both directions.
void edges(const SparseSystem& s, NodeGraph& g) {
  const size_t nv = g.weight.size();
  std::vector<int> mark(nv, -1);
  g.xadj.assign(nv + 1, 0);
  for (size_t v = 0; v < nv; ++v)
    lowerNeighbours(s, g, v, mark, [&g, v](int w) { ++g.xadj[v + 1], ++g.xadj[static_cast<size_t>(w) + 1]; });
  for (size_t v = 0; v < nv; ++v) g.xadj[v + 1] += g.xadj[v];
  g.adjncy.resize(static_cast<size_t>(g.xadj[nv]));
  std::vector<int> fill(g.xadj.begin(), g.xadj.end() - 1);
  mark.assign(nv, -1);
  for (size_t v = 0; v < nv; ++v)
    lowerNeighbours(s, g, v, mark, [&g, &fill, v](int w) {
      g.adjncy[static_cast<size_t>(fill[v]++)] = w;
      g.adjncy[static_cast<size_t>(fill[static_cast<size_t>(w)]++)] = static_cast<int>(v);
    });
}

NodeGraph nodeGraph(const SparseSystem& s) {
  NodeGraph g;
  vertices(s, g);
  edges(s, g);
  return g;
}

// expand - the vertices in the order perm gives, each as its unknowns in turn.
std::vector<int64_t> expand(const SparseSystem& s, const NodeGraph& g, const std::vector<int>& perm) {
  std::vector<int64_t> order;
  order.reserve(static_cast<size_t>(s.map.unknowns));
  for (int v : perm)
    for (int c = 0; c < g.weight[static_cast<size_t>(v)]; ++c) order.push_back(g.firstUnknown[static_cast<size_t>(v)] + c);
  return order;
}

}  // namespace

std::vector<int64_t> nodeMinimumDegree(const SparseSystem& s) {
  const NodeGraph g = nodeGraph(s);
  const int nv = static_cast<int>(g.weight.size());
  if (nv == 0) return {};
  std::vector<int> perm(static_cast<size_t>(nv));
  double control[AMD_CONTROL], info[AMD_INFO];
  amd_defaults(control);
  const int status = amd_order(nv, g.xadj.data(), g.adjncy.data(), perm.data(), control, info);
  if (status != AMD_OK && status != AMD_OK_BUT_JUMBLED) return {};
  return expand(s, g, perm);
}

#ifdef FEMTOOL_HAVE_METIS
std::vector<int64_t> nodeNestedDissection(const SparseSystem& s) {
  static_assert(std::is_same_v<idx_t, int>, "the node graph is built in METIS's index type");
  NodeGraph g = nodeGraph(s);
  idx_t nv = static_cast<idx_t>(g.weight.size());
  if (nv == 0) return {};
  std::vector<idx_t> perm(static_cast<size_t>(nv)), iperm(static_cast<size_t>(nv));
  idx_t options[METIS_NOPTIONS];
  METIS_SetDefaultOptions(options);
  options[METIS_OPTION_NUMBERING] = 0;
  if (METIS_NodeND(&nv, g.xadj.data(), g.adjncy.data(), g.weight.data(), options, perm.data(),
                   iperm.data()) != METIS_OK)
    return {};
  return expand(s, g, perm);
}
#else
std::vector<int64_t> nodeNestedDissection(const SparseSystem&) { return {}; }  // AMD instead
#endif

}  // namespace femtool::solve
