// stress/deck.cpp - the deck's cards in order: title, basic data, materials, nodal points,
// elements, surface loads. Card numbers index the tables directly, so every number is checked
// against its table before anything is stored in its slot; a deck that would reach outside a
// table, or that names a node, material or idealization that does not exist, is refused with a
// message on the report and the console and the stop.
#include "stress/deck.h"

#include <span>         // std::span
#include <string_view>  // std::string_view

#include "recordio/recordio.h"
#include "stress/formats.h"
#include "stress/tables.h"

namespace korvel {

namespace {

using recordio::consoleUnit;

// A card's fields are read into temporaries first, since its number names the slot only once the
// card is read. A field the card leaves null (or cuts off with a slash) keeps what the slot held:
// the values of an earlier card of that number, or zero; the read tells which fields were given.
template <typename T>
void takeField(T& slot, T field, bool given) {
  if (given) slot = field;
}

// rejectDeck - a deck error that ends the run: the message with its number on the report and
// the console, then the stop.
[[noreturn]] void rejectDeck(std::string_view text, int number) {
  recordio::writeList(6, {text, number});
  recordio::writeList(consoleUnit, {text, number});
  recordio::stopRun();
}

// echoBasicData - the title and the basic data block of the report.
void echoBasicData() {
  recordio::writeFormatted(6, kTitle, {std::string_view(TITLE, sizeof TITLE)});
  recordio::writeFormatted(6, kBasicData);
  recordio::writeFormatted(6, kNumNodes, {NUMNP});
  recordio::writeFormatted(6, kNumElements, {NUMEL});
  recordio::writeFormatted(6, kNumMaterials, {NUMMAT});
  recordio::writeFormatted(6, kNumLoads, {NUMSL});
  recordio::writeFormatted(6, kIdealization, {NTYPE});
  recordio::writeFormatted(6, kPlaneStrain);
  recordio::writeFormatted(6, kPlaneStress);
  recordio::writeFormatted(6, kAxisymmetric);
  recordio::writeFormatted(6, kBodyForce, {NBODY});
  recordio::writeFormatted(6, kBodyForceYes);
  recordio::writeFormatted(6, kBodyForceNo);
}

// checkLimit - a count above its table limit: the three console messages and the stop.
void checkLimit(int count, int limit, std::string_view exceeded, std::string_view is) {
  if (count <= limit) return;
  recordio::writeFormatted(consoleUnit, exceeded);
  recordio::writeFormatted(consoleUnit, is, {limit});
  recordio::writeFormatted(consoleUnit, kWillStop);
  recordio::stopRun();
}

// checkCounts - counts the tables cannot hold: first the limits, in the order nodes, elements,
// materials, surface loads; then counts too small to make a mesh, and the idealization code.
void checkCounts(int maxel, int maxnp, int maxmat, int maxsl) {
  checkLimit(NUMNP, maxnp, kNodesExceeded, kNodesLimit);
  checkLimit(NUMEL, maxel, kElementsExceeded, kElementsLimit);
  checkLimit(NUMMAT, maxmat, kMaterialsExceeded, kMaterialsLimit);
  checkLimit(NUMSL, maxsl, kLoadsExceeded, kLoadsLimit);
  if (NUMNP < 1) rejectDeck("DECK ERROR: NUMBER OF NODAL POINTS BELOW 1:", NUMNP);
  if (NUMEL < 1) rejectDeck("DECK ERROR: NUMBER OF ELEMENTS BELOW 1:", NUMEL);
  if (NUMMAT < 1) rejectDeck("DECK ERROR: NUMBER OF MATERIALS BELOW 1:", NUMMAT);
  if (NUMSL < 0) rejectDeck("DECK ERROR: NUMBER OF SURFACE LOADS BELOW 0:", NUMSL);
  if (NTYPE < 1 || NTYPE > 3) rejectDeck("DECK ERROR: IDEALIZATION NTYPE NOT 1, 2 OR 3:", NTYPE);
}

// readMaterials - input table 2: one card per material, numbered by its order.
void readMaterials() {
  recordio::writeFormatted(6, kMaterialHeading);
  for (int m = 1; m <= NUMMAT; ++m) {
    recordio::readList(5, {&E[m], &PR[m], &RHO[m], &THICK[m]});
    recordio::writeFormatted(6, kMaterialRow, {m, E[m], PR[m], RHO[m], THICK[m]});
  }
}

void echoNode(int k) {
  recordio::writeFormatted(6, kNodeRow, {k, KODE[k], X[k], Y[k], UX[k], UY[k]});
}

// generateNodes - nodes k..n-1 on the straight line from node k-1 to node n, each built from
// the one before it.
void generateNodes(int k, int n) {
  const float D = static_cast<float>(n - k + 1);
  const float DX = (X[n] - X[k - 1]) / D;
  const float DY = (Y[n] - Y[k - 1]) / D;
  for (int j = k; j <= n - 1; ++j) {
    KODE[j] = 0;
    X[j] = X[j - 1] + DX;
    Y[j] = Y[j - 1] + DY;
    UX[j] = 0.0f;
    UY[j] = 0.0f;
    echoNode(j);
  }
}

// readNodes - input table 3: nodal-point cards with generation; k is the next expected node.
// A card numbered below k is a card error; the card is echoed and reading goes on.
void readNodes(int& nerr) {
  recordio::writeFormatted(6, kNodeHeading);
  int k = 1;
  int n = 0;  // a null number field repeats the number of the card before
  while (k <= NUMNP) {
    int kode = 0;
    float x = 0.0f, y = 0.0f, ux = 0.0f, uy = 0.0f;
    bool given[6];
    recordio::readList(5, {&n, &kode, &x, &y, &ux, &uy}, given);
    if (n < 1 || n > NUMNP) rejectDeck("DECK ERROR: NODE NUMBER OUTSIDE 1..NUMNP:", n);
    if (k == 1 && n != 1) rejectDeck("DECK ERROR: FIRST NODAL POINT CARD NOT NODE 1:", n);
    takeField(KODE[n], kode, given[1]), takeField(X[n], x, given[2]);
    takeField(Y[n], y, given[3]), takeField(UX[n], ux, given[4]), takeField(UY[n], uy, given[5]);
    if (n < k) {
      recordio::writeList(6, {"ERROR IN MATERAIL NUMBER: ", n});
      echoNode(n);
      ++nerr;
      continue;
    }
    if (n > k) generateNodes(k, n);
    echoNode(n);
    k = n + 1;
  }
}

// echoElement - one row of input table 4, then the checks of its corners and material.
void echoElement(int j) {
  recordio::writeFormatted(6, kElementRow,
                           {j, NOD[j][1], NOD[j][2], NOD[j][3], NOD[j][4], NOD[j][5]});
  for (int c = 1; c <= 4; ++c) {
    if (NOD[j][c] < 1 || NOD[j][c] > NUMNP)
      rejectDeck("DECK ERROR: CORNER NODE OUTSIDE 1..NUMNP IN ELEMENT", j);
  }
  if (NOD[j][5] < 1 || NOD[j][5] > NUMMAT)
    rejectDeck("DECK ERROR: MATERIAL OUTSIDE 1..NUMMAT IN ELEMENT", j);
}

// readElements - input table 4: element cards with generation (each missing element one node
// higher at every corner than the one before it, same material); k is the next expected element.
void readElements(int& nerr) {
  recordio::writeFormatted(6, kElementHeading);
  int k = 1;
  int m = 0;  // a null number field repeats the number of the card before
  while (k <= NUMEL) {
    int nod[6] = {};
    bool given[6];
    recordio::readList(5, {&m, &nod[1], &nod[2], &nod[3], &nod[4], &nod[5]}, given);
    if (m < 1 || m > NUMEL) rejectDeck("DECK ERROR: ELEMENT NUMBER OUTSIDE 1..NUMEL:", m);
    if (k == 1 && m != 1) rejectDeck("DECK ERROR: FIRST ELEMENT CARD NOT ELEMENT 1:", m);
    for (int c = 1; c <= 5; ++c) takeField(NOD[m][c], nod[c], given[c]);
    if (m < k) {
      recordio::writeFormatted(6, kElementCardError, {m});
      recordio::writeList(6, {m, NOD[m][1], NOD[m][2], NOD[m][3], NOD[m][4], NOD[m][5]});
      ++nerr;
      continue;
    }
    for (int j = k; j <= m - 1; ++j) {
      for (int c = 1; c <= 4; ++c) NOD[j][c] = NOD[j - 1][c] + 1;
      NOD[j][5] = NOD[j - 1][5];
      echoElement(j);
    }
    echoElement(m);
    k = m + 1;
  }
}

// readSurfaceLoads - input table 5, only when there are surface loads. Each load must join two
// existing nodes of one element, whose material gives the thickness of the loaded edge.
void readSurfaceLoads() {
  if (NUMSL == 0) return;
  recordio::writeFormatted(6, kLoadHeading);
  for (int l = 1; l <= NUMSL; ++l) {
    recordio::readList(5, {&NODI[l], &NODJ[l], &XI[l], &XJ[l], &YI[l], &YJ[l]});
    recordio::writeFormatted(6, kLoadRow, {NODI[l], NODJ[l], XI[l], XJ[l], YI[l], YJ[l]});
    if (NODI[l] < 1 || NODI[l] > NUMNP || NODJ[l] < 1 || NODJ[l] > NUMNP)
      rejectDeck("DECK ERROR: SURFACE LOAD NODE OUTSIDE 1..NUMNP IN LOAD", l);
    if (edgeElement(NODI[l], NODJ[l]) == 0)
      rejectDeck("DECK ERROR: SURFACE LOAD NODES IN NO COMMON ELEMENT, LOAD", l);
  }
}

bool hasCorner(int e, int n) {
  return NOD[e][1] == n || NOD[e][2] == n || NOD[e][3] == n || NOD[e][4] == n;
}

}  // namespace

int edgeElement(int I, int J) {
  for (int e = 1; e <= NUMEL; ++e) {
    if (hasCorner(e, I) && hasCorner(e, J)) return e;
  }
  return 0;
}

void readDeck(int maxel, int maxnp, int maxmat, int maxsl, int& nerr) {
  nerr = 0;
  recordio::readFormatted(5, kTitle, {std::span<char>(TITLE, sizeof TITLE)});
  recordio::readList(5, {&NUMNP, &NUMEL, &NUMMAT, &NUMSL, &NTYPE, &NBODY});
  echoBasicData();
  checkCounts(maxel, maxnp, maxmat, maxsl);
  readMaterials();
  readNodes(nerr);
  readElements(nerr);
  readSurfaceLoads();
  if (nerr != 0) {
    recordio::writeFormatted(6, kFatalCardErrors, {nerr});
    recordio::stopRun();
  }
}

}  // namespace korvel
