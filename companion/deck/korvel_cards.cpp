// companion/deck/korvel_cards.cpp - a korvel deck from its text: title, basic data, materials, nodes
// and elements with generation, surface loads. Coordinates of generated nodes are the program's
// own: korvel::generateCoordinates makes them.
#include <string>   // std::to_string
#include <utility>  // std::pair

#include "companion/deck/card_rules.h"
#include "companion/deck/deck_cards.h"
#include "companion/model/node_codes.h"
#include "stress/deck.h"    // korvel's generation
#include "stress/tables.h"  // korvel's limits

namespace femtool {

namespace {

// The node table as the program keeps it: one entry per node number, 0 unused.
struct KorvelNodes {
  std::vector<float> X, Y, UX, UY;
  std::vector<int> KODE, line;
};

// storeNode - the given fields of one card into node n's entry, the tables grown to hold it; as
// in the program, a null field keeps what the entry held (a generated or an earlier card's value).
void storeNode(KorvelNodes& t, int n, const Statement& s) {
  int& KODE = storeAt(t.KODE, n);
  KODE = givenInteger(s, 1, KODE);
  for (auto [table, k] : {std::pair{&t.X, 2}, {&t.Y, 3}, {&t.UX, 4}, {&t.UY, 5}}) {
    float& field = storeAt(*table, n);
    field = float(givenReal(s, static_cast<size_t>(k), field));
  }
  storeAt(t.line, n) = s.firstLine;
}

bool readNodes(DeckCursor& cur, int NUMNP, KorvelNodes& t, Findings& out) {
  int k = 1;
  const CardSequence sequence{"node", "NUMNP", NUMNP, "number nodes from 1 to NUMNP"};
  CollapseGenerated collapse(out);
  int n = 0;  // a null number repeats the card before's, as in the program
  while (k <= NUMNP) {
    Statement s;
    if (!readNumberedCard(cur, "IIRRRR", sequence, k, s, n, out))
      return false;
    storeNode(t, n, s);
    if (!checkCardNumber(n, k, NUMNP, "node", "NUMNP", s.firstLine, out)) continue;
    if (n > k && k > 1)
      korvel::generateCoordinates(t.X.data(), t.Y.data(), k, n, [&t](int j) {
        t.KODE[j] = 0, t.UX[j] = 0, t.UY[j] = 0, t.line[j] = 0;
      });
    k = n + 1;
  }
  return true;
}

void fillSupportsAndLoads(const KorvelNodes& t, int NUMNP, Model& m) {
  for (int n = 1; n <= NUMNP && n < static_cast<int>(t.X.size()); ++n) {
    m.nodes.push_back({t.X[n], t.Y[n]});
    m.nodeLine.push_back(t.line[n]);
    addKorvelCode(m, n, t.KODE[n], t.UX[n], t.UY[n]);
  }
}

}  // namespace

DeckRead readKorvelCards(const DeckText& deck, Findings& out, Counts counts) {
  DeckRead result;
  Model m;
  m.program = Program::Korvel;
  DeckCursor cur{&deck};
  int line = 0;
  m.title = readLine(cur, line);
  Statement basic = readStatement(cur, "IIIIII");
  m.countsLine = basic.firstLine;
  if (!checkStatement(basic, Shape::Card, "the basic data card", "", out)) return result;
  int NUMNP = givenInteger(basic, 0), NUMEL = givenInteger(basic, 1);
  int NUMMAT = givenInteger(basic, 2), NUMSL = givenInteger(basic, 3);
  m.NTYPE = givenInteger(basic, 4);
  m.bodyForce = givenInteger(basic, 5) == 1;  // NBODY 1: self-weight, as the program reads it
  const struct { int count, low, limit; const char* name; } limits[] = {
      {NUMNP, 1, countLimit(counts, korvel::MAXNP), "NUMNP"},
      {NUMEL, 1, countLimit(counts, korvel::MAXEL), "NUMEL"},
      {NUMMAT, 1, countLimit(counts, korvel::MAXMAT), "NUMMAT"},
      {NUMSL, 0, countLimit(counts, korvel::MAXSL), "NUMSL"}};
  for (const auto& l : limits) {
    if (l.count > l.limit || l.count < l.low) {
      addFinding(out, basic.firstLine, Severity::Error, "limit", std::string(l.name) + " = " +
                 std::to_string(l.count) + " is outside " + std::to_string(l.low) + " to " +
                 std::to_string(l.limit), l.count < l.low ? "give at least " + std::to_string(l.low)
                                                          : "split the model or coarsen the mesh");
      return result;
    }
  }
  if (m.NTYPE < 1 || m.NTYPE > 3)
    addFinding(out, basic.firstLine, Severity::Error, "ntype", "NTYPE = " +
               std::to_string(m.NTYPE) + " is none of 1, 2, 3", "give 1 plane strain, 2 plane stress or 3 axisymmetric");
  if (!readMaterialCards(cur, NUMMAT, m, out)) return result;
  KorvelNodes nodes;
  if (!readNodes(cur, NUMNP, nodes, out)) return result;
  fillSupportsAndLoads(nodes, NUMNP, m);
  if (!readQuadElements(cur, NUMEL, m, out)) return result;
  for (int l = 1; l <= NUMSL; ++l) {
    Statement s = readStatement(cur, "IIRRRR");
    if (!checkStatement(s, Shape::Card, "surface load card " + std::to_string(l), "", out)) return result;
    m.edgeLoads.push_back({givenInteger(s, 0), givenInteger(s, 1), givenReal(s, 2), givenReal(s, 3),
                           givenReal(s, 4), givenReal(s, 5), s.firstLine});
  }
  checkUnreadLines(cur, out);
  result.models.push_back(std::move(m));
  result.complete = true;
  return result;
}

}  // namespace femtool
