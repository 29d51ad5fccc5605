// stress/deck.cpp - the deck's cards in order: title, basic data, materials, nodal points,
// elements, surface loads. Card numbers index the tables directly, so every number is checked
// against its table before anything is stored in its slot; a deck that would reach outside a
// table, or that names a node, material or idealization that does not exist, is refused with a
// message on the report and the console, and the stage returns false for the driver to stop.
#include "stress/deck.h"

#include <span>         // std::span
#include <string_view>  // std::string_view

#include "recordio/recordio.h"
#include "stress/formats.h"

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
// the console. Returns false, for the caller to pass on to the driver's stop.
bool rejectDeck(std::string_view text, int number) {
  recordio::writeList(6, {text, number});
  recordio::writeList(consoleUnit, {text, number});
  return false;
}

// echoBasicData - the title and the basic data block of the report.
void echoBasicData(const Deck& d) {
  recordio::writeFormatted(6, kTitle, {std::string_view(d.TITLE, sizeof d.TITLE)});
  recordio::writeFormatted(6, kBasicData);
  recordio::writeFormatted(6, kNumNodes, {d.NUMNP});
  recordio::writeFormatted(6, kNumElements, {d.NUMEL});
  recordio::writeFormatted(6, kNumMaterials, {d.NUMMAT});
  recordio::writeFormatted(6, kNumLoads, {d.NUMSL});
  recordio::writeFormatted(6, kIdealization, {d.NTYPE});
  recordio::writeFormatted(6, kPlaneStrain);
  recordio::writeFormatted(6, kPlaneStress);
  recordio::writeFormatted(6, kAxisymmetric);
  recordio::writeFormatted(6, kBodyForce, {d.NBODY});
  recordio::writeFormatted(6, kBodyForceYes);
  recordio::writeFormatted(6, kBodyForceNo);
}

// withinLimit - false, after the three console messages, for a count above its table limit.
bool withinLimit(int count, int limit, std::string_view exceeded, std::string_view is) {
  if (count <= limit) return true;
  recordio::writeFormatted(consoleUnit, exceeded);
  recordio::writeFormatted(consoleUnit, is, {limit});
  recordio::writeFormatted(consoleUnit, kWillStop);
  return false;
}

// checkCounts - counts the tables cannot hold: first the limits, in the order nodes, elements,
// materials, surface loads; then counts too small to make a mesh, and the idealization code.
bool checkCounts(const Deck& d) {
  if (!withinLimit(d.NUMNP, MAXNP, kNodesExceeded, kNodesLimit)) return false;
  if (!withinLimit(d.NUMEL, MAXEL, kElementsExceeded, kElementsLimit)) return false;
  if (!withinLimit(d.NUMMAT, MAXMAT, kMaterialsExceeded, kMaterialsLimit)) return false;
  if (!withinLimit(d.NUMSL, MAXSL, kLoadsExceeded, kLoadsLimit)) return false;
  if (d.NUMNP < 1) return rejectDeck("DECK ERROR: NUMBER OF NODAL POINTS BELOW 1:", d.NUMNP);
  if (d.NUMEL < 1) return rejectDeck("DECK ERROR: NUMBER OF ELEMENTS BELOW 1:", d.NUMEL);
  if (d.NUMMAT < 1) return rejectDeck("DECK ERROR: NUMBER OF MATERIALS BELOW 1:", d.NUMMAT);
  if (d.NUMSL < 0) return rejectDeck("DECK ERROR: NUMBER OF SURFACE LOADS BELOW 0:", d.NUMSL);
  if (d.NTYPE < 1 || d.NTYPE > 3)
    return rejectDeck("DECK ERROR: IDEALIZATION NTYPE NOT 1, 2 OR 3:", d.NTYPE);
  return true;
}

// materialIsElastic - false, after its message, for a material no elastic body has: a modulus
// E not above 0, or a Poisson's ratio outside -1 < PR < 0.5 (plane stress: -1 < PR < 1), where
// the material matrix would divide by zero or lose its positive definiteness.
bool materialIsElastic(const Deck& d, int m) {
  if (!(d.E[m] > 0.0f)) return rejectDeck("DECK ERROR: MODULUS E NOT ABOVE 0 IN MATERIAL", m);
  const float highest = d.NTYPE == 2 ? 1.0f : 0.5f;
  if (d.PR[m] > -1.0f && d.PR[m] < highest) return true;
  return rejectDeck(d.NTYPE == 2 ? "DECK ERROR: POISSON RATIO OUTSIDE -1 < PR < 1 IN MATERIAL"
                                 : "DECK ERROR: POISSON RATIO OUTSIDE -1 < PR < 0.5 IN MATERIAL",
                    m);
}

