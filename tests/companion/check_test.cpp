// tests/companion/check_test.cpp - check against a table of faulty decks: each case is a small
// deck that differs from a clean one in one mistake, with the findings (rule and line) that
// must come out; the clean decks and the bundled examples give no failing finding.
#include <gtest/gtest.h>

#include <fstream>   // std::ifstream
#include <iterator>  // std::istreambuf_iterator
#include <string>    // std::string
#include <vector>    // std::vector

#include "companion/check/check.h"

namespace femtool {
namespace {

// Clean decks: one per program, one or two elements.
const char* kKorvel =
    "TWO ELEMENTS\n6 2 1 0 1 0\n1000.0 0.3 0.0 1.0\n"
    "1 3 0.0 0.0 0.0 0.0\n2 0 1.0 0.0 0.0 0.0\n3 0 2.0 0.0 0.0 0.0\n"
    "4 1 0.0 1.0 0.0 0.0\n5 0 1.0 1.0 0.0 -1.0\n6 0 2.0 1.0 0.0 -1.0\n"
    "1 1 2 5 4 1\n2 2 3 6 5 1\n";
// Line numbers in the cases count from the header: 2 basic data, 3 properties, 4 to 7 the nodes, 8
// the element, 9 two pairs of node and prescribed value, 10 the closing header. The problem number
// stands right-justified in columns 1 to 5, so the leading blanks are part of the data. Adding or
// dropping a line here moves the lines that the cases edit and expect.
const char* kTessan =
    "    1 SQUARE\n4 1 1 4 2 0\n1.0 1.0 1.0\n"
    "1 0.0 0.0\n2 1.0 0.0\n3 1.0 1.0\n4 0.0 1.0\n1 1 2 3 4 1\n1 0.0 2 1.0\n    0\n";
const char* kUmbrik =
    "BAR\n3 1 0 0 1 2 0\n100.0 0.0 0.0 0.0\n1 1 0.0 0.0\n3 0 2.0 5.0\n1 1 2 1\n2 2 3 1\n1\n1.0\n";
const char* kLayer =
    "LAYER\n3 1 0 0 4 2 2\n1.0E-8 1.0E-3 9.81 0.0\n1 1 0.0 0.0\n3 1 2.0 0.0\n1 1 2 1\n2 2 3 1\n"
    "1\n1.0\n1000.0 4000.0 1\n2000.0 4000.0\n100.0\n";

// replaceLine - the deck with line n (1-based) replaced by text, or removed when text is null.
std::string replaceLine(std::string deck, int n, const char* text) {
  // The deck is taken by value, so the shared clean text stays unchanged and calls can be nested;
  // an outer call counts lines in the result of the inner one. The number n must be that of an
  // existing line.
  size_t start = 0;
  // Each pass moves start just past one newline; for n = 1 the loop does not run and start stays
  // 0.
  for (int k = 1; k < n; ++k) start = deck.find('\n', start) + 1;
  // The end lies past the line's own newline, so the newline is replaced together with the text.
  size_t end = deck.find('\n', start) + 1;
  return deck.replace(start, end - start, text ? std::string(text) + "\n" : "");
}

// Holds no severity: a warning and an error with this rule and line serve equally well.
struct Expected {
  const char* rule;
  int line;
};

// The findings listed here must be present, but others may come out beside them, since one mistake
// can break several rules. StopCase below is the strict form.
struct CheckCase {
  int sourceLine;
  const char* what;
  Program program;
  std::string deck;
  std::vector<Expected> findings;
};

// Rule and line must agree in the same finding, and a note does not count, so a rule lowered to a
// note makes its case fail.
bool has(const Findings& f, const Expected& e) {
  for (const Finding& x : f)
    if (x.rule == e.rule && x.line == e.line && x.severity != Severity::Note) return true;
  return false;
}

// Notes are listed too, so a failure message shows a finding that came out with another severity
// or line.
std::string listed(const Findings& f) {
  std::string out;
  for (const Finding& x : f) out += "  " + std::to_string(x.line) + " " + x.rule + ": " + x.message + "\n";
  return out;
}

// Each deck is built from a clean one by replaceLine, checked as text, and searched for its
// expected findings with has.
TEST(CheckDeck, FaultyDecksGiveTheirFindingsAndLines) {
  const CheckCase cases[] = {
      // counts against the cards that follow
      {__LINE__, "NBC 4, five pairs on the line", Program::Tessan,
       replaceLine(replaceLine(kTessan, 2, "4 1 1 4 4 0"), 9, "1 0. 2 1. 3 1. 4 0. 1 0."), {{"leftover-values", 9}}},
      {__LINE__, "NUMTC 0 and a traction card after it", Program::Umbrik,
       std::string(kUmbrik) + "1 4.0\n", {{"unread-lines", 10}}},
      {__LINE__, "NUMTC 0, a traction card in a transient deck", Program::Umbrik,
       replaceLine(kLayer, 10, "2 4.0\n1000.0 4000.0 1"), {{"short-card", 10}, {"bad-value", 11}}},
      {__LINE__, "node card with five of its six values", Program::Korvel,
       replaceLine(kKorvel, 5, "2 0 1.0 0.0 0.0"), {{"short-card", 5}}},
      {__LINE__, "NUMMAT 1, three properties given twice", Program::Tessan,
       replaceLine(kTessan, 3, "1.0 1.0 1.0 2.0 2.0 2.0"), {{"leftover-values", 3}}},
      {__LINE__, "a real where an integer is read", Program::Korvel,
       replaceLine(kKorvel, 2, "6 2 1 0 1.0 0"), {{"bad-value", 2}}},
      {__LINE__, "problem number outside columns 1 to 5", Program::Tessan,
       replaceLine(kTessan, 1, "1 SQUARE"), {{"header-columns", 1}}},
      {__LINE__, "no closing header", Program::Tessan, replaceLine(kTessan, 10, nullptr), {{"no-closing-header", 9}}},
      {__LINE__, "deck ends inside the elements", Program::Korvel, replaceLine(kKorvel, 11, nullptr), {{"count-mismatch", 10}}},
      // numbering
      {__LINE__, "repeated node card", Program::Korvel,
       replaceLine(kKorvel, 6, "2 0 1.0 0.0 0.0 0.0\n3 0 2.0 0.0 0.0 0.0"), {{"out-of-order", 6}}},
      {__LINE__, "repeated element card", Program::Korvel,
       replaceLine(kKorvel, 10, "1 1 2 5 4 1\n1 1 2 5 4 1"), {{"out-of-order", 11}}},
      {__LINE__, "repeated node card", Program::Tessan,
       replaceLine(kTessan, 5, "2 1.0 0.0\n2 1.0 0.0"), {{"out-of-order", 6}}},
      {__LINE__, "node cards out of order end umbrik's reading", Program::Umbrik,
       replaceLine(kUmbrik, 5, "1 1 0.0 0.0\n3 0 2.0 5.0"), {{"out-of-order", 5}}},
      {__LINE__, "first element card is not element 1", Program::Korvel,
       replaceLine(replaceLine(kKorvel, 10, nullptr), 10, "2 2 3 6 5 1"), {{"first-card", 10}}},
      {__LINE__, "element joins nodes out of the chain", Program::Umbrik,
       replaceLine(kUmbrik, 7, "2 1 3 1"), {{"chain-order", 7}}},
      // shapes
      {__LINE__, "clockwise element", Program::Tessan, replaceLine(kTessan, 8, "1 1 4 3 2 1"), {{"clockwise", 8}}},
      {__LINE__, "degenerate element", Program::Korvel, replaceLine(kKorvel, 11, "2 2 3 3 2 1"), {{"degenerate", 11}}},
      {__LINE__, "non-convex element", Program::Korvel,
       replaceLine(kKorvel, 8, "5 0 0.2 0.2 0.0 -1.0"), {{"warped", 10}}},
      {__LINE__, "interior angle near 180", Program::Korvel,
       replaceLine(kKorvel, 8, "5 0 0.5 0.52 0.0 -1.0"), {{"flat-angle", 10}}},
      {__LINE__, "slender element", Program::Tessan,
       replaceLine(replaceLine(kTessan, 5, "2 10.0 0.0"), 6, "3 10.0 1.0"), {{"aspect-ratio", 8}}},
      {__LINE__, "element names a node above NUMNP", Program::Korvel,
       replaceLine(kKorvel, 11, "2 2 3 7 5 1"), {{"corner-node", 11}}},
      {__LINE__, "material above NUMMAT", Program::Tessan, replaceLine(kTessan, 8, "1 1 2 3 4 2"), {{"material", 8}}},
      // supports, prescribed values, nodes in no element
      {__LINE__, "mesh free to rotate", Program::Korvel,
       replaceLine(kKorvel, 7, "4 0 0.0 1.0 0.0 0.0"), {{"rigid-motion", 2}}},
      {__LINE__, "no prescribed value", Program::Tessan,
       replaceLine(replaceLine(kTessan, 2, "4 1 1 4 0 0"), 9, ""), {{"no-prescribed", 2}}},
      {__LINE__, "steady bar without a fixed node", Program::Umbrik,
       replaceLine(kUmbrik, 4, "1 0 0.0 0.0"), {{"no-prescribed", 2}}},
      {__LINE__, "node in no element", Program::Korvel,
       replaceLine(replaceLine(kKorvel, 2, "7 2 1 0 1 0"), 9, "6 0 2.0 1.0 0.0 -1.0\n7 0 3.0 0.0 0.0 0.0"),
       {{"unused-node", 10}}},
      // band width, output times, materials
      {__LINE__, "band width above korvel's limit", Program::Korvel,
       "WIDE\n19 1 1 0 1 0\n1000.0 0.3 0.0 1.0\n1 3 0.0 0.0 0.0 0.0\n17 0 16.0 0.0 0.0 0.0\n"
       "18 1 0.0 1.0 0.0 0.0\n19 0 1.0 1.0 0.0 0.0\n1 1 2 19 18 1\n", {{"band-width", 2}}},
      {__LINE__, "output time that no step matches", Program::Umbrik,
       replaceLine(kLayer, 11, "2500.0 4000.0"), {{"output-time", 11}}},
      {__LINE__, "Poisson's ratio of one half in plane strain", Program::Korvel,
       replaceLine(kKorvel, 3, "1000.0 0.5 0.0 1.0"), {{"material-value", 3}}},
  };
  for (const CheckCase& c : cases) {
    // __LINE__ in the table leads from a failure to its row; several rows share the same
    // description.
    SCOPED_TRACE(std::to_string(c.sourceLine) + ": " + c.what);
    Findings f = checkDeckText(splitLines(c.deck), c.program);
    for (const Expected& e : c.findings) EXPECT_TRUE(has(f, e)) << e.rule << " at " << e.line << "\n" << listed(f);
  }
}

// failing - the warnings and errors as "line rule", in order.
std::vector<std::string> failing(const Findings& f) {
  // Notes are left out, so the lists in the cases need not mention them; the order of the findings
  // is kept and is compared too.
  std::vector<std::string> out;
  for (const Finding& x : f)
    if (x.severity != Severity::Note) out.push_back(std::to_string(x.line) + " " + x.rule);
  return out;
}

// Unlike CheckCase, the list is complete: an extra warning or error fails the case, which is how
// these cases show that nothing is reported after the value that stops the run.
struct StopCase {
  int sourceLine;
  const char* what;
  Program program;
  std::string deck;
  std::vector<std::string> failing;  // every warning and error, "line rule"
  const char* message;               // the first one's message, when given
};

// Check reads each statement as the program does (the record layer's own scanner): it stops at
// the first value the program stops at, counts only the values the program drops unread, and
// keeps a card's null fields as the program keeps them.
TEST(CheckDeck, ReadsAsTheProgramReads) {
  const StopCase cases[] = {
      {__LINE__, "a bad value in a card with too few values", Program::Korvel,
       replaceLine(kKorvel, 2, "6 2 1 0 1.0"), {"2 bad-value"},
       "value '1.0' of the basic data card is not an integer (a decimal point or another character); "
       "the run stops with error F6101"},
      {__LINE__, "a bad value in the last card, which the deck ends", Program::Korvel,
       replaceLine(kKorvel, 11, "2 2 3 6 x"), {"11 bad-value"},
       "value 'x' of element card 2 is not an integer (a decimal point or another character); "
       "the run stops with error F6101"},
      {__LINE__, "a bad value before a zero repeat count: the program meets the value first", Program::Korvel,
       replaceLine(kKorvel, 2, "6 2 1 0 1 ? 0*1"), {"2 bad-value"},
       "value '?' of the basic data card is not an integer (a decimal point or another character); "
       "the run stops with error F6101"},
      {__LINE__, "a zero repeat count among the values a card drops is never read", Program::Korvel,
       replaceLine(kKorvel, 3, "1000.0 0.3 0.0 1.0 0*5"), {"3 leftover-values"},
       "1 value left over at the end of material card 1 (from '5'), which list-directed reading drops"},
      {__LINE__, "a doubled delimiter is one character of a quoted value", Program::Tessan,
       replaceLine(kTessan, 3, "1.0 1.0 1.0 'a''b'"), {"3 leftover-values"},
       "1 value left over at the end of the material properties (from ''a''b''), which list-directed "
       "reading drops"},
      {__LINE__, "a repeated korvel element card keeps its null fields", Program::Korvel,
       replaceLine(kKorvel, 11, "1 /\n2 2 3 6 5 1"), {"11 out-of-order"}, nullptr},
      {__LINE__, "a null card number repeats the number of the card before", Program::Korvel,
       replaceLine(kKorvel, 5, "2 0 1.0 0.0 0.0 0.0\n,0 1.0 0.0 0.0 0.0"), {"6 out-of-order"},
       "node card 2 comes after node 2: repeated or out of order, a card error"},
      {__LINE__, "a later tessan problem keeps what its null fields left of the problem before", Program::Tessan,
       replaceLine(kTessan, 10, "    2 AGAIN\n,,,,,,\n/\n1 /\n2 /\n3 /\n4 /\n1 1 2 3 4 1\n1,,2/\n    0"), {}, nullptr},
      {__LINE__, "a repeated tessan node card keeps its null coordinates", Program::Tessan,
       replaceLine(kTessan, 5, "2 1.0 0.0\n2 /"), {"6 out-of-order"}, nullptr},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.sourceLine) + ": " + c.what);
    Findings f = checkDeckText(splitLines(c.deck), c.program);
    // The whole vector is compared, so an empty list demands a deck without warnings or errors.
    EXPECT_EQ(failing(f), c.failing) << listed(f);
    // Finds the first finding that is not a note, compares its message in full and stops. If there
    // is none, no message is compared here, but the comparison above has already failed for a case
    // that lists a finding.
    for (const Finding& x : f)
      if (c.message != nullptr && x.severity != Severity::Note) {
        EXPECT_EQ(x.message, c.message);
        break;
      }
  }
}

