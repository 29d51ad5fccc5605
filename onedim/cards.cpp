// onedim/cards.cpp - the node cards (record 4) and element cards (record 5) of the deck.
// A gap between two node cards is filled with evenly spaced free, unloaded nodes; a gap between
// two element cards with elements one node further on, of the same material. A card numbered
// below the next expected one is a card error; numbers outside the tables are refused too.
#include "onedim/cards.h"

#include "onedim/deck.h"
#include "onedim/formats.h"
#include "onedim/tables.h"
#include "recordio/recordio.h"

namespace onedim {

namespace {

using recordio::writeFormatted;

// cardError - the error line of a node or element card, then the job end.
[[noreturn]] void cardError(const char* format, int number) {
  writeFormatted(6, format, {number});
  jobEnd();
}

// defineNode - node L is complete: its element length and its table 2 row.
void defineNode(int L) {
  if (L > 1) ELEN[L - 1] = Y[L] - Y[L - 1];
  writeFormatted(6, kTable2Row, {L, KODE[L], Y[L], DISP_FORCE[L]});
}

// nodesInTable - true when both nodes of element e are rows of the node table.
bool nodesInTable(int e) {
  return NODE_I[e] >= 1 && NODE_I[e] <= MAXNP && NODE_J[e] >= 1 && NODE_J[e] <= MAXNP;
}

}  // namespace

void readNodeCards() {
  int L = 1;  // the next node expected
  int n = 0;  // the card's node number; a null value keeps the last card's
  while (L <= NUMNP) {
    int32_t kode = 0;
    float y = 0.0f, force = 0.0f;
    recordio::readList(8, {&n, &kode, &y, &force});
    if (n < L) cardError(kNodeError, n);
    if (n > MAXNP) cardError(kNodeNumberError, n);
    if (L == 1 && n > 1) cardError(kFirstNodeError, n);  // generation would start at node 0
    KODE[n] = kode, Y[n] = y, DISP_FORCE[n] = force;
    const float step = n > L ? (Y[n] - Y[L - 1]) / static_cast<float>(n + 1 - L) : 0.0f;
    for (; L < n; ++L) {  // the gap L..n-1, by repeated addition of the step
      KODE[L] = 0;
      Y[L] = Y[L - 1] + step;
      DISP_FORCE[L] = 0.0f;
      defineNode(L);
    }
    defineNode(L);
    ++L;
  }
}

void readElementCards() {
  const int NE = NUMNP - 1;
  int L = 0;  // the last element defined
  int e = 0;  // the card's element number; a null value keeps the last card's
  do {
    int32_t nodeI = 0, nodeJ = 0, mtype = 0;
    recordio::readList(8, {&e, &nodeI, &nodeJ, &mtype});
    ++L;
    if (e < L) cardError(kElementError, e);
    if (e > MAXEL) cardError(kElementNumberError, e);
    if (L == 1 && e > 1) cardError(kFirstElementError, e);  // generation would start at element 0
    NODE_I[e] = nodeI, NODE_J[e] = nodeJ, MTYPE[e] = mtype;
    if (!nodesInTable(e)) cardError(kElementNodeError, e);
    if (MTYPE[e] < 1 || MTYPE[e] > MAXMAT) cardError(kElementMaterialError, e);
    for (; L < e; ++L) {  // the gap L..e-1, each one node further on than the one before
      NODE_I[L] = NODE_I[L - 1] + 1;
      NODE_J[L] = NODE_J[L - 1] + 1;
      MTYPE[L] = MTYPE[L - 1];
      if (!nodesInTable(L)) cardError(kElementNodeError, L);
    }
  } while (L < NE);
}

}  // namespace onedim