// readMaterials - input table 2: one card per material, numbered by its order; false at the
// first material that is not elastic, after its row.
bool readMaterials(Deck& d) {
  recordio::writeFormatted(6, kMaterialHeading);
  for (int m = 1; m <= d.NUMMAT; ++m) {
    recordio::readList(5, {&d.E[m], &d.PR[m], &d.RHO[m], &d.THICK[m]});
    recordio::writeFormatted(6, kMaterialRow, {m, d.E[m], d.PR[m], d.RHO[m], d.THICK[m]});
    if (!materialIsElastic(d, m)) return false;
  }
  return true;
}

void echoNode(const Deck& d, int k) {
  recordio::writeFormatted(6, kNodeRow, {k, d.KODE[k], d.X[k], d.Y[k], d.UX[k], d.UY[k]});
}

// takeNodeCard - the given fields of one nodal-point card into the slot of node n.
void takeNodeCard(Deck& d, int n, int kode, float x, float y, float ux, float uy,
                  const bool given[6]) {
  takeField(d.KODE[n], kode, given[1]);
  takeField(d.X[n], x, given[2]);
  takeField(d.Y[n], y, given[3]);
  takeField(d.UX[n], ux, given[4]);
  takeField(d.UY[n], uy, given[5]);
}

// readNodes - input table 3: nodal-point cards with generation; k is the next expected node.
// A card numbered below k is a card error; the card is echoed and reading goes on.
bool readNodes(Deck& d) {
  recordio::writeFormatted(6, kNodeHeading);
  int k = 1;
  int n = 0;  // a null number field repeats the number of the card before
  while (k <= d.NUMNP) {
    int kode = 0;
    float x = 0.0f, y = 0.0f, ux = 0.0f, uy = 0.0f;
    bool given[6];
    recordio::readList(5, {&n, &kode, &x, &y, &ux, &uy}, given);
    if (n < 1 || n > d.NUMNP) return rejectDeck("DECK ERROR: NODE NUMBER OUTSIDE 1..NUMNP:", n);
    if (k == 1 && n != 1) return rejectDeck("DECK ERROR: FIRST NODAL POINT CARD NOT NODE 1:", n);
    takeNodeCard(d, n, kode, x, y, ux, uy, given);
    if (n < k) {
      // The report's historic text for a node card out of order; keep its spelling as it is.
      recordio::writeList(6, {"ERROR IN MATERAIL NUMBER: ", n});
      echoNode(d, n);
      ++d.NERR;
      continue;
    }
    if (n > k) generateNodes(d, k, n);
    echoNode(d, n);
    k = n + 1;
  }
  return true;
}

// echoElement - one row of input table 4, then the checks of its corners and material.
bool echoElement(const Deck& d, int j) {
  const int* nod = d.NOD[j];
  recordio::writeFormatted(6, kElementRow, {j, nod[1], nod[2], nod[3], nod[4], nod[5]});
  for (int c = 1; c <= kCorners; ++c) {
    if (nod[c] < 1 || nod[c] > d.NUMNP)
      return rejectDeck("DECK ERROR: CORNER NODE OUTSIDE 1..NUMNP IN ELEMENT", j);
  }
  if (nod[kElementMaterial] < 1 || nod[kElementMaterial] > d.NUMMAT)
    return rejectDeck("DECK ERROR: MATERIAL OUTSIDE 1..NUMMAT IN ELEMENT", j);
  return true;
}

