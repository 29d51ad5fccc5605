// tests/companion/solve/sparse_stages_test.cpp - the sparse engine in its two stages: the node
// graph that the ordering starts from before the pattern exists is the graph that the pattern's
// entries join (on a mesh with a triangle, a node held in both directions and one held in one);
// the staged solve of a small Laplace problem reproduces the exact linear field, and its
// releasing form gives the same bits with the matrix freed and the reactions kept; an analysis
// dropped unsolved (an element refused meanwhile) and a system without unknowns end cleanly.
#include <gtest/gtest.h>

#include <algorithm>  // std::min, std::max
#include <set>      // std::set
#include <utility>  // std::pair
#include <vector>   // std::vector

#include "companion/solve/node_ordering.h"
#include "companion/solve/sparse_system.h"

namespace femtool::solve::test {
namespace {

// patternGraph - the node graph read off the pattern: vertices v < w joined where an unknown of
// one and an unknown of the other share an entry (the graph the ordering was once built from).
std::set<std::pair<int, int>> patternGraph(const SparseSystem& s, const NodeGraph& g) {
  std::vector<int> vertexOfUnknown(static_cast<size_t>(s.map.unknowns));
  for (size_t v = 0; v < g.weight.size(); ++v)
    for (int k = 0; k < g.weight[v]; ++k) vertexOfUnknown[static_cast<size_t>(g.firstUnknown[v] + k)] = static_cast<int>(v);
  std::set<std::pair<int, int>> edges;
  for (int column = 0; column < s.map.unknowns; ++column)
    for (int64_t p = s.colStart[static_cast<size_t>(column)]; p < s.colStart[static_cast<size_t>(column) + 1]; ++p) {
      const int a = vertexOfUnknown[static_cast<size_t>(s.rowIndex[static_cast<size_t>(p)])];
      const int b = vertexOfUnknown[static_cast<size_t>(column)];
      if (a != b) edges.insert({std::min(a, b), std::max(a, b)});
    }
  return edges;
}

// A 3 x 2 strip of quadrilaterals, nodes 1-4 along y = 0, 5-8 along y = 1, 9-12 along y = 2,
// its last cell a triangle (corner 4 repeating corner 3); node 5 held in both directions (no
// vertex), node 2 in one (a vertex of one unknown). With one component node 5 is held.
TEST(SparseStages, TheNodeGraphOfTheElementsIsThePatternsGraph) {
  const std::vector<int> cells = {1, 2, 6, 5, 2, 3, 7, 6, 3, 4, 8, 7, 5, 6, 10, 9, 6, 7, 11, 10, 7, 8, 12, 12};
  for (int components : {1, 2}) {
    std::vector<Support> held = {{5, 0, 0.0}};
    if (components == 2) held.insert(held.end(), {{5, 1, 0.0}, {2, 1, 0.5}});
    const DofMap map = makeDofMap(12, components, held);
    const NodeGraph g = nodeGraph(map, cells, 4);
    ASSERT_EQ(g.weight.size(), 11u) << components;  // every node but 5
    EXPECT_EQ(g.weight[1], 1) << "node 2 keeps one unknown when held in one direction";
    std::set<std::pair<int, int>> edges;
    for (size_t v = 0; v + 1 < g.xadj.size(); ++v)
      for (int q = g.xadj[v]; q < g.xadj[v + 1]; ++q) {
        const int w = g.adjncy[static_cast<size_t>(q)];
        EXPECT_NE(w, static_cast<int>(v));
        if (q > g.xadj[v]) {
          EXPECT_LT(g.adjncy[static_cast<size_t>(q) - 1], w) << "neighbours ascending";
        }
        edges.insert({std::min(static_cast<int>(v), w), std::max(static_cast<int>(v), w)});
      }
    EXPECT_EQ(edges, patternGraph(makeSparseSystem(map, cells, 4), g)) << components;
  }
}

// Laplace's equation on n x n unit squares, u = x / n prescribed on x = 0 and x = n, no flux
// across y = 0 and y = n: the bilinear elements hold the linear field exactly. The element
// matrix of a unit square, corners counter-clockwise, is (1/6)[4 -1 -2 -1; ...] by the usual
// integration of grad N_i . grad N_j.
struct Laplace {
  int n = 12;
  std::vector<int> cells;
  DofMap map;
  int node(int i, int j) const { return j * (n + 1) + i + 1; }
};

Laplace laplace() {
  Laplace p;
  std::vector<Support> held;
  for (int j = 0; j <= p.n; ++j) {
    held.push_back({p.node(0, j), 0, 0.0});
    held.push_back({p.node(p.n, j), 0, 1.0});
  }
  for (int j = 0; j < p.n; ++j)
    for (int i = 0; i < p.n; ++i)
      p.cells.insert(p.cells.end(), {p.node(i, j), p.node(i + 1, j), p.node(i + 1, j + 1), p.node(i, j + 1)});
  p.map = makeDofMap((p.n + 1) * (p.n + 1), 1, held);
  return p;
}

void assembleLaplace(const Laplace& p, SparseSystem& s) {
  double ke[16];
  const double row[4] = {4, -1, -2, -1};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) ke[i * 4 + j] = row[(j - i + 4) % 4] / 6.0;
  for (size_t e = 0; e < p.cells.size(); e += 4) addElement(s, &p.cells[e], 4, ke, nullptr);
}

TEST(SparseStages, TheStagedSolveHoldsTheLinearFieldAndReleasingChangesNoBit) {
  const Laplace p = laplace();
  SparseSystem kept, released;
  StartedAnalysis first = startSystem(kept, p.map, p.cells, 4, SolveOptions{});
  assembleLaplace(p, kept);
  StartedAnalysis second = startSystem(released, p.map, p.cells, 4, SolveOptions{});
  assembleLaplace(p, released);
  const SparseSolution x[2] = {solveAnalysed(std::move(first), kept), solveAnalysedReleasing(std::move(second), released)};
  ASSERT_TRUE(x[0].ok && x[1].ok) << x[0].message << x[1].message;
  EXPECT_EQ(x[0].x, x[1].x);
  EXPECT_EQ(x[0].residual, x[1].residual);
  EXPECT_EQ(x[0].figures.ordering, "amd");
  EXPECT_TRUE(released.rowIndex.empty() && released.values.empty());
  EXPECT_FALSE(kept.rowIndex.empty());
  const std::vector<double> u = fullSolution(p.map, x[1].x);
  for (int j = 0; j <= p.n; ++j)
    for (int i = 0; i <= p.n; ++i)
      EXPECT_NEAR(u[static_cast<size_t>(p.node(i, j) - 1)], static_cast<double>(i) / p.n, 1e-12) << i << ", " << j;
  // the reactions balance: what x = 0 takes, x = n gives back (the flux 1 / n through each of n cells)
  const std::vector<Reaction> r = reactionsOf(released, u);
  double left = 0, right = 0;
  for (const Reaction& q : r) (q.node % (p.n + 1) == 1 ? left : right) += q.value;
  EXPECT_NEAR(left, -1.0, 1e-12);
  EXPECT_NEAR(right, 1.0, 1e-12);
  EXPECT_EQ(r.size(), 2u * static_cast<size_t>(p.n + 1));
}

TEST(SparseStages, AnAnalysisDroppedUnsolvedAndASystemWithoutUnknownsEndCleanly) {
  const Laplace p = laplace();
  {
    SparseSystem s;
    StartedAnalysis dropped = startSystem(s, p.map, p.cells, 4, SolveOptions{});
    // an element refused here: the analysis goes out of scope, its thread waited for
  }
  std::vector<Support> all;
  for (int k = 1; k <= 4; ++k) all.push_back({k, 0, 1.0});
  SparseSystem s;
  StartedAnalysis analysis = startSystem(s, makeDofMap(4, 1, all), {1, 2, 3, 4}, 4, SolveOptions{});
  int steps = 0;
  const SparseSolution x = solveAnalysedReleasing(std::move(analysis), s, [&steps](const std::vector<double>&, std::vector<double>&) {
    return ++steps < 3;
  });
  EXPECT_TRUE(x.ok);
  EXPECT_TRUE(x.x.empty());
  EXPECT_EQ(steps, 3);
}

}  // namespace
}  // namespace femtool::solve::test
