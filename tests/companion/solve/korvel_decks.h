// tests/companion/solve/korvel_decks.h - generated korvel decks: a distorted nx x ny grid of
// quadrilaterals (a chosen share split into two triangles, each a quadrilateral repeating its
// third corner), two materials by rows, held on the left edge (with a prescribed displacement
// where asked), a nodal load at the top right, a linearly varying edge load on the right edge,
// optional self-weight, in any of the three idealisations. Numbered across the grid, so the
// programs' band takes it when ny is small.
#pragma once
#include <string>  // std::string

namespace femtool::solve::test {

struct GridDeck {
  int nx = 10, ny = 4;
  int ntype = 2;           // 1 plane strain, 2 plane stress, 3 axisymmetric (x then from 1)
  bool selfWeight = false;
  int triangleEvery = 0;   // every k-th quadrilateral split in two; 0 none
  bool prescribed = false; // the left edge held at a small rotation instead of at rest
  double distortion = 0.2; // the largest shift of an inner node, as a part of the spacing
  unsigned seed = 1;
};

// gridDeckText - the deck, every node and element on a card of its own.
std::string gridDeckText(const GridDeck& g);

}  // namespace femtool::solve::test
