// tests/companion/mesh/deck_text_test.cpp - the reals of a deck as the programs hold them, and
// the deck lines the writers name for a real that cannot be stored, against the written text.
#include <gtest/gtest.h>

#include <cmath>    // std::isfinite
#include <cstdint>  // std::uint32_t
#include <cstring>  // std::memcpy
#include <random>   // std::mt19937
#include <sstream>  // std::istringstream
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/mesh/card_text.h"
#include "companion/mesh/write_decks.h"
#include "recordio/read_number.h"

namespace {

using namespace femtool::mesh;

// The first word of every line of `text` (lines end in CR LF), line 1 at index 0.
std::vector<std::string> firstWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string word;
    fields >> word;
    words.push_back(word);
  }
  return words;
}

TEST(DeckTextTest, RealTextIsTheShortestTheProgramsReadBack) {
  // Typed values come out as typed, in the %g layout; 1000 + 2^-14 is one of the floats in
  // [1000, 1024) whose eight digits (1000.0001) read as the next float up, so it takes nine.
  const struct {
    float value;
    const char* text;
  } kCases[] = {{0.3f, "0.3"}, {2.0e6f, "2000000"}, {1.0e-5f, "1e-05"}, {-0.0f, "0"},
                {-12.5f, "-12.5"}, {1000.0f + 1.0f / 16384.0f, "1000.00006"}};
  for (const auto& c : kCases) EXPECT_EQ(realText(c.value), c.text) << c.text;

  std::mt19937 random(20);  // any finite float, through the record layer's own reader
  for (int k = 0; k < 20000; ++k) {
    const std::uint32_t bits = random();
    float value = 0.0f, back = 1.0f;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(recordio::readReal(realText(value), back), 0) << realText(value);
    ASSERT_EQ(back, value) << realText(value);
  }
}

TEST(DeckTextTest, RealsAreStoredAsReadFromEightDigits) {
  // sqrt(1/2) to eight digits is 0.70710678, which korvel reads as the float 0.707106769...:
  // that float is stored, and its shortest text is 0.70710677 (0.7071068 is another float).
  std::vector<std::string> errors;
  DeckReals reals{errors};
  const float stored = reals.real(0.70710678118654757, 9);
  EXPECT_EQ(realText(stored), "0.70710677");
  EXPECT_EQ(reals.real(3.4e38, 9), 3.4e38f);
  EXPECT_TRUE(reals.ok);
  // 3.40282347e38 is the largest float; to eight digits it is 3.4028235e+38, beyond it.
  EXPECT_EQ(reals.real(3.40282347e38, 12), 0.0f);
  reals.real(-6e38, 14);  // only the first refused real is named
  EXPECT_FALSE(reals.ok);
  EXPECT_EQ(errors, std::vector<std::string>{"line 12 of the deck would hold 3.4028235e+38, beyond "
                                             "the programs' 32-bit reals (at most 3.4e38 in size)"});
}

// Each line function names the line its card takes in the written deck: the line whose first
// word is the node, element or value's own number (or, for materials and times, a real).
TEST(DeckTextTest, LineFunctionsNameTheCardsOfTheWrittenDeck) {
  korvel::Deck k{};
  k.NUMNP = 4, k.NUMEL = 1, k.NUMMAT = 2, k.NUMSL = 2;
  k.E[2] = 7.0f, k.NODI[2] = 33;
  const std::vector<std::string> kw = firstWords(korvelText(k));
  EXPECT_EQ(kw[korvelMaterialLine(k, 2) - 1], "7");
  EXPECT_EQ(kw[korvelNodeLine(k, 3) - 1], "3");
  EXPECT_EQ(kw[korvelLoadLine(k, 2) - 1], "33");
  EXPECT_EQ(korvelLoadLine(k, 2), static_cast<int>(kw.size()));

  fieldsolve::FieldProblem p{};
  p.NPROB = 1, p.NUMNP = 12, p.NUMEL = 2, p.NUMMAT = 1, p.NBC = 7, p.PROP[1][1] = 5.0f;
  for (int i = 1; i <= 7; ++i) p.BCNODE[i] = i + 4;
  const std::vector<std::string> tw = firstWords(tessanText(p));
  EXPECT_EQ(tw[tessanMaterialLine(p, 1) - 1], "5");
  EXPECT_EQ(tw[tessanNodeLine(p, 12) - 1], "12");
  EXPECT_EQ(tw[tessanValueLine(p, 5) - 1], "5");   // pairs 1-5 on one card: nodes 5 to 9
  EXPECT_EQ(tw[tessanValueLine(p, 6) - 1], "10");  // pair 6 begins the next

  onedim::Deck u{};  // IAREA 3: 11 areas on two cards; a traction; type 4 with 9 output times
  u.NUMNP = 12, u.NUMMAT = 1, u.NUMTC = 1, u.NTYPE = 4, u.NTIME = 9, u.IAREA = 3;
  u.K[1] = 3.0f, u.AREA[9] = 9.0f, u.TRELEM[1] = 44, u.DT = 2.0f, u.TOUT[9] = 90.0f, u.VINIT[1] = 6.0f;
  const std::vector<std::string> uw = firstWords(umbrikText(u));
  EXPECT_EQ(uw[umbrikMaterialLine(u, 1) - 1], "3");
  EXPECT_EQ(uw[umbrikNodeLine(u, 12) - 1], "12");
  EXPECT_EQ(uw[umbrikAreaLine(u, 9) - 1], "9");
  EXPECT_EQ(uw[umbrikTractionLine(u, 1) - 1], "44");
  EXPECT_EQ(uw[umbrikTimeLine(u) - 1], "2");
  EXPECT_EQ(uw[umbrikOutputLine(u, 9) - 1], "90");
  EXPECT_EQ(uw[umbrikInitialLine(u) - 1], "6");
  EXPECT_EQ(umbrikInitialLine(u), static_cast<int>(uw.size()));
}

}  // namespace
