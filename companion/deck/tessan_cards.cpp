// companion/deck/tessan_cards.cpp - the problems of a tessan deck from its text: each header card,
// basic parameters, materials, nodes and elements with generation, the prescribed-value list
// and the lines of flow, until the closing header.
#include <string>  // std::to_string

#include "companion/deck/card_rules.h"
#include "companion/deck/deck_cards.h"
#include "fieldsolve/deck.h"        // tessan's generation
#include "fieldsolve/tables.h"      // tessan's limits
#include "recordio/read_number.h"  // the record layer's own number forms

namespace femtool {

namespace {

// What tessan's problem table keeps from one problem to the next: the reader stores the given
// fields of each statement into the same table, so a null field of a later problem leaves the
// value an earlier problem gave (or 0). Index as the program's tables: counts in card order,
// PROP by 3 (m - 1) + k, the rest by node, entry or line number.
struct TessanCarry {
  std::vector<int32_t> counts = std::vector<int32_t>(6);  // NUMNP NUMEL NUMMAT NTYPE NBC NQYES
  std::vector<float> PROP, X, Y, BCVAL;
  std::vector<int32_t> BCNODE, NELINE;
  std::vector<std::vector<int32_t>> LINEEL;
  int32_t NLINE = 0;
};

// carried - entry k of a carried table, 0 where no problem has given it yet.
template <class T>
T carried(const std::vector<T>& table, int k) {
  return k >= 0 && k < static_cast<int>(table.size()) ? table[static_cast<size_t>(k)] : T{};
}

// headerNumber - columns 1 to 5 read with I5: blanks ignored, a comma ends the field early.
bool headerNumber(const std::string& line, int& number) {
  std::string field;
  for (size_t k = 0; k < 5 && k < line.size() && line[k] != ','; ++k)
    if (line[k] != ' ' && line[k] != '\t') field += line[k];
  number = 0;
  if (field.empty()) return true;
  return recordio::readInteger(field, number) == 0;
}

// readNodes - the node cards; as in the program, a null coordinate keeps what the node's entry
// held, and fieldsolve::generateCoordinates fills the gaps.
bool readNodes(DeckCursor& cur, int NUMNP, TessanCarry& carry, Model& m, Findings& out) {
  std::vector<float>& X = carry.X;
  std::vector<float>& Y = carry.Y;
  std::vector<int> lines(1);
  int L = 1;
  const CardSequence sequence{"node", "NUMNP", NUMNP, "number nodes from 1 to NUMNP"};
  CollapseGenerated collapse(out);
  int n = 0;  // a null number repeats the card before's, as in the program
  while (L <= NUMNP) {
    Statement s;
    if (!readNumberedCard(cur, "IRR", sequence, L, s, n, out)) return false;
    float& x = storeAt(X, n);
    x = float(givenReal(s, 1, x));
    float& y = storeAt(Y, n);
    y = float(givenReal(s, 2, y));
    storeAt(lines, n) = s.firstLine;
    if (!checkCardNumber(n, L, NUMNP, "node", "NUMNP", s.firstLine, out)) continue;
    if (n > L && L > 1)
      fieldsolve::generateCoordinates(X.data(), Y.data(), L, n, [&lines](int k) { lines[k] = 0; });
    L = n + 1;
  }
  storeAt(X, NUMNP);
  storeAt(Y, NUMNP);
  lines.resize(NUMNP + 1);
  for (int n = 1; n <= NUMNP; ++n) m.nodes.push_back({X[n], Y[n]});
  m.nodeLine.assign(lines.begin() + 1, lines.end());
  return true;
}

bool readFlowLines(DeckCursor& cur, TessanCarry& carry, Model& m, Findings& out, Counts limits) {
  const int MAXLINE = countLimit(limits, fieldsolve::MAXLINE);
  const int MAXLINEEL = countLimit(limits, fieldsolve::MAXLINEEL);
  Statement s = readStatement(cur, "I");
  if (!checkStatement(s, Shape::Card, "the number of lines of flow", "", out)) return false;
  int NLINE = carry.NLINE = givenInteger(s, 0, carry.NLINE);
  if (NLINE < 0 || NLINE > MAXLINE) {
    addFinding(out, s.firstLine, Severity::Error, "limit", "NLINE = " + std::to_string(NLINE) +
               " is outside 0 to " + std::to_string(MAXLINE),
               "give at most " + std::to_string(MAXLINE) + " lines of flow");
    return false;
  }
  Statement counts = readStatement(cur, std::string(NLINE, 'I'));
  if (!checkStatement(counts, Shape::Group, "the element counts of the lines of flow", "NLINE", out)) return false;
  for (int l = 0; l < NLINE; ++l) {
    int NELINE = storeAt(carry.NELINE, l + 1) = givenInteger(counts, l, carried(carry.NELINE, l + 1));
    if (NELINE < 0 || NELINE > MAXLINEEL) {
      addFinding(out, counts.firstLine, Severity::Error, "limit", "line of flow " +
                 std::to_string(l + 1) + " has " + std::to_string(NELINE) + " elements, not 0 to " +
                 std::to_string(MAXLINEEL),
                 "split the line of flow");
      return false;
    }
    Statement card = readStatement(cur, std::string(NELINE, 'I'));
    if (!checkStatement(card, Shape::Group, "line of flow " + std::to_string(l + 1),
                        "its element count", out)) return false;
    FlowLine f;
    std::vector<int32_t>& LINEEL = storeAt(carry.LINEEL, l + 1);
    for (int k = 0; k < NELINE; ++k) {
      int32_t& e = storeAt(LINEEL, k + 1);
      e = givenInteger(card, static_cast<size_t>(k), e);
      f.elements.push_back(e);
    }
    for (int e : f.elements)
      if (e < 1 || e > static_cast<int>(m.elements.size()))
        addFinding(out, card.firstLine, Severity::Error, "flow-element", "line of flow " +
                   std::to_string(l + 1) + " names element " + std::to_string(e) + ", which is not in the mesh",
                   "name elements 1 to NUMEL");
    m.flowLines.push_back(f);
  }
  return true;
}

// readPrescribedValues - the NBC pairs of node and value; a null value of a node in the mesh is
// the value that node last had, as the program keeps it by node.
bool readPrescribedValues(DeckCursor& cur, int NBC, int NUMNP, TessanCarry& carry, Model& m, Findings& out) {
  std::string pairs;
  for (int k = 0; k < NBC; ++k) pairs += "IR";
  Statement bc = readStatement(cur, pairs);
  if (!checkStatement(bc, Shape::Group, "the prescribed-value list", "NBC", out)) return false;
  for (int k = 0; k < NBC; ++k) {
    int32_t& node = storeAt(carry.BCNODE, k + 1);
    node = givenInteger(bc, 2 * static_cast<size_t>(k), node);
    const size_t valueAt = 2 * static_cast<size_t>(k) + 1;
    double value = givenReal(bc, valueAt);
    if (node < 1 || node > NUMNP) {
      addFinding(out, bc.firstLine, Severity::Error, "bc-node", "prescribed value " + std::to_string(k + 1) +
                 " names node " + std::to_string(node) + ", which is not in the mesh", "name nodes 1 to NUMNP");
    } else {
      float& held = storeAt(carry.BCVAL, node);
      value = held = float(givenReal(bc, valueAt, held));
    }
    m.supports.push_back({node, 0, value});
  }
  return true;
}

bool readProblem(DeckCursor& cur, int header, const std::string& title, TessanCarry& carry, Model& m,
                 Findings& out, Counts counts) {
  m.program = Program::Tessan;
  m.components = 1;
  m.problem = header;
  m.title = title;
  Statement basic = readStatement(cur, "IIIIII");
  m.countsLine = basic.firstLine;
  if (!checkStatement(basic, Shape::Card, "the basic parameters of problem " + std::to_string(header), "", out)) return false;
  std::vector<int32_t>& c = carry.counts;
  for (size_t k = 0; k < c.size(); ++k) c[k] = givenInteger(basic, k, c[k]);
  int NUMNP = c[0], NUMEL = c[1], NUMMAT = c[2], NBC = c[4], NQYES = c[5];
  m.NTYPE = c[3];
  const struct { int count, low, limit; const char* name; } limits[] = {
      {NUMNP, 1, countLimit(counts, fieldsolve::MAXNP), "NUMNP"},
      {NUMEL, 1, countLimit(counts, fieldsolve::MAXEL), "NUMEL"},
      {NUMMAT, 1, countLimit(counts, fieldsolve::MAXMAT), "NUMMAT"},
      {NBC, 0, countLimit(counts, fieldsolve::MAXBC), "NBC"}};
  for (const auto& l : limits)
    if (l.count < l.low || l.count > l.limit) {
      addFinding(out, basic.firstLine, Severity::Error, "limit", std::string(l.name) + " = " +
                 std::to_string(l.count) + " is outside " + std::to_string(l.low) + " to " +
                 std::to_string(l.limit), l.count < l.low ? "give at least " + std::to_string(l.low)
                                                          : "split the problem or coarsen the mesh");
      return false;
    }
  if (m.NTYPE < 1 || m.NTYPE > 5)
    addFinding(out, basic.firstLine, Severity::Error, "ntype", "NTYPE = " + std::to_string(m.NTYPE) +
               " is none of 1 to 5", "give 1 torsion, 2 potential, 3 stream function, 4 seepage, 5 heat");
  Statement props = readStatement(cur, std::string(3 * NUMMAT, 'R'));
  if (!checkStatement(props, Shape::Group, "the material properties", "NUMMAT", out)) return false;
  m.materialStride = 3;
  for (int k = 0; k < 3 * NUMMAT; ++k) {
    float& property = storeAt(carry.PROP, k);
    property = float(givenReal(props, static_cast<size_t>(k), property));
    m.materialValues.push_back(property);
  }
  if (!readNodes(cur, NUMNP, carry, m, out) || !readQuadElements(cur, NUMEL, m, out)) return false;
  if (!readPrescribedValues(cur, NBC, NUMNP, carry, m, out)) return false;
  return NQYES == 0 || readFlowLines(cur, carry, m, out, counts);
}

}  // namespace

DeckRead readTessanCards(const DeckText& deck, Findings& out, Counts counts) {
  DeckRead result;
  DeckCursor cur{&deck};
  TessanCarry carry;  // the problem table the problems share, as in the program
  while (true) {
    int line = 0;
    std::string header = readLine(cur, line);
    if (line == 0) {
      addFinding(out, static_cast<int>(deck.lines.size()), Severity::Error, "no-closing-header",
                 "the deck ends without a closing header card; the run stops with error F6501",
                 "end the deck with a line holding 0 in columns 1 to 5");
      return result;
    }
    int number = 0;
    if (!headerNumber(header, number)) {
      addFinding(out, line, Severity::Error, "header-columns", "the problem number must stand in "
                 "columns 1 to 5 and the title from column 6: '" + header.substr(0, 5) +
                 "' is not a number; the run stops with error F6101", "right-justify the number in columns 1 to 5");
      return result;
    }
    if (number < 1) break;
    Model m;
    bool ok = readProblem(cur, number, header.size() > 5 ? header.substr(5) : "", carry, m, out, counts);
    result.models.push_back(std::move(m));
    if (!ok) return result;
  }
  checkUnreadLines(cur, out);
  result.complete = true;
  return result;
}

}  // namespace femtool
