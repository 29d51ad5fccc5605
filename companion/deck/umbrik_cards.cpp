// companion/deck/umbrik_cards.cpp - an umbrik deck from its text: title, problem parameters,
// materials, nodes and elements with generation, areas, tractions and, for the transient types,
// the time data, the output times and the initial values, the areas and initial values spread by
// umbrik's own rules (onedim/deck.h). A node or element card out of order ends the program's
// reading (job end), and so it ends this one.
#include <string>  // std::to_string

#include "companion/deck/card_rules.h"
#include "companion/deck/deck_cards.h"
#include "companion/model/node_codes.h"
#include "onedim/cards.h"   // umbrik's generation and its element lengths
#include "onedim/deck.h"    // umbrik's rules for the areas and the initial values
#include "onedim/tables.h"  // umbrik's limits

namespace femtool {

namespace {

bool readNodes(DeckCursor& cur, int NUMNP, Model& m, Findings& out) {
  std::vector<float> Y(1);
  std::vector<int> KODE(1), lines(1);
  std::vector<float> DF(1);
  int L = 1;
  const CardSequence sequence{"node", "NUMNP", NUMNP, "number nodes from 1 to NUMNP"};
  CollapseGenerated collapse(out);
  int n = 0;  // a null number repeats the card before's, as in the program
  while (L <= NUMNP) {
    Statement s;
    if (!readNumberedCard(cur, "IIRR", sequence, L, s, n, out)) return false;
    storeAt(Y, n) = float(givenReal(s, 2));
    storeAt(KODE, n) = givenInteger(s, 1);
    storeAt(DF, n) = float(givenReal(s, 3));
    storeAt(lines, n) = s.firstLine;
    if (!checkCardNumber(n, L, NUMNP, "node", "NUMNP", s.firstLine, out)) return false;
    if (L == 1 && n > 1) return false;  // the first card is not node 1: the program stops
    if (n > L && L > 1)
      onedim::generateChain(Y.data(), L, n, [&](int k) { KODE[k] = 0, DF[k] = 0, lines[k] = 0; });
    L = n + 1;
  }
  for (int n = 1; n <= NUMNP; ++n) {
    m.nodes.push_back({0, Y[n]});
    m.nodeLine.push_back(lines[n]);
    addUmbrikCode(m, n, KODE[n], DF[n]);
  }
  return true;
}

bool readElements(DeckCursor& cur, int NE, Model& m, Findings& out) {
  int L = 0;
  const CardSequence sequence{"element", "NUMNP - 1", NE, "number elements from 1 to NUMNP - 1"};
  CollapseGenerated collapse(out);
  int e = 0;  // a null number repeats the card before's, as in the program
  while (L < NE) {
    Statement s;
    if (!readNumberedCard(cur, "IIII", sequence, L + 1, s, e, out))
      return false;
    storeAt(m.elements, e - 1) = {{givenInteger(s, 1), givenInteger(s, 2), 0, 0}, 2, givenInteger(s, 3)};
    storeAt(m.elementLine, e - 1) = s.firstLine;
    if (!checkCardNumber(e, L + 1, NE, "element", "NUMNP - 1", s.firstLine, out)) return false;
    if (L == 0 && e > 1) return false;  // the first card is not element 1: the program stops
    for (++L; L < e; ++L) {
      Element g = m.elements[L - 2];
      g.corners[0] = nextCorner(g.corners[0]);
      g.corners[1] = nextCorner(g.corners[1]);
      m.elements[L - 1] = g;
      m.elementLine[L - 1] = 0;
    }
  }
  m.elements.resize(NE);
  m.elementLine.resize(NE);
  for (int e = 1; e <= NE; ++e) {
    const Element& el = m.elements[e - 1];
    if (el.corners[0] != e || el.corners[1] != e + 1)
      addFinding(out, m.elementLine[e - 1], Severity::Warning, "chain-order", "element " + std::to_string(e) +
                 " joins nodes " + std::to_string(el.corners[0]) + " and " + std::to_string(el.corners[1]) +
                 ": the assembly joins nodes e and e + 1 whatever the card says",
                 "give element e the nodes e and e + 1");
  }
  return true;
}

// givenTable - the table a record of option `option` fills, 1-based (entry 0 unused) and zero
// where the record gives nothing, as the program's read statement stores it: 2 the first and
// the last entry (the same entry when there is one), 3 every entry, anything else the first.
std::vector<float> givenTable(const Statement& s, int option, int entries) {
  std::vector<float> table(static_cast<size_t>(entries) + 1, 0.0f);
  const int count = option == 2 ? 2 : option == 3 ? entries : 1;
  for (int k = 0; k < count; ++k) {
    const int entry = option == 2 && k == 1 ? entries : k + 1;
    table[static_cast<size_t>(entry)] = float(givenReal(s, static_cast<size_t>(k), table[static_cast<size_t>(entry)]));
  }
  return table;
}

// chainY - Y(1..NUMNP) of the nodes read, 1-based, as the node cards form them.
std::vector<float> chainY(const Model& m) {
  std::vector<float> Y(1, 0.0f);
  for (const Point& p : m.nodes) Y.push_back(float(p.y));
  return Y;
}

// readInitialValues - the initial-value record by INIOPT, spread over the nodes by umbrik's rule.
bool readInitialValues(DeckCursor& cur, int INIOPT, Model& m, Findings& out) {
  const int NUMNP = static_cast<int>(m.nodes.size());
  const int count = INIOPT == 2 ? 2 : INIOPT == 3 ? NUMNP : 1;
  Statement s = readStatement(cur, std::string(static_cast<size_t>(count), 'R'));
  if (!checkStatement(s, Shape::Group, "the initial values", "INIOPT", out)) return false;
  std::vector<float> Y = chainY(m), VINIT = givenTable(s, INIOPT, NUMNP);
  onedim::spreadInitialValues(INIOPT, NUMNP, Y.data(), VINIT.data());
  m.initialValues.assign(VINIT.begin() + 1, VINIT.end());
  return true;
}

// readAreas - the area option and its areas, spread over the elements by umbrik's rule; an area
// that is not positive gives its element no stiffness (or a negative one).
bool readAreas(DeckCursor& cur, Model& m, Findings& out) {
  const int NUMNP = static_cast<int>(m.nodes.size()), NE = NUMNP - 1;
  Statement option = readStatement(cur, "I");
  if (!checkStatement(option, Shape::Card, "the area option", "", out)) return false;
  int IAREA = givenInteger(option, 0);
  int count = IAREA == 2 ? 2 : IAREA == 3 ? NE : 1;
  Statement s = readStatement(cur, std::string(static_cast<size_t>(count), 'R'));
  if (!checkStatement(s, Shape::Group, "the areas", "IAREA", out)) return false;
  for (int k = 0; k < count; ++k) {
    double area = givenReal(s, static_cast<size_t>(k));
    if (area > 0) continue;
    addFinding(out, s.firstLine, Severity::Error, "area", "area " + std::to_string(k + 1) + " of the "
               "area card is not positive: its elements have no stiffness", "give positive areas");
    break;
  }
  std::vector<float> Y = chainY(m), ELEN(Y.size() - 1, 0.0f), AREA = givenTable(s, IAREA, NE);
  for (int e = 1; e <= NE; ++e) ELEN[static_cast<size_t>(e)] = onedim::elementLength(Y.data(), e);
  onedim::spreadAreas(IAREA, NUMNP, Y.data(), ELEN.data(), AREA.data());
  m.elementArea.assign(AREA.begin() + 1, AREA.end());
  return true;
}

}  // namespace

DeckRead readUmbrikCards(const DeckText& deck, Findings& out, Counts counts) {
  DeckRead result;
  Model m;
  m.program = Program::Umbrik;
  m.components = 1;
  DeckCursor cur{&deck};
  int line = 0;
  m.title = readLine(cur, line);
  Statement p = readStatement(cur, "IIIIIII");
  m.countsLine = p.firstLine;
  if (!checkStatement(p, Shape::Card, "the problem parameters", "", out)) return result;
  int NUMNP = givenInteger(p, 0), NUMMAT = givenInteger(p, 1), NUMTC = givenInteger(p, 2);
  m.bodyForce = givenInteger(p, 3) == 1;
  m.NTYPE = givenInteger(p, 4);
  int MBAND = givenInteger(p, 5), NTIME = givenInteger(p, 6);
  const struct { int count, low, high; const char* name; } limits[] = {
      {NUMNP, 2, countLimit(counts, onedim::MAXNP), "NUMNP"},
      {NUMMAT, 0, countLimit(counts, onedim::MAXMAT), "NUMMAT"},
      {NUMTC, 0, countLimit(counts, onedim::MAXTC), "NUMTC"},
      {NTIME, 0, countLimit(counts, onedim::MAXOUT), "NTIME"}};
  for (const auto& l : limits)
    if ((l.count < l.low || l.count > l.high) && (l.name != std::string_view("NTIME") || m.NTYPE >= 3)) {
      addFinding(out, p.firstLine, Severity::Error, "limit", std::string(l.name) + " = " + std::to_string(l.count) +
                 " is outside " + std::to_string(l.low) + " to " + std::to_string(l.high), "change the count");
      return result;
    }
  // umbrik runs a type below 1 as a stress-deformation problem, as femtool solve does
  if ((m.NTYPE < 1 && counts == Counts::WithinTables) || m.NTYPE > 4)
    addFinding(out, p.firstLine, Severity::Error, "ntype", "NTYPE = " + std::to_string(m.NTYPE) +
               " is none of 1 to 4", "give 1 stress, 2 flow, 3 temperature or 4 consolidation");
  if (MBAND < 2 || MBAND > onedim::MAXBW)
    addFinding(out, p.firstLine, Severity::Error, "band-width", "MBAND = " + std::to_string(MBAND) +
               ": the two-node chain needs 2, and the matrices hold at most " + std::to_string(onedim::MAXBW),
               "give MBAND = 2");
  if (!readMaterialCards(cur, NUMMAT, m, out)) return result;
  if (!readNodes(cur, NUMNP, m, out) || !readElements(cur, NUMNP - 1, m, out)) return result;
  if (!readAreas(cur, m, out)) return result;
  for (int k = 1; k <= NUMTC; ++k) {
    Statement s = readStatement(cur, "IR");
    if (!checkStatement(s, Shape::Card, "traction card " + std::to_string(k), "", out)) return result;
    int e = givenInteger(s, 0);
    if (e < 1 || e >= NUMNP)
      addFinding(out, s.firstLine, Severity::Error, "traction-element", "traction card " + std::to_string(k) +
                 " loads element " + std::to_string(e) + ", which is not in the chain", "name elements 1 to NUMNP - 1");
    else m.edgeLoads.push_back({e, e + 1, givenReal(s, 1), givenReal(s, 1), 0, 0, s.firstLine});
  }
  if (m.NTYPE >= 3) {
    Statement t = readStatement(cur, "RRI");
    if (!checkStatement(t, Shape::Card, "the time data", "", out)) return result;
    m.DT = float(givenReal(t, 0));
    m.TTOTAL = float(givenReal(t, 1));
    Statement times = readStatement(cur, std::string(NTIME, 'R'));
    if (!checkStatement(times, Shape::Group, "the output times", "NTIME", out)) return result;
    for (int k = 0; k < NTIME; ++k) m.outputTimes.push_back(givenReal(times, k));
    m.timesLine = times.firstLine;
    if (!readInitialValues(cur, givenInteger(t, 2), m, out)) return result;
  }
  checkUnreadLines(cur, out);
  result.models.push_back(std::move(m));
  result.complete = true;
  return result;
}

}  // namespace femtool