// Guards against false alarms: the faulty cases mean something only if the decks they start from
// pass unedited.
TEST(CheckDeck, CleanDecksAndBundledExamplesPass) {
  const struct { const char* name; Program program; std::string deck; } clean[] = {
      {"korvel", Program::Korvel, kKorvel}, {"tessan", Program::Tessan, kTessan},
      {"umbrik", Program::Umbrik, kUmbrik}, {"layer", Program::Umbrik, kLayer}};
  for (const auto& c : clean) {
    SCOPED_TRACE(c.name);
    Findings f = checkDeckText(splitLines(c.deck), c.program);
    EXPECT_EQ(countFailing(f), 0) << listed(f);
  }
  // The last field is the expected number of failing findings, so an example with a known finding
  // stays in the table and a second finding in it would still be noticed.
  const struct { const char* path; Program program; int failing; } examples[] = {
      {"korvel/cantilever.dat", Program::Korvel, 0}, {"korvel/plate.dat", Program::Korvel, 0},
      {"korvel/cylinder.dat", Program::Korvel, 0},   {"tessan/problems.dat", Program::Tessan, 0},
      {"tessan/sheet_pile.dat", Program::Tessan, 0},
      {"umbrik/bar.dat", Program::Umbrik, 0},         {"umbrik/flow.dat", Program::Umbrik, 0},
      {"umbrik/layer.dat", Program::Umbrik, 0},
      {"umbrik/slab.dat", Program::Umbrik, 1},  // its output time 0.3125 lies between two steps
  };
  for (const auto& e : examples) {
    SCOPED_TRACE(e.path);
    // Opened in binary so that line ends reach splitLines as they are stored in the file, on every
    // platform.
    std::ifstream in(std::string(FESUITE_EXAMPLES) + "/" + e.path, std::ios::binary);
    // An unopened file would otherwise be checked as an empty deck. A failure here ends the test,
    // and the examples after it are not tried.
    ASSERT_TRUE(in);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named text.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Findings f = checkDeckText(splitLines(text), e.program);
    EXPECT_EQ(countFailing(f), e.failing) << listed(f);
  }
}

}  // namespace
}  // namespace femtool
