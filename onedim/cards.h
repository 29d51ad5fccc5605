// onedim/cards.h - the node and element cards of the deck, with generation of missing rows.
// Exports readNodeCards, readElementCards and elementLength. Each card is read into locals first
// and stored only when its numbers lie inside the tables; a card error writes its message line
// and returns false, and the caller then writes nothing more before the job end.
#pragma once

#include "onedim/tables.h"

namespace onedim {

// generateChain - Y of nodes L..n-1 between node L-1 and node n, by repeated addition of one
// step in 32-bit reals; made(k) follows node k (the reader defines it there). femtool check
// generates with it too.
template <class Made>
void generateChain(float* Y, int L, int n, Made made) {
  const float step = (Y[n] - Y[L - 1]) / static_cast<float>(n + 1 - L);
  for (int k = L; k < n; ++k) {
    Y[k] = Y[k - 1] + step;
    made(k);
  }
}

// readNodeCards - reads node cards until nodes 1 to NUMNP are defined, writing each table 2 row
// as its node is defined; sets ELEN. False after a card error's message.
bool readNodeCards(Deck& deck);

// readElementCards - reads element cards until elements 1 to NUMNP - 1 are defined. False after
// a card error's message (its line stands right under the table 3 title).
bool readElementCards(Deck& deck);

// elementLength - ELEN(e) = Y(e + 1) - Y(e), signed, in 32 bits: the length of element e (the
// chain's nodes e and e + 1) as the assembly, the results and the time terms take it.
inline float elementLength(const float* Y, int e) { return Y[e + 1] - Y[e]; }

}  // namespace onedim
