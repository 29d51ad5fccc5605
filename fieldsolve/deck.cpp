// fieldsolve/deck.cpp - the record groups of one problem, each read and echoed in deck order:
// header, basic parameters, materials, nodal cards, element cards, prescribed values and lines
// of flow. Nothing is read into or written from outside a table: a number is checked before it
// indexes one, and a count outside its table ends the reading at once, its message last.
#include "fieldsolve/deck.h"

#include <cstdint>      // int32_t
#include <span>         // std::span
#include <string_view>  // std::string_view

#include "fieldsolve/formats.h"
#include "recordio/recordio.h"

namespace fieldsolve {

namespace {

// True for a count within low..high; otherwise writes the message: the rest of the deck cannot
// be followed.
bool countInTable(const char* name, int32_t count, int32_t low, int32_t high) {
  if (count >= low && count <= high) return true;
  recordio::writeFormatted(6, kCountOutsideTable, {name, count, low, high});
  return false;
}

// Input table 1; false at the first count outside its table.
bool readBasicParameters(FieldProblem& P) {
  recordio::readList(5, {&P.NUMNP, &P.NUMEL, &P.NUMMAT, &P.NTYPE, &P.NBC, &P.NQYES});
  recordio::writeFormatted(6, kInputTable1,
                           {P.NUMNP, P.NUMEL, P.NUMMAT, P.NTYPE, P.NBC, P.NQYES});
  return countInTable("NUMNP", P.NUMNP, 1, MAXNP) && countInTable("NUMEL", P.NUMEL, 1, MAXEL) &&
         countInTable("NUMMAT", P.NUMMAT, 1, MAXMAT) && countInTable("NBC", P.NBC, 0, MAXBC);
}

// readMaterials - input table 2; in seepage and heat flow (types 4 and 5) a material whose KX or
// KY is below zero would make the system indefinite: a card error, after the table.
void readMaterials(FieldProblem& P, StatementLists& L, int32_t& NERR) {
  L.targets.clear();
  for (int m = 1; m <= P.NUMMAT; ++m)
    for (int k = 1; k <= 3; ++k) L.targets.add(&P.PROP[m][k]);
  recordio::readList(5, L.targets.view());
  L.values.clear();
  for (int32_t m = 1; m <= P.NUMMAT; ++m) {
    L.values.add(m);
    for (int k = 1; k <= 3; ++k) L.values.add(P.PROP[m][k]);
  }
  const bool flow = P.NTYPE >= 2 && P.NTYPE <= 5;
  recordio::writeFormatted(6, flow ? kInputTable2Flow : kInputTable2Torsion, L.values.view());
  if (P.NTYPE != 4 && P.NTYPE != 5) return;
  for (int32_t m = 1; m <= P.NUMMAT; ++m)
    if (P.PROP[m][1] < 0.0f || P.PROP[m][2] < 0.0f) {
      recordio::writeFormatted(6, kConductivityError, {m});
      ++NERR;
    }
}

void writeNode(const FieldProblem& P, int32_t n) {
  recordio::writeFormatted(6, kNodeLine, {n, P.X[n], P.Y[n]});
}

// Nodes L..N-1 at equal spacing on the line from node L-1 to node N, each written.
void generateNodes(FieldProblem& P, int32_t L, int32_t N) {
  generateCoordinates(P.X, P.Y, L, N, [&P](int32_t K) { writeNode(P, K); });
}

void readNodes(FieldProblem& P, int32_t& NERR) {
  recordio::writeFormatted(6, kInputTable3Heading);
  int32_t L = 1;  // the next node expected
  int32_t N = 0;
  while (L <= P.NUMNP) {
    // The coordinates wait in temporaries until the node is known; only the given ones are
    // stored, so a null value or a slash leaves the node's entry as it was.
    float XN = 0.0f;
    float YN = 0.0f;
    bool given[3];
    recordio::readList(5, {&N, &XN, &YN}, given);
    if (N < 1 || N > P.NUMNP) {  // names no node of the problem: not stored
      recordio::writeFormatted(6, kNodeNumberError, {N, P.NUMNP});
      ++NERR;
      if (N > P.NUMNP) return;  // the card that would have ended the section
      continue;
    }
    if (given[1]) P.X[N] = XN;
    if (given[2]) P.Y[N] = YN;
    if (N < L) {
      recordio::writeFormatted(6, kNodeCardError, {N});
      ++NERR;
      continue;
    }
    if (N > L && L == 1) {  // nothing to generate from: node 0 does not exist
      recordio::writeFormatted(6, kFirstNodeError, {N});
      ++NERR;
    } else if (N > L) {
      generateNodes(P, L, N);
    }
    writeNode(P, N);
    L = N + 1;
  }
}

// The element card and its echo (kElementLine) list the corners one by one.
static_assert(kCorners == 4, "the element card reads and echoes four corner nodes");

// Writes element n and reports corner nodes or a material outside the problem's tables.
void writeElement(const FieldProblem& P, int32_t n, int32_t& NERR) {
  const int32_t* c = P.NODES[n];
  recordio::writeFormatted(6, kElementLine, {n, c[1], c[2], c[3], c[4], P.MAT[n]});
  for (int i = 1; i <= kCorners; ++i)
    if (c[i] < 1 || c[i] > P.NUMNP) {
      recordio::writeFormatted(6, kElementNodeError, {n, P.NUMNP});
      ++NERR;
      break;
    }
  if (P.MAT[n] < 1 || P.MAT[n] > P.NUMMAT) {
    recordio::writeFormatted(6, kElementMaterialError, {n, P.MAT[n], P.NUMMAT});
    ++NERR;
  }
}

// Elements M+1..N-1, each from the one before it: every corner node plus 1, the same material.
void generateElements(FieldProblem& P, int32_t M, int32_t N, int32_t& NERR) {
  for (int32_t K = M + 1; K <= N - 1; ++K) {
    for (int i = 1; i <= kCorners; ++i) P.NODES[K][i] = nextCorner(P.NODES[K - 1][i]);
    P.MAT[K] = P.MAT[K - 1];
    writeElement(P, K, NERR);
  }
}

void readElements(FieldProblem& P, int32_t& NERR) {
  recordio::writeFormatted(6, kInputTable4Heading);
  int32_t M = 0;  // the last element accepted
  int32_t N = 0;
  while (M < P.NUMEL) {
    // A corner or material left out of the card reads as 0, which names no node or material,
    // so writeElement reports the card; every integer the deck can hold is taken as it stands.
    int32_t card[6] = {0, 0, 0, 0, 0, 0};
    recordio::readList(5, {&N, &card[1], &card[2], &card[3], &card[4], &card[5]});
    if (N < 1 || N > P.NUMEL) {  // names no element of the problem: not stored
      recordio::writeFormatted(6, kElementNumberError, {N, P.NUMEL});
      ++NERR;
      if (N > P.NUMEL) return;  // the card that would have ended the section
      continue;
    }
    for (int i = 1; i <= kCorners; ++i) P.NODES[N][i] = card[i];
    P.MAT[N] = card[5];
    if (N <= M) {
      recordio::writeFormatted(6, kElementCardError, {N});
      ++NERR;
      writeElement(P, N, NERR);
      continue;
    }
    if (N > M + 1 && M == 0) {  // nothing to generate from: element 0 does not exist
      recordio::writeFormatted(6, kFirstElementError, {N});
      ++NERR;
    } else if (N > M + 1) {
      generateElements(P, M, N, NERR);
    }
    writeElement(P, N, NERR);
    M = N;
  }
}

void readPrescribedValues(FieldProblem& P, StatementLists& L, int32_t& NERR) {
  recordio::writeFormatted(6, kInputTable5Heading);
  float VALUE[MAXBC + 1];
  bool given[2 * MAXBC];  // entry i's value is target 2 i - 1
  L.targets.clear();
  for (int i = 1; i <= P.NBC; ++i) {
    VALUE[i] = 0.0f;
    L.targets.add(&P.BCNODE[i]);
    L.targets.add(&VALUE[i]);
  }
  recordio::readList(5, L.targets.view(), given);
  auto valid = [&P](int32_t node) { return node >= 1 && node <= P.NUMNP; };
  for (int i = 1; i <= P.NBC; ++i)
    if (valid(P.BCNODE[i]) && given[2 * i - 1]) P.BCVAL[P.BCNODE[i]] = VALUE[i];
  L.values.clear();
  for (int32_t i = 1; i <= P.NBC; ++i) {
    const int32_t node = P.BCNODE[i];
    const float shown = valid(node) ? P.BCVAL[node] : VALUE[i];
    L.values.add(i);
    L.values.add(node);
    L.values.add(shown);
  }
  recordio::writeFormatted(6, kInputTable5, L.values.view());
  for (int32_t i = 1; i <= P.NBC; ++i)
    if (!valid(P.BCNODE[i])) {
      recordio::writeFormatted(6, kBoundaryNodeError, {i, P.BCNODE[i], P.NUMNP});
      ++NERR;
    }
}

// NLINE and the count of each line; false at the first count outside its table.
bool readLineCounts(FieldProblem& P, StatementLists& L) {
  recordio::readList(5, {&P.NLINE});
  if (!countInTable("NLINE", P.NLINE, 0, MAXLINE)) return false;
  L.counts.clear();
  for (int l = 1; l <= P.NLINE; ++l) L.counts.add(&P.NELINE[l]);
  recordio::readList(5, L.counts.view());
  for (int l = 1; l <= P.NLINE; ++l)
    if (!countInTable("NELINE", P.NELINE[l], 0, MAXLINEEL)) return false;
  return true;
}

// Input table 6; false, after its message, when a count is outside its table.
bool readLinesOfFlow(FieldProblem& P, StatementLists& L, int32_t& NERR) {
  if (!readLineCounts(P, L)) return false;
  for (int l = 1; l <= P.NLINE; ++l) {
    L.elements.clear();
    for (int k = 1; k <= P.NELINE[l]; ++k) L.elements.add(&P.LINEEL[l][k]);
    recordio::readList(5, L.elements.view());
  }
  recordio::writeFormatted(6, kInputTable6Heading);
  for (int32_t l = 1; l <= P.NLINE; ++l) {
    L.values.clear();
    L.values.add(l);
    for (int k = 1; k <= P.NELINE[l]; ++k) L.values.add(P.LINEEL[l][k]);
    recordio::writeFormatted(6, kInputTable6Line, L.values.view());
    for (int k = 1; k <= P.NELINE[l]; ++k)
      if (P.LINEEL[l][k] < 1 || P.LINEEL[l][k] > P.NUMEL) {
        recordio::writeFormatted(6, kLineElementError, {l, P.LINEEL[l][k], P.NUMEL});
        ++NERR;
      }
  }
  return true;
}

}  // namespace

DeckStatus readProblem(FieldProblem& P, StatementLists& L, int32_t& NERR) {
  recordio::readFormatted(5, kHeaderCard, {&P.NPROB, std::span<char>(P.TITLE)});
  if (P.NPROB < 1) return DeckStatus::DeckClosed;
  recordio::writeFormatted(6, kProblemLine, {P.NPROB, std::string_view(P.TITLE, sizeof P.TITLE)});
  if (!readBasicParameters(P)) return DeckStatus::CountOutsideTable;
  readMaterials(P, L, NERR);
  readNodes(P, NERR);
  readElements(P, NERR);
  readPrescribedValues(P, L, NERR);
  if (P.NQYES != 0 && !readLinesOfFlow(P, L, NERR)) return DeckStatus::CountOutsideTable;
  return DeckStatus::ProblemRead;
}

}  // namespace fieldsolve
