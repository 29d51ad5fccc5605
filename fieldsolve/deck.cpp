// fieldsolve/deck.cpp - the record groups of one problem, each read and echoed in deck order:
// header, basic parameters, materials, nodal cards, element cards, prescribed values and lines
// of flow. Nothing is read into or written from outside a table: a number is checked before it
// indexes one.
#include "fieldsolve/deck.h"

#include <cstdint>      // int32_t, INT32_MAX
#include <span>         // std::span
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "fieldsolve/formats.h"
#include "recordio/recordio.h"

namespace fieldsolve {

namespace {

// A count outside low..high: the rest of the deck cannot be followed, so the run ends.
void checkCount(const char* name, int32_t count, int32_t low, int32_t high) {
  if (count >= low && count <= high) return;
  recordio::writeFormatted(6, kCountOutsideTable, {name, count, low, high});
  recordio::stopRun();
}

void readBasicParameters(FieldProblem& P) {
  recordio::readList(5, {&P.NUMNP, &P.NUMEL, &P.NUMMAT, &P.NTYPE, &P.NBC, &P.NQYES});
  recordio::writeFormatted(6, kInputTable1,
                           {P.NUMNP, P.NUMEL, P.NUMMAT, P.NTYPE, P.NBC, P.NQYES});
  checkCount("NUMNP", P.NUMNP, 1, MAXNP);
  checkCount("NUMEL", P.NUMEL, 1, MAXEL);
  checkCount("NUMMAT", P.NUMMAT, 1, MAXMAT);
  checkCount("NBC", P.NBC, 0, MAXBC);
}

void readMaterials(FieldProblem& P) {
  std::vector<recordio::Target>& targets = recordio::targetList(MAXLIST);
  for (int m = 1; m <= P.NUMMAT; ++m)
    for (int k = 1; k <= 3; ++k) targets.emplace_back(&P.PROP[m][k]);
  recordio::readList(5, targets);
  std::vector<recordio::Value>& items = recordio::valueList(MAXLIST);
  for (int32_t m = 1; m <= P.NUMMAT; ++m) {
    items.emplace_back(m);
    for (int k = 1; k <= 3; ++k) items.emplace_back(P.PROP[m][k]);
  }
  const bool flow = P.NTYPE >= 2 && P.NTYPE <= 5;
  recordio::writeFormatted(6, flow ? kInputTable2Flow : kInputTable2Torsion, items);
}

void writeNode(const FieldProblem& P, int32_t n) {
  recordio::writeFormatted(6, kNodeLine, {n, P.X[n], P.Y[n]});
}

// Nodes L..N-1 at equal spacing on the line from node L-1 to node N, as running sums.
void generateNodes(FieldProblem& P, int32_t L, int32_t N) {
  const float DX = (P.X[N] - P.X[L - 1]) / static_cast<float>(N - L + 1);
  const float DY = (P.Y[N] - P.Y[L - 1]) / static_cast<float>(N - L + 1);
  for (int32_t K = L; K <= N - 1; ++K) {
    P.X[K] = P.X[K - 1] + DX;
    P.Y[K] = P.Y[K - 1] + DY;
    writeNode(P, K);
  }
}

void readNodes(FieldProblem& P, int32_t& NERR) {
  recordio::writeFormatted(6, kInputTable3Heading);
  int32_t L = 1;  // the next node expected
  int32_t N = 0;
  while (L <= P.NUMNP) {
    // The coordinates wait in temporaries until the node is known; only the given ones are
    // stored, so a null value or a slash leaves the node's entry as it was.
    float XN = 0.0f, YN = 0.0f;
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

// Writes element n and reports corner nodes or a material outside the problem's tables.
void writeElement(const FieldProblem& P, int32_t n, int32_t& NERR) {
  const int32_t* c = P.NODES[n];
  recordio::writeFormatted(6, kElementLine, {n, c[1], c[2], c[3], c[4], P.MAT[n]});
  for (int i = 1; i <= 4; ++i)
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
    for (int i = 1; i <= 4; ++i) {
      const int32_t before = P.NODES[K - 1][i];
      P.NODES[K][i] = before < INT32_MAX ? before + 1 : before;
    }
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
    for (int i = 1; i <= 4; ++i) P.NODES[N][i] = card[i];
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

void readPrescribedValues(FieldProblem& P, int32_t& NERR) {
  recordio::writeFormatted(6, kInputTable5Heading);
  float VALUE[MAXBC + 1];
  bool given[2 * MAXBC];  // entry i's value is target 2 i - 1
  std::vector<recordio::Target>& targets = recordio::targetList(MAXLIST);
  for (int i = 1; i <= P.NBC; ++i) {
    VALUE[i] = 0.0f;
    targets.emplace_back(&P.BCNODE[i]);
    targets.emplace_back(&VALUE[i]);
  }
  recordio::readList(5, targets, given);
  auto valid = [&P](int32_t node) { return node >= 1 && node <= P.NUMNP; };
  for (int i = 1; i <= P.NBC; ++i)
    if (valid(P.BCNODE[i]) && given[2 * i - 1]) P.BCVAL[P.BCNODE[i]] = VALUE[i];
  std::vector<recordio::Value>& items = recordio::valueList(MAXLIST);
  for (int32_t i = 1; i <= P.NBC; ++i) {
    const int32_t node = P.BCNODE[i];
    const float shown = valid(node) ? P.BCVAL[node] : VALUE[i];
    items.emplace_back(i);
    items.emplace_back(node);
    items.emplace_back(shown);
  }
  recordio::writeFormatted(6, kInputTable5, items);
  for (int32_t i = 1; i <= P.NBC; ++i)
    if (!valid(P.BCNODE[i])) {
      recordio::writeFormatted(6, kBoundaryNodeError, {i, P.BCNODE[i], P.NUMNP});
      ++NERR;
    }
}

void readLinesOfFlow(FieldProblem& P, int32_t& NERR) {
  recordio::readList(5, {&P.NLINE});
  checkCount("NLINE", P.NLINE, 0, MAXLINE);
  std::vector<recordio::Target>& counts = recordio::targetList(MAXLIST);
  for (int l = 1; l <= P.NLINE; ++l) counts.emplace_back(&P.NELINE[l]);
  recordio::readList(5, counts);
  for (int l = 1; l <= P.NLINE; ++l) checkCount("NELINE", P.NELINE[l], 0, MAXLINEEL);
  for (int l = 1; l <= P.NLINE; ++l) {
    std::vector<recordio::Target>& elements = recordio::targetList(MAXLIST);
    for (int k = 1; k <= P.NELINE[l]; ++k) elements.emplace_back(&P.LINEEL[l][k]);
    recordio::readList(5, elements);
  }
  recordio::writeFormatted(6, kInputTable6Heading);
  for (int32_t l = 1; l <= P.NLINE; ++l) {
    std::vector<recordio::Value>& items = recordio::valueList(MAXLIST);
    items.emplace_back(l);
    for (int k = 1; k <= P.NELINE[l]; ++k) items.emplace_back(P.LINEEL[l][k]);
    recordio::writeFormatted(6, kInputTable6Line, items);
    for (int k = 1; k <= P.NELINE[l]; ++k)
      if (P.LINEEL[l][k] < 1 || P.LINEEL[l][k] > P.NUMEL) {
        recordio::writeFormatted(6, kLineElementError, {l, P.LINEEL[l][k], P.NUMEL});
        ++NERR;
      }
  }
}

}  // namespace

bool readProblem(FieldProblem& P, int32_t& NERR) {
  recordio::readFormatted(5, kHeaderCard, {&P.NPROB, std::span<char>(P.TITLE)});
  if (P.NPROB < 1) return false;
  recordio::writeFormatted(6, kProblemLine, {P.NPROB, std::string_view(P.TITLE, sizeof P.TITLE)});
  readBasicParameters(P);
  readMaterials(P);
  readNodes(P, NERR);
  readElements(P, NERR);
  readPrescribedValues(P, NERR);
  if (P.NQYES != 0) readLinesOfFlow(P, NERR);
  return true;
}

}  // namespace fieldsolve
