// tests/companion/recognise_test.cpp - the deck-shape recogniser on the bundled examples and on
// the shapes it must refuse.
#include <gtest/gtest.h>

#include <fstream>   // std::ifstream
#include <iterator>  // std::istreambuf_iterator

#include "companion/deck/recognise.h"

namespace femtool {
namespace {

// Feeds decks to recogniseDeck as split lines and checks both its answers: the bundled decks must
// return true and name their program, the malformed texts must return false. Bundled decks are
// read in binary, so line ends reach splitLines untranslated; a file that cannot be opened gives
// empty text, not an error.
DeckText example(const char* path) {
  std::ifstream in(std::string(FESUITE_EXAMPLES) + "/" + path, std::ios::binary);
  return splitLines(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

TEST(RecogniseDeck, TellsEachBundledExample) {
  const struct { const char* path; Program program; } cases[] = {
      {"korvel/cantilever.dat", Program::Korvel}, {"korvel/cylinder.dat", Program::Korvel},
      {"korvel/plate.dat", Program::Korvel},      {"tessan/problems.dat", Program::Tessan},
      {"umbrik/bar.dat", Program::Umbrik},         {"umbrik/layer.dat", Program::Umbrik}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Program p = Program::Korvel;
    // A refused deck ends the whole test here, while a wrong program below still lets the later
    // decks run.
    ASSERT_TRUE(recogniseDeck(example(c.path), p));
    EXPECT_EQ(p, c.program);
  }
}

TEST(RecogniseDeck, RefusesWhatNoProgramReads) {
  // From no line at all to a title with three numbers, then six fields that are letters.
  for (const char* text : {"", "TITLE ONLY\n", "TITLE\n1 2 3\n", "TITLE\nA B C D E F\n"}) {
    SCOPED_TRACE(text);
    // Left unset because only the return value is checked.
    Program p;
    EXPECT_FALSE(recogniseDeck(splitLines(text), p));
  }
}

}  // namespace
}  // namespace femtool
