// onedim/cards.cpp - the node cards (record 4) and element cards (record 5) of the deck.
// Exports readNodeCards and readElementCards. A gap between two node cards is filled with
// evenly spaced free, unloaded nodes; a gap between two element cards with elements one node
// further on, of the same material. A card numbered below the next expected one is a card
// error; numbers outside the tables are refused too. Nothing is stored beyond a table's limit.
#include "onedim/cards.h"

#include "onedim/formats.h"
#include "recordio/recordio.h"

namespace onedim {

namespace {

using recordio::writeFormatted;

// cardError - the error line of a node or element card; false for the caller to return.
bool cardError(const char* format, int number) {
  writeFormatted(6, format, {number});
  return false;
}

// defineNode - node L is complete: its element length and its table 2 row.
void defineNode(Deck& deck, int L) {
  if (L > 1) deck.ELEN[L - 1] = elementLength(deck.Y, L - 1);
  writeFormatted(6, kTable2Row, {L, deck.KODE[L], deck.Y[L], deck.DISP_FORCE[L]});
}

// generateNodes - nodes L..n-1 between node L-1 and card node n, by repeated addition of the
// step, each defined as it is made.
void generateNodes(Deck& deck, int L, int n) {
  generateChain(deck.Y, L, n, [&deck](int k) {
    deck.KODE[k] = 0;
    deck.DISP_FORCE[k] = 0.0f;
    defineNode(deck, k);
  });
}

// checkNodeNumber - the node card errors of card node n when node L is expected.
bool checkNodeNumber(int L, int n) {
  if (n < L) return cardError(kNodeError, n);
  if (n > MAXNP) return cardError(kNodeNumberError, n);
  if (L == 1 && n > 1) return cardError(kFirstNodeError, n);  // generation would start at node 0
  return true;
}

// nodesInTable - true when both nodes of element e are rows of the node table.
bool nodesInTable(const Deck& deck, int e) {
  const int i = deck.NODE_I[e];
  const int j = deck.NODE_J[e];
  return i >= 1 && i <= MAXNP && j >= 1 && j <= MAXNP;
}

// checkElementNumber - the element card errors of card element e as element L.
bool checkElementNumber(int L, int e) {
  if (e < L) return cardError(kElementError, e);
  if (e > MAXEL) return cardError(kElementNumberError, e);
  if (L == 1 && e > 1) return cardError(kFirstElementError, e);  // generation would start at 0
  return true;
}

// checkElement - the element card errors of a stored element e: its nodes, then its material.
bool checkElement(const Deck& deck, int e) {
  if (!nodesInTable(deck, e)) return cardError(kElementNodeError, e);
  if (deck.MTYPE[e] < 1 || deck.MTYPE[e] > MAXMAT) return cardError(kElementMaterialError, e);
  return true;
}

// generateElements - elements L..e-1, each one node further on than the one before, of its
// material; false at the first whose nodes leave the node table.
bool generateElements(Deck& deck, int L, int e) {
  for (int k = L; k < e; ++k) {
    // Element k - 1 has passed nodesInTable, so neither sum can leave the int range.
    deck.NODE_I[k] = deck.NODE_I[k - 1] + 1;
    deck.NODE_J[k] = deck.NODE_J[k - 1] + 1;
    deck.MTYPE[k] = deck.MTYPE[k - 1];
    if (!nodesInTable(deck, k)) return cardError(kElementNodeError, k);
  }
  return true;
}

}  // namespace

bool readNodeCards(Deck& deck) {
  int L = 1;  // the next node expected
  int n = 0;  // the card's node number; a null value keeps the last card's
  while (L <= deck.NUMNP) {
    int32_t kode = 0;
    float y = 0.0f;
    float force = 0.0f;
    recordio::readList(8, {&n, &kode, &y, &force});
    if (!checkNodeNumber(L, n)) return false;
    deck.KODE[n] = kode;
    deck.Y[n] = y;
    deck.DISP_FORCE[n] = force;
    if (n > L) generateNodes(deck, L, n);
    defineNode(deck, n);
    L = n + 1;
  }
  return true;
}

bool readElementCards(Deck& deck) {
  const int NE = deck.NUMNP - 1;
  int L = 0;  // the last element defined
  int e = 0;  // the card's element number; a null value keeps the last card's
  do {
    int32_t nodeI = 0;
    int32_t nodeJ = 0;
    int32_t mtype = 0;
    recordio::readList(8, {&e, &nodeI, &nodeJ, &mtype});
    ++L;
    if (!checkElementNumber(L, e)) return false;
    deck.NODE_I[e] = nodeI;
    deck.NODE_J[e] = nodeJ;
    deck.MTYPE[e] = mtype;
    if (!checkElement(deck, e)) return false;
    if (!generateElements(deck, L, e)) return false;
    L = e;
  } while (L < NE);
  return true;
}

}  // namespace onedim
