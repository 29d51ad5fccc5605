// companion/solve/node_ordering.h - nested dissection (METIS) or minimum degree (AMD) of the node
// graph, expanded to the unknowns: the nodes ordered, then each node's unknowns in turn. Half the
// graph of the unknowns for korvel, so the ordering takes about half the time and loses nothing
// (the components of a node always share their columns). The graph is made from the elements'
// nodes, not from the matrix's pattern, so the ordering can run while the pattern is made: it
// is the same graph (two nodes that hold unknowns are joined where they share an element,
// exactly where their unknowns share entries of the matrix).
#pragma once
#include <cstdint>  // int64_t
#include <vector>   // std::vector

#include "companion/solve/sparse_system.h"

namespace femtool::solve {

// NodeGraph - a vertex per node that holds an unknown, in node order, and its neighbours
// ascending, without the vertex itself (as AMD and METIS take a graph).
struct NodeGraph {
  std::vector<int> firstUnknown;  // per vertex: its first unknown (a node's unknowns are consecutive)
  std::vector<int> weight;        // per vertex: its unknowns
  std::vector<int> xadj, adjncy;  // vertex v's neighbours are adjncy[xadj[v] .. xadj[v + 1])
};

// nodeGraph - the graph of the elements in elementNodes (nodesPerElement 1-based node numbers
// each, as makeSparseSystem takes them) over the nodes of map that hold an unknown.
NodeGraph nodeGraph(const DofMap& map, const std::vector<int>& elementNodes, int nodesPerElement);

// nodeNestedDissection - Perm[k] = the unknown eliminated k-th; empty when METIS fails or was
// not found when femtool was built (the ordering is then AMD's).
std::vector<int64_t> nodeNestedDissection(const DofMap& map, const NodeGraph& g);

// nodeMinimumDegree - the same from AMD on the node graph; empty when AMD fails.
std::vector<int64_t> nodeMinimumDegree(const DofMap& map, const NodeGraph& g);

}  // namespace femtool::solve
