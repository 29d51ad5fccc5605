// tests/companion/renumber_test.cpp - reverse Cuthill-McKee renumbering on small meshes
// built in memory: a strip numbered along its length, a shuffled chain, two separate parts, and
// the model of a deck as check renumbers it.
#include <gtest/gtest.h>

#include <algorithm>  // std::max, std::min
#include <vector>     // std::vector

#include "companion/model/renumber.h"

namespace {

using femtool::Numbering;
using femtool::renumberNodes;

// Quadrilaterals of a grid of columns x rows nodes, node (c, r) at index r * columns + c.
std::vector<std::vector<int>> gridCells(int columns, int rows) {
  std::vector<std::vector<int>> cells;
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      const int n = r * columns + c;
      cells.push_back({n, n + 1, n + 1 + columns, n + columns});
    }
  return cells;
}

TEST(RenumberTest, StripNumberedAlongItsLengthComesWithinKorvelsBand) {
  // 28 x 4 nodes numbered along the 28: a difference of 29 within an element, IBAND 60.
  const auto cells = gridCells(28, 4);
  const Numbering n = renumberNodes(28 * 4, cells, {});
  EXPECT_EQ(2 * n.differenceBefore + 2, 60);
  EXPECT_FALSE(n.keptInput);
  EXPECT_LE(2 * n.differenceAfter + 2, 35);
  EXPECT_EQ(n.differenceAfter, femtool::largestDifference(cells, n.number));
  std::vector<int> sorted = n.number;  // a permutation of 1..112
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 112; ++i) ASSERT_EQ(sorted[i], i + 1);
}

TEST(RenumberTest, SideAsStartLevelNumbersASquareMeshAcross) {
  // On a square mesh every single corner start gives L-shaped levels about twice as wide as a
  // row; the whole left side as first level numbers it column by column. The input numbering
  // is scrambled so that it is not kept.
  const int side = 13, count = side * side;
  std::vector<int> scrambled(count);
  for (int v = 0; v < count; ++v) scrambled[v] = (v * 47) % count;  // 47 is prime to 169
  std::vector<std::vector<int>> cells = gridCells(side, side);
  for (auto& cell : cells)
    for (int& v : cell) v = scrambled[v];
  std::vector<int> left;
  for (int r = 0; r < side; ++r) left.push_back(scrambled[r * side]);
  const Numbering corners = renumberNodes(count, cells, {});
  const Numbering across = renumberNodes(count, cells, {left});
  EXPECT_LE(across.differenceAfter, side + 2);
  EXPECT_LT(across.differenceAfter, corners.differenceAfter);
  EXPECT_EQ(across.startSides, 1);
}

TEST(RenumberTest, ShuffledChainBecomesConsecutive) {
  const std::vector<int> along = {4, 0, 6, 2, 5, 1, 3};  // chain order of the node indices
  std::vector<std::vector<int>> cells;
  for (std::size_t k = 0; k + 1 < along.size(); ++k) cells.push_back({along[k], along[k + 1]});
  const Numbering n = renumberNodes(7, cells, {});
  EXPECT_EQ(n.differenceAfter, 1);
  for (const auto& cell : cells) EXPECT_EQ(std::abs(n.number[cell[0]] - n.number[cell[1]]), 1);
}

TEST(RenumberTest, SeparatePartsAreNumberedOneAfterTheOther) {
  // Two strips of 6 x 2 nodes whose nodes are interleaved in the input numbering.
  std::vector<std::vector<int>> cells;
  for (int c = 0; c < 5; ++c) {
    cells.push_back({4 * c, 4 * c + 4, 4 * c + 6, 4 * c + 2});      // part A: even indices
    cells.push_back({4 * c + 1, 4 * c + 5, 4 * c + 7, 4 * c + 3});  // part B: odd indices
  }
  const Numbering n = renumberNodes(24, cells, {});
  int highestA = 0, lowestB = 25;
  for (int v = 0; v < 24; v += 2) highestA = std::max(highestA, n.number[v]);
  for (int v = 1; v < 24; v += 2) lowestB = std::min(lowestB, n.number[v]);
  EXPECT_EQ(highestA, 12);
  EXPECT_EQ(lowestB, 13);
  EXPECT_LE(n.differenceAfter, 3);
}

TEST(RenumberTest, NarrowInputNumberingIsKept) {
  const auto cells = gridCells(3, 20);  // numbered across already: difference 4
  const Numbering n = renumberNodes(60, cells, {});
  EXPECT_TRUE(n.keptInput);
  EXPECT_EQ(n.differenceAfter, 4);
  for (int v = 0; v < 60; ++v) ASSERT_EQ(n.number[v], v + 1);
}

// check's advice on a deck: a strip of 6 quadrilaterals, 2 x 7 nodes numbered along its length
// (bottom 1..7, top 8..14: element k has k, k+1, k+8, k+7, a difference of 8, IBAND 18). Numbered
// across, element k has 2k-1..2k+2, a difference of 3, IBAND 8. A corner naming node 99 is left out
// rather than read beyond the nodes, and a line element of umbrik counts its two corners only.
TEST(RenumberTest, DeckModelOfCheckSkipsCornersOutsideTheMesh) {
  femtool::Model m;
  m.nodes.resize(14);
  for (int k = 1; k <= 6; ++k) m.elements.push_back({{k, k + 1, k + 8, k + 7}, 4, 1});
  m.elements.push_back({{1, 2, 99, 99}, 4, 1});
  const Numbering strip = femtool::renumberModel(m);
  EXPECT_EQ(strip.differenceBefore, 8);
  EXPECT_EQ(strip.differenceAfter, 3);

  femtool::Model chain;
  chain.program = femtool::Program::Umbrik;
  chain.nodes.resize(3);
  chain.elements = {{{1, 2, 3, 3}, 2, 1}, {{2, 3, 1, 1}, 2, 1}};  // corners 3 and 4 are not read
  EXPECT_EQ(femtool::renumberModel(chain).differenceBefore, 1);
}

}  // namespace
