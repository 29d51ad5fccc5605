// tests/recordio/read_list_test.cpp - readList on decks written to a temporary folder: the
// separators, null values, the slash, repeat counts, the three kinds of target, the skipping of
// the rest of a record, getRecord's record ends, and every numbered READ error.
#include "recordio/read_list.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "deck_folder.h"
#include "recordio/units.h"

namespace recordio {
namespace {

constexpr int32_t kept = -99;  // what a target holds before the statement

class ReadListTest : public ::testing::Test {
 protected:
  void TearDown() override { closeUnit(5); }

  // openDeck - writes the deck and connects unit 5 to it.
  void openDeck(const std::string& bytes) {
    closeUnit(5);
    openUnit(5, folder_.write("deck" + std::to_string(++decks_), bytes), "OLD");
  }

  // readIntegers - one statement into n integer targets that start as kept; the given flags
  // must name exactly the targets that changed (no deck value here is kept itself).
  std::vector<int32_t> readIntegers(size_t n) {
    std::vector<int32_t> values(n, kept);
    std::vector<Target> targets;
    for (int32_t& v : values) targets.emplace_back(&v);
    std::unique_ptr<bool[]> given(new bool[n]);
    readList(5, std::span<const Target>(targets), std::span<bool>(given.get(), n));
    for (size_t k = 0; k < n; ++k) EXPECT_EQ(given[k], values[k] != kept) << "target " << k;
    return values;
  }

