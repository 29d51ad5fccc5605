// tests/companion/korvel_run_test.cpp - femtool's in-process run of korvel, which is korvel's own
// observed run: where a run ends, with the program's status and its last message, and what a run
// that reaches its results keeps. The decks are korvel's golden decks, whose expected console and
// standard error (derived by tests/stress/golden/derive.py) hold the messages, and a sliver whose
// double area is 0 (tests/stress/family/family_test.cpp, SliverOfNoAreaInDoubleIsNotUsable). A
// message is the console's last two lines joined, or standard error when the run wrote there.
#include <gtest/gtest.h>

#include <stdlib.h>  // mkdtemp

#include <filesystem>  // std::filesystem::remove_all
#include <fstream>     // std::ofstream
#include <string>      // std::string
#include <vector>      // std::vector

#include "companion/model/run_deck.h"

namespace femtool {
namespace {

const std::string kGolden = FESUITE_SOURCE "/tests/stress/golden/";

// Four corners on y = 3x, each coordinate exact in 32 bits: the 32-bit area rounds to a positive
// value, the double one is 0, so the shadow divides by zero.
const char* kSliver =
    "SLIVER ON Y = 3X\n4 1 1 0 2 0\n1000.0 0.25 0.0 1.0\n"
    "1 3 579.396484375 1738.189453125 0.0 0.0\n2 3 320639.0 961917.0 0.0 0.0\n"
    "3 0 2603520.0 7810560.0 0.0 -1.0\n4 0 2440.232421875 7320.697265625 0.0 -1.0\n1 1 2 3 4 1\n";

TEST(KorvelRun, EndsWhereTheProgramEndsWithItsStatusAndMessage) {
  char folder[] = "/tmp/femtool-korvel-run-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string sliver = std::string(folder) + "/sliver.dat";
  std::ofstream(sliver) << kSliver;
  const struct { std::string deck; bool finished; const char* stage; int status; const char* message; } cases[] = {
      {kGolden + "one_element/input/one.dat", true, "", 0, ""},
      // not usable: the report is complete, and the results are femtool's to export
      {kGolden + "unusable_cantilever/input/beam.dat", true, "", 2, "the 32-bit results are not usable"},
      {sliver, false, "the double-precision solution", 2, "divided by zero or overflowed"},
      {kGolden + "singular_free/input/free.dat", false, "the band solution", 2,
       "SINGULAR SYSTEM: NO STIFFNESS LEFT AT NODE    5, R/X DIRECTION NO SUPPORT AGAINST RIGID MOTION"},
      {kGolden + "clockwise/input/cw.dat", false, "the assembly", 2,
       "NEGATIVE AREA FOR ELEMENT NUMBER          1 PROGRAM ENDING!"},
      {kGolden + "iband_36/input/wide.dat", false, "the band width check", 2,
       "PROGRAM ENDING, MAXIMUM BANDWIDTH EXCEEDED."},
      {kGolden + "node_out_of_range/input/far.dat", false, "the deck", 2, ""},
      {kGolden + "truncated_deck/input/cut.dat", false, "the deck", 1, "end of file encountered"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deck);
    std::vector<Model> models;
    std::string why;
    RunStop stop;
    EXPECT_EQ(runDeck(c.deck, Program::Korvel, models, why, &stop), c.finished) << why;
    EXPECT_EQ(stop.stage, c.stage);
    EXPECT_EQ(stop.status, c.status);
    EXPECT_NE(stop.message.find(c.message), std::string::npos) << stop.message;
    // the mesh once the deck is read; the results and the double results once they are printed
    const bool meshed = std::string(c.stage) != "the deck";
    ASSERT_EQ(models.size(), meshed ? 1u : 0u);
    if (!meshed) continue;
    const bool printed = c.finished || std::string(c.stage) == "the double-precision solution";
    ASSERT_EQ(models[0].results.size(), printed ? 1u : 0u);
    if (printed) {
      EXPECT_EQ(models[0].results[0].shadow.values.empty(), !c.finished);
    }
    EXPECT_EQ(models[0].system.n, c.finished ? 2 * static_cast<int>(models[0].nodes.size()) : 0);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace femtool