// readElements - input table 4: element cards with generation; k is the next expected element.
// A card numbered below k is a card error; the card is listed and reading goes on.
bool readElements(Deck& d) {
  recordio::writeFormatted(6, kElementHeading);
  int k = 1;
  int m = 0;  // a null number field repeats the number of the card before
  while (k <= d.NUMEL) {
    int nod[kElementMaterial + 1] = {};
    bool given[kElementMaterial + 1];  // the card: its number, the corners, the material
    recordio::readList(5, {&m, &nod[1], &nod[2], &nod[3], &nod[4], &nod[5]}, given);
    if (m < 1 || m > d.NUMEL) return rejectDeck("DECK ERROR: ELEMENT NUMBER OUTSIDE 1..NUMEL:", m);
    if (k == 1 && m != 1) return rejectDeck("DECK ERROR: FIRST ELEMENT CARD NOT ELEMENT 1:", m);
    int* slot = d.NOD[m];
    for (int c = 1; c <= kElementMaterial; ++c) takeField(slot[c], nod[c], given[c]);
    if (m < k) {
      recordio::writeFormatted(6, kElementCardError, {m});
      recordio::writeList(6, {m, slot[1], slot[2], slot[3], slot[4], slot[5]});
      ++d.NERR;
      continue;
    }
    if (!generateElements(d, k, m)) return false;
    if (!echoElement(d, m)) return false;
    k = m + 1;
  }
  return true;
}

// readSurfaceLoads - input table 5, only when there are surface loads. Each load must join two
// existing nodes of one element, whose material gives the thickness of the loaded edge.
bool readSurfaceLoads(Deck& d) {
  if (d.NUMSL == 0) return true;
  recordio::writeFormatted(6, kLoadHeading);
  for (int l = 1; l <= d.NUMSL; ++l) {
    recordio::readList(5, {&d.NODI[l], &d.NODJ[l], &d.XI[l], &d.XJ[l], &d.YI[l], &d.YJ[l]});
    recordio::writeFormatted(6, kLoadRow,
                             {d.NODI[l], d.NODJ[l], d.XI[l], d.XJ[l], d.YI[l], d.YJ[l]});
    if (d.NODI[l] < 1 || d.NODI[l] > d.NUMNP || d.NODJ[l] < 1 || d.NODJ[l] > d.NUMNP)
      return rejectDeck("DECK ERROR: SURFACE LOAD NODE OUTSIDE 1..NUMNP IN LOAD", l);
    if (edgeElement(d, d.NODI[l], d.NODJ[l]) == 0)
      return rejectDeck("DECK ERROR: SURFACE LOAD NODES IN NO COMMON ELEMENT, LOAD", l);
  }
  return true;
}

bool hasCorner(const Deck& d, int e, int n) {
  for (int c = 1; c <= kCorners; ++c)
    if (d.NOD[e][c] == n) return true;
  return false;
}

}  // namespace

void generateNodes(Deck& d, int k, int n) {
  generateCoordinates(d.X, d.Y, k, n, [&d](int j) {
    d.KODE[j] = 0;
    d.UX[j] = 0.0f;
    d.UY[j] = 0.0f;
    echoNode(d, j);
  });
}

bool generateElements(Deck& d, int k, int m) {
  for (int j = k; j <= m - 1; ++j) {
    // A repeated card may have stored any corner in element j - 1.
    for (int c = 1; c <= kCorners; ++c) d.NOD[j][c] = nextCorner(d.NOD[j - 1][c]);
    d.NOD[j][kElementMaterial] = d.NOD[j - 1][kElementMaterial];
    if (!echoElement(d, j)) return false;
  }
  return true;
}

int edgeElement(const Deck& d, int I, int J) {
  for (int e = 1; e <= d.NUMEL; ++e) {
    if (hasCorner(d, e, I) && hasCorner(d, e, J)) return e;
  }
  return 0;
}

bool readDeck(Deck& d) {
  d.NERR = 0;
  recordio::readFormatted(5, kTitle, {std::span<char>(d.TITLE, sizeof d.TITLE)});
  recordio::readList(5, {&d.NUMNP, &d.NUMEL, &d.NUMMAT, &d.NUMSL, &d.NTYPE, &d.NBODY});
  echoBasicData(d);
  if (!checkCounts(d)) return false;
  if (!readMaterials(d)) return false;
  if (!readNodes(d)) return false;
  if (!readElements(d)) return false;
  if (!readSurfaceLoads(d)) return false;
  if (d.NERR == 0) return true;
  recordio::writeFormatted(6, kFatalCardErrors, {d.NERR});
  return false;
}

}  // namespace korvel
