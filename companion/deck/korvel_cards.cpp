// companion/deck/korvel_cards.cpp - a korvel deck from its text: title, basic data, materials, nodes
// and elements with generation, surface loads. Coordinates of generated nodes are built in
// 32-bit reals by the same running sums as the program's reader.
#include <string>  // std::to_string

#include "companion/deck/card_rules.h"
#include "companion/deck/deck_cards.h"
#include "companion/model/node_codes.h"
#include "stress/tables.h"  // korvel's limits

namespace femtool {

namespace {

struct KorvelNode {
  int KODE = 0;
  float X = 0, Y = 0, UX = 0, UY = 0;
  int line = 0;
};

bool readNodes(DeckCursor& cur, int NUMNP, std::vector<KorvelNode>& nodes, Findings& out) {
  int k = 1;
  const CardSequence sequence{"node", "NUMNP", NUMNP, "number nodes from 1 to NUMNP"};
  CollapseGenerated collapse(out);
  while (k <= NUMNP) {
    Statement s;
    int n = 0;
    if (!readNumberedCard(cur, "IIRRRR", sequence, k, s, n, out))
      return false;
    KorvelNode& node = storeAt(nodes, n);
    node = {givenInteger(s, 1), float(givenReal(s, 2)), float(givenReal(s, 3)),
            float(givenReal(s, 4)), float(givenReal(s, 5)), s.firstLine};
    if (!checkCardNumber(n, k, NUMNP, "node", "NUMNP", s.firstLine, out)) continue;
    if (n > k && k > 1) {
      float D = float(n - k + 1);
      float DX = (nodes[n].X - nodes[k - 1].X) / D, DY = (nodes[n].Y - nodes[k - 1].Y) / D;
      for (int j = k; j < n; ++j)
        nodes[j] = {0, nodes[j - 1].X + DX, nodes[j - 1].Y + DY, 0, 0, 0};
    }
    k = n + 1;
  }
  return true;
}

void fillSupportsAndLoads(const std::vector<KorvelNode>& nodes, int NUMNP, Model& m) {
  for (int n = 1; n <= NUMNP && n < static_cast<int>(nodes.size()); ++n) {
    const KorvelNode& c = nodes[n];
    m.nodes.push_back({c.X, c.Y});
    m.nodeLine.push_back(c.line);
    addKorvelCode(m, n, c.KODE, c.UX, c.UY);
  }
}

}  // namespace

DeckRead readKorvelCards(const DeckText& deck, Findings& out, bool tableLimits) {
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
      {NUMNP, 1, tableLimits ? korvel::MAXNP : kUnlimitedCount, "NUMNP"},
      {NUMEL, 1, tableLimits ? korvel::MAXEL : kUnlimitedCount, "NUMEL"},
      {NUMMAT, 1, tableLimits ? korvel::MAXMAT : kUnlimitedCount, "NUMMAT"},
      {NUMSL, 0, tableLimits ? korvel::MAXSL : kUnlimitedCount, "NUMSL"}};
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
  std::vector<KorvelNode> nodes;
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
