// stress/deck.h - reading and echoing the input deck (unit 5) to the report (unit 6).
// readDeck fills the Deck and tells whether it is complete and free of card errors; on any other
// outcome its messages are written and nothing more may be written before the driver's stop.
// generateNodes and generateElements fill the gaps between cards; edgeElement is shared with
// the surface loads of the load vector.
#pragma once
#include <climits>  // INT_MAX

#include "stress/tables.h"

namespace korvel {

// readDeck - title, basic data and limit checks, materials, nodes and elements with generation,
// surface loads, then the card-error verdict. NERR is set to 0 at entry. Returns true for a deck
// to analyse; false once a refusal, a limit or the verdict has been written.
bool readDeck(Deck& deck);

// generateNodes - nodes k..n-1 on the straight line from node k-1 to node n, each built from
// the one before it, each echoed.
void generateNodes(Deck& deck, int k, int n);

// generateCoordinates - X and Y of nodes k..n-1 on the straight line from node k-1 to node n:
// each the one before plus one step, running sums in 32-bit reals; made(j) follows node j (the
// reader sets its other fields and echoes it there). femtool check generates with it too.
template <class Made>
void generateCoordinates(float* X, float* Y, int k, int n, Made made) {
  const float D = static_cast<float>(n - k + 1);
  const float DX = (X[n] - X[k - 1]) / D;
  const float DY = (Y[n] - Y[k - 1]) / D;
  for (int j = k; j <= n - 1; ++j) {
    X[j] = X[j - 1] + DX;
    Y[j] = Y[j - 1] + DY;
    made(j);
  }
}

// nextCorner - a corner of a generated element from the same corner of the element before: one
// higher, except that one at the top of the int range stays there (and is refused as outside
// 1..NUMNP) instead of wrapping round.
constexpr int nextCorner(int before) { return before < INT_MAX ? before + 1 : before; }

// generateElements - elements k..m-1, each one node higher at every corner than the one before
// it, same material, each echoed and checked; false once one is refused (message written).
bool generateElements(Deck& deck, int k, int m);

// edgeElement - the first element, in element order, that has both nodes I and J among its
// corners; 0 when no element has.
int edgeElement(const Deck& deck, int I, int J);

}  // namespace korvel
