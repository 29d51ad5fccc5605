// tests/companion/robust_test.cpp - check, plot and export on the decks that broke them, and
// check's verdict against the programs' own: every golden deck that its program refuses (status
// 2) is a finding of check. The fault decks are in tests/companion/decks/<program>/ or are
// golden decks of the programs as they stand; under the sanitizer build each case also shows
// that nothing is read outside a table.
#include <gtest/gtest.h>

#include <filesystem>  // std::filesystem::directory_iterator
#include <fstream>     // std::ifstream
#include <iterator>    // std::istreambuf_iterator
#include <sstream>     // std::ostringstream
#include <string>      // std::string
#include <vector>      // std::vector

#include "companion/check/check.h"
#include "companion/deck/deck_file.h"
#include "companion/deck/load_models.h"

namespace femtool {
namespace {

const std::string kRoot = FESUITE_SOURCE;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string listed(const Findings& f) {
  std::string out;
  for (const Finding& x : f) out += "  " + std::to_string(x.line) + " " + x.rule + ": " + x.message + "\n";
  return out;
}

const Finding* failing(const Findings& f, const std::string& rule, int line) {
  for (const Finding& x : f)
    if (x.rule == rule && x.line == line && x.severity != Severity::Note) return &x;
  return nullptr;
}

// Each deck gives the finding (rule, line) whose message holds the text; before the mends the
// first three read outside a table, R5 printed a ratio of -2147483648, and the rest were clean.
TEST(CheckRobust, FaultDecksGiveTheirFindings) {
  const struct { const char* fault; const char* path; Program program; const char* rule; int line;
                 const char* text; } cases[] = {
      {"R1", "tests/onedim/golden/first_element_not_one/input/deck.dat", Program::Umbrik, "first-card", 6,
       "first element card is 2"},
      {"R2", "tests/stress/golden/corner_overflow/input/wrap.dat", Program::Korvel, "corner-node", 8,
       "element 2 names node 2147483647"},
      {"R3", "tests/companion/decks/tessan/bc_node5.dat", Program::Tessan, "bc-node", 9, "node 5"},
      {"R3", "tests/companion/decks/tessan/bc_node2000000000.dat", Program::Tessan, "bc-node", 9,
       "node 2000000000"},
      {"R5", "tests/companion/decks/korvel/thin.dat", Program::Korvel, "aspect-ratio", 8, "ratio of 1e+10 "},
      {"R6", "tests/onedim/golden/negative_capacity/input/deck.dat", Program::Umbrik, "material-value", 4,
       "C_MV is negative"},
      {"R6", "tests/onedim/golden/too_many_steps/input/deck.dat", Program::Umbrik, "time-steps", 10,
       "1e+12 time steps"},
      {"R6", "tests/stress/golden/load_no_common_element/input/edge.dat", Program::Korvel, "load-edge", 12,
       "joins nodes 1 and 6"},
      {"R6", "tests/companion/decks/korvel/surface_load_node_5.dat", Program::Korvel, "load-node", 9,
       "names node 5"},
      {"R14", "tests/companion/decks/korvel/value_with_star.dat", Program::Korvel, "bad-value", 6,
       "'1.03*' of node card 3 is not a real number; the run stops with error F6103"},
      {"NUMEL", "tests/companion/decks/korvel/numel_above_cards.dat", Program::Korvel, "count-mismatch", 66,
       "NUMEL = 21 does not match the element cards: they end at element 20, and line 66"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + " " + c.path);
    Findings f = checkDeckText(splitLines(readFile(kRoot + "/" + c.path)), c.program);
    const Finding* x = failing(f, c.rule, c.line);
    ASSERT_NE(x, nullptr) << listed(f);
    EXPECT_NE(x->message.find(c.text), std::string::npos) << x->message;
  }
}

// R7: a line ending in CR CR LF is read as the record layer reads it (a CR ends the record), so
// the deck is korvel's by its shape and as clean as its LF twin.
TEST(CheckRobust, CarriageReturnsEndTheRecord) {
  std::string text = readFile(kRoot + "/tests/companion/decks/korvel/crcr.dat");
  DeckText deck = splitLines(text);
  Program program = Program::Tessan;
  std::ostringstream err;
  ASSERT_TRUE(resolveProgram("", deck, program, err)) << err.str();
  EXPECT_EQ(program, Program::Korvel);
  Findings f = checkDeckText(deck, Program::Korvel);
  EXPECT_EQ(countFailing(f), 0) << listed(f);
  EXPECT_EQ(splitLines("A\r\r\nB\rC\nD").lines, (std::vector<std::string>{"A", "B", "D"}));
}

// Repeat counts make values from a few bytes: 2400 counts of 99999 on one card are read as the
// card's six values and a bounded number left over, not as 240 million values.
TEST(CheckRobust, RepeatCountsAreBounded) {
  std::string card = "6 2 1 0 1 0";
  for (int k = 0; k < 2400; ++k) card += " 99999*1";
  Findings f = checkDeckText(splitLines("T\n" + card + "\n"), Program::Korvel);
  const Finding* x = failing(f, "leftover-values", 2);
  ASSERT_NE(x, nullptr) << listed(f);
  EXPECT_EQ(x->message.rfind("100000 values left over", 0), 0u) << x->message;
}

// R1, R2, R4: plot (the mesh, results not required) and export (results) load the models of
// these decks through the program's run in process, and fall back on the deck text.
TEST(CheckRobust, PlotAndExportLoadFaultDecks) {
  const char* decks[] = {"tests/onedim/golden/first_element_not_one/input/deck.dat",
                         "tests/stress/golden/corner_overflow/input/wrap.dat",
                         "tests/companion/decks/tessan/bc_node400.dat",
                         "tests/companion/decks/tessan/bc_node_minus1.dat"};
  for (const char* path : decks) {
    SCOPED_TRACE(path);
    std::vector<Model> models;
    std::ostringstream err;
    int status = 0;
    if (loadModels(kRoot + "/" + path, "", Needed::Mesh, models, err, status)) EXPECT_FALSE(models.empty());
    else EXPECT_NE(err.str().find("lists the mistakes"), std::string::npos) << err.str();
    err.str("");
    EXPECT_FALSE(loadModels(kRoot + "/" + path, "", Needed::Results, models, err, status))
        << "refused: no results to export";
    EXPECT_EQ(status, 2);  // a fault of the deck
    EXPECT_NE(err.str().find("lists the mistakes"), std::string::npos) << err.str();
  }
}

// A deck whose element names a node beyond NUMNP (umbrik runs it: its tables are larger than the
// deck) gives plot and export no model to read outside: status 2, the element and the node named,
// nothing drawn or written. The fuzz target of export found it.
TEST(CheckRobust, ElementCornerBeyondTheNodesIsRefusedByPlotAndExport) {
  for (bool results : {false, true}) {
    SCOPED_TRACE(results);
    std::vector<Model> models;
    std::ostringstream err;
    int status = 0;
    const std::string deck = kRoot + "/tests/companion/decks/umbrik/corner_beyond_numnp.dat";
    const Needed needed = results ? Needed::Results : Needed::Mesh;
    EXPECT_FALSE(loadModels(deck, "", needed, models, err, status));
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.str(), "femtool: " + deck + ": element 1 names node 6, which is none of the deck's 2 nodes: "
                         "nothing drawn or written (femtool check " + deck + " lists the mistakes)\n");
  }
}

// Every golden deck that its program refuses (expected status 2) has a warning or an error of
// check's own rules, without the run of the program. A deck whose run ends with status 2 because
// its 32-bit results are not usable (the measure against the double solve, which check does not
// make) is no refusal of the deck.
TEST(CheckRobust, EveryRefusalOfAProgramIsAFinding) {
  const struct { const char* folder; Program program; } programs[] = {
      {"stress", Program::Korvel}, {"fieldsolve", Program::Tessan}, {"onedim", Program::Umbrik}};
  int refused = 0;
  for (const auto& p : programs) {
    for (const auto& golden : std::filesystem::directory_iterator(kRoot + "/tests/" + p.folder + "/golden")) {
      if (readFile(golden.path() / "expected/status").rfind("2", 0) != 0) continue;
      if (readFile(golden.path() / "expected/stderr").find("the 32-bit results are not usable") !=
          std::string::npos)
        continue;
      for (const auto& deck : std::filesystem::directory_iterator(golden.path() / "input")) {
        SCOPED_TRACE(deck.path().string());
        Findings f = checkDeckText(splitLines(readFile(deck.path())), p.program);
        EXPECT_GT(countFailing(f), 0) << listed(f);
        ++refused;
      }
    }
  }
  EXPECT_GT(refused, 0) << "no golden deck with status 2 was found";
}

// The last rule runs a deck that passes the others through its program: two elements joined at
// one corner form one part, held against rigid motion as a whole, but the second turns about
// the shared node and the band solution finds no stiffness left.
TEST(CheckRobust, TheProgramRunFindsWhatTheRulesCannot) {
  std::string path = kRoot + "/tests/companion/decks/korvel/singular_hinge.dat";
  Findings f = checkDeckAndRun(splitLines(readFile(path)), path, Program::Korvel);
  const Finding* x = failing(f, "program-stops", 0);
  ASSERT_NE(x, nullptr) << listed(f);
  EXPECT_NE(x->message.find("the korvel run stopped at the band solution with exit status 2: "),
            std::string::npos) << x->message;
  EXPECT_EQ(countFailing(f), 1) << listed(f);
}

// The messages: counts in the singular, the notes left out by quiet, the generated cards as
// ranges, the aspect ratio as its value.
TEST(CheckMessages, CountsNotesRangesAndRatios) {
  Findings one;
  addFinding(one, 2, Severity::Error, "limit", "NUMNP = 0 is outside 1 to 220", "");
  addFinding(one, 3, Severity::Note, "band-width", "IBAND = 8", "");
  const struct { Findings findings; bool quiet; const char* text; } counts[] = {
      {one, false, "d.dat:2: error: NUMNP = 0 is outside 1 to 220 [limit]\nd.dat:3: note: IBAND = 8 [band-width]\n"
                   "d.dat: 1 finding, 1 note\n"},
      {one, true, "d.dat:2: error: NUMNP = 0 is outside 1 to 220 [limit]\nd.dat: 1 finding\n"},
      {{one[1], one[1]}, false, "d.dat:3: note: IBAND = 8 [band-width]\nd.dat:3: note: IBAND = 8 [band-width]\n"
                                "d.dat: 0 findings, 2 notes\n"},
  };
  for (const auto& c : counts) {
    std::ostringstream out;
    writeFindingsText(c.findings, "d.dat", out, c.quiet);
    EXPECT_EQ(out.str(), c.text);
  }
  // Node cards 1, 3 and 6 of six nodes: nodes 2, 4 and 5 are generated, one note for them.
  const char* gaps =
      "GAPS\n6 2 1 0 1 0\n1000.0 0.3 0.0 1.0\n1 3 0.0 0.0 0.0 0.0\n3 0 2.0 0.0 0.0 0.0\n"
      "6 0 2.0 1.0 0.0 0.0\n1 1 2 5 6 1\n2 2 3 4 5 1\n";
  Findings f = checkDeckText(splitLines(gaps), Program::Korvel);
  int generated = 0;
  for (const Finding& x : f) generated += x.rule == "generated" && x.message.rfind("node", 0) == 0;
  EXPECT_EQ(generated, 1) << listed(f);
  EXPECT_NE(listed(f).find("5 generated: nodes 2 and 4-5 will be generated"), std::string::npos) << listed(f);
  // A 5.27 by 1 rectangle: longest over shortest side is 5.27.
  const char* slender =
      "    1 SLENDER\n4 1 1 4 2 0\n1.0 1.0 1.0\n1 0.0 0.0\n2 5.27 0.0\n3 5.27 1.0\n4 0.0 1.0\n"
      "1 1 2 3 4 1\n1 0.0 2 1.0\n    0\n";
  f = checkDeckText(splitLines(slender), Program::Tessan);
  const Finding* x = failing(f, "aspect-ratio", 8);
  ASSERT_NE(x, nullptr) << listed(f);
  EXPECT_NE(x->message.find("an aspect ratio of 5.27 (longest"), std::string::npos) << x->message;
}

}  // namespace
}  // namespace femtool