  DeckFolder folder_;
  int decks_ = 0;
};

struct IntegerDeckCase {
  int line;
  const char* deck;              // ends with the record "99" that the next statement reads
  std::vector<int32_t> values;   // of one statement with as many targets
};

TEST_F(ReadListTest, SeparatorsNullsSlashAndRepeats) {
  const IntegerDeckCase cases[] = {
      {__LINE__, "5 ,6\n99\n", {5, 6}},
      {__LINE__, "5,,6\n99\n", {5, kept, 6}},
      {__LINE__, "5 6/\n99\n", {5, 6, kept}},
      {__LINE__, "/ 5 6\n99\n", {kept, kept}},
      {__LINE__, ",5\n99\n", {kept, 5}},
      {__LINE__, " , 5\n99\n", {kept, 5}},
      {__LINE__, "\t5\t 6 \t\n99\n", {5, 6}},
      {__LINE__, "5,\n6\n99\n", {5, 6}},         // a comma at a record end is a separator
      {__LINE__, "5\n,6\n99\n", {5, 6}},         // so is a comma after a record end
      {__LINE__, "5,\n,6\n99\n", {5, kept, 6}},  // two commas across the end: a null
      {__LINE__, "3*7\n99\n", {7, 7, 7}},
      {__LINE__, "2*7 8\n99\n", {7, 7, 8}},
      {__LINE__, "2* 9\n99\n", {kept, kept, 9}},
      {__LINE__, "2*,9\n99\n", {kept, kept, 9}},
      {__LINE__, "1 3*2\n99\n", {1, 2, 2}},       // repeats left over when the targets end
      {__LINE__, "1 2 3 4 5\n99\n", {1, 2}},      // the rest of the record is skipped
      {__LINE__, "1\n2\n3\n4\n5\n6\n99\n", {1, 2, 3, 4, 5, 6}},
      {__LINE__, "1 2 3 4 5 6\n99\n", {1, 2, 3, 4, 5, 6}},
      {__LINE__, "1 2\n\n\n3\n  \n4 5\n\n6\n99\n", {1, 2, 3, 4, 5, 6}},
      {__LINE__, "1\r\n2\r\n99\r\n", {1, 2}},
      {__LINE__, "16#1F -2#11\n99\n", {31, -3}},
      {__LINE__, "12,/\n99\n", {12, kept}},
      {__LINE__, "-7\t+8/9\n99\n", {-7, 8, kept}},
      {__LINE__, "1,2 ,3\t,4\n99\n", {1, 2, 3, 4}},
      {__LINE__, "12*3\n99\n", {3, 3}},                // digits before '*' are a repeat count
      {__LINE__, "2* 1000000000 -0000000000012\n99\n", {kept, kept, 1000000000, -12}},
  };
  for (const IntegerDeckCase& c : cases) {
    SCOPED_TRACE(c.line);
    openDeck(c.deck);
    EXPECT_EQ(readIntegers(c.values.size()), c.values);
    EXPECT_EQ(readIntegers(1), std::vector<int32_t>{99});
  }
}

TEST_F(ReadListTest, StatementWithoutTargetsSkipsOneRecord) {
  openDeck("1 2 3\n4\n");
  readList(5, {});
  EXPECT_EQ(readIntegers(1), std::vector<int32_t>{4});
}

TEST_F(ReadListTest, RealTargets) {
  openDeck("3*0.0\n7 1.0D2 1.5-3 -.5E1\n2.5/\n-.25,1.5+3\t0.1\n");
  float r[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  readList(5, {&r[0], &r[1], &r[2]});
  EXPECT_EQ(r[0], 0.0f);
  EXPECT_EQ(r[2], 0.0f);
  readList(5, {&r[0], &r[1], &r[2], &r[3]});
  EXPECT_EQ(r[0], 7.0f);
  EXPECT_EQ(r[1], 100.0f);
  EXPECT_EQ(r[2], 0.0015f);
  EXPECT_EQ(r[3], -5.0f);
  readList(5, {&r[0], &r[1]});
  EXPECT_EQ(r[0], 2.5f);
  EXPECT_EQ(r[1], 100.0f);  // after the slash: kept
  readList(5, {&r[0], &r[1], &r[2]});
  EXPECT_EQ(r[0], -0.25f);
  EXPECT_EQ(r[1], 1500.0f);
  EXPECT_EQ(r[2], 0.1f);
}

struct TextCase {
  int line;
  const char* deck;
  size_t length;
  const char* text;
};

TEST_F(ReadListTest, TextTargets) {
  const TextCase cases[] = {
      {__LINE__, "my data\n", 8, "my      "},
      {__LINE__, "'my data'\n", 8, "my data "},
      {__LINE__, "\"my data\"\n", 8, "my data "},
      {__LINE__, "'it''s'\n", 6, "it's  "},
      {__LINE__, "\"say \"\"hi\"\"\"\n", 8, "say \"hi\""},
      {__LINE__, "'a,b/c d'\n", 7, "a,b/c d"},
      {__LINE__, "don't\n", 5, "don't"},
      {__LINE__, "abcdefghij\n", 4, "abcd"},       // cut to the target
      {__LINE__, "ab,cd\n", 4, "ab  "},            // unquoted text ends at a comma
      {__LINE__, "ab/cd\n", 4, "ab  "},            // and at a slash
      {__LINE__, "\n\n  name.dat  \n", 10, "name.dat  "},
      {__LINE__, "''\n", 3, "   "},
      {__LINE__, "'open\n", 6, "open  "},          // an unclosed quote ends with its record
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.line);
    openDeck(c.deck);
    std::string text(c.length, '#');
    readList(5, {std::span<char>(text.data(), text.size())});
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(ReadListTest, MixedTargetsAndRepeatedTexts) {
  openDeck("12 'x y' 3.5 2*ab\n");
  int32_t i = 0;
  float r = 0.0f;
  std::string t1(4, '#'), t2(3, '#'), t3(3, '#');
  readList(5, {&i, std::span<char>(t1.data(), 4), &r, std::span<char>(t2.data(), 3),
               std::span<char>(t3.data(), 3)});
  EXPECT_EQ(i, 12);
  EXPECT_EQ(t1, "x y ");
  EXPECT_EQ(r, 3.5f);
  EXPECT_EQ(t2, "ab ");
  EXPECT_EQ(t3, "ab ");
}

// Record ends: CR or LF ends a record, anything from a CR to its LF is dropped, a last line
// without LF is a record, an empty file has none.
TEST_F(ReadListTest, GetRecordLineEnds) {
  openDeck("one\r\ntwo\rjunk\nthree\n\nlast");
  std::vector<std::string> records;
  for (std::string record; getRecord(5, record);) records.push_back(record);
  EXPECT_EQ(records, (std::vector<std::string>{"one", "two", "three", "", "last"}));
  openDeck("");
  std::string record;
  EXPECT_FALSE(getRecord(5, record));
}

// Records that cross the end of an input block, and records longer than a block, read as the
// ones inside it: every value of the deck arrives once, in order, with either line end.
TEST_F(ReadListTest, RecordsAcrossInputBlocks) {
  for (const char* end : {"\n", "\r\n", "\rjunk 1 2\n"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    std::string deck;
    std::vector<int32_t> expected;
    for (int32_t k = 0; deck.size() < 200000; ++k) {
      if (k % 500 == 7) deck += std::string(70000 + k, ' ');  // longer than a block
      deck += std::to_string(k) + " " + std::to_string(-100 - k) + end;
      expected.push_back(k);
      expected.push_back(-100 - k);
    }
    deck += "42";  // a last record without its end
    expected.push_back(42);
    openDeck(deck);
    std::vector<int32_t> values;
    for (size_t n = 0; n + 1 < expected.size(); n += 2) {
      const std::vector<int32_t> pair = readIntegers(2);
      values.insert(values.end(), pair.begin(), pair.end());
    }
    values.push_back(readIntegers(1)[0]);
    EXPECT_EQ(values, expected);
  }
}

struct ErrorCase {
  int line;
  const char* deck;
  const char* targets;  // i, r or t per target
  int number;
};

// Every failure ends the run with the READ report naming the deck, and exit status 1.
TEST_F(ReadListTest, ErrorsEndTheRun) {
  const ErrorCase cases[] = {
      {__LINE__, "1 2\n", "iii", 6501},      // the deck ends before the targets are filled
      {__LINE__, "", "", 6501},              // a statement without targets needs a record too
      {__LINE__, "1.0\n", "i", 6101},
      {__LINE__, "2147483648\n", "i", 6100},
      {__LINE__, "1E309\n", "r", 6102},
      {__LINE__, "abc\n", "r", 6103},
      {__LINE__, "1E39\n", "r", 6104},
      {__LINE__, "0*5\n", "i", 6502},
      {__LINE__, "2*3*4\n", "iii", 6503},
      {__LINE__, "'5'\n", "i", 6504},
      {__LINE__, "\"5.0\"\n", "r", 6504},
      {__LINE__, "12x\n", "i", 6101},
      {__LINE__, "1.5\x01\n", "r", 6103},   // only blanks, tabs, commas and slashes end a value
      {__LINE__, "7 1.5\n", "ii", 6101},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string deck = folder_.write("bad" + std::to_string(c.line), c.deck);
    auto statement = [&] {
      openUnit(7, deck, "OLD");
      int32_t i = 0;
      float r = 0.0f;
      std::string t(4, ' ');
      std::vector<Target> targets;
      for (const char* k = c.targets; *k != '\0'; ++k) {
        if (*k == 'i') targets.emplace_back(&i);
        else if (*k == 'r') targets.emplace_back(&r);
        else targets.emplace_back(std::span<char>(t.data(), t.size()));
      }
      readList(7, std::span<const Target>(targets));
    };
    std::string report = "run-time error F" + std::to_string(c.number) + ": READ\\(" + deck + "\\)";
    EXPECT_EXIT(statement(), testing::ExitedWithCode(1), report);
  }
}

}  // namespace
}  // namespace recordio
