// tests/recordio/scan_list_test.cpp - where the items of a list-directed statement stood, and
// scanList on records held in memory: the error readList would end the run with, where it stood,
// and the items a statement drops at the end of its last record. Positions are counted by hand
// from the record texts (columns from 1; r*v stands at v; a null has length 0).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "deck_folder.h"
#include "recordio/read_list.h"
#include "recordio/units.h"

namespace recordio {

void PrintTo(const ValuePosition& p, std::ostream* out) {
  *out << "{" << p.record << ", " << p.column << ", " << p.length << "}";
}

namespace {

struct Records {
  std::vector<std::string> lines;
  size_t next = 0;
};

bool nextOf(void* source, std::string_view& record) {
  Records& r = *static_cast<Records*>(source);
  if (r.next == r.lines.size()) return false;
  record = r.lines[r.next++];
  return true;
}

// A statement of kinds ('i' integer, 'r' real, 't' text of 8) over records.
struct Statement {
  std::vector<int32_t> integers;
  std::vector<float> reals;
  std::vector<std::string> texts;
  std::vector<Target> targets;
  std::unique_ptr<bool[]> given;
  std::vector<ValuePosition> positions;

  explicit Statement(std::string_view kinds)
      : integers(kinds.size(), -99), reals(kinds.size(), -99.0f), texts(kinds.size(), std::string(8, '.')),
        given(new bool[kinds.size()]), positions(kinds.size()) {
    for (size_t k = 0; k < kinds.size(); ++k) {
      if (kinds[k] == 'i') targets.emplace_back(&integers[k]);
      else if (kinds[k] == 'r') targets.emplace_back(&reals[k]);
      else targets.emplace_back(std::span<char>(texts[k]));
    }
  }

  ListReport scan(Records records, int droppedMost = 0) {
    return scanList(nextOf, &records, targets, {given.get(), targets.size()}, positions, droppedMost);
  }
};

// Plain numbers (taken where they stand), r*v, r* nulls, a quoted text, a second record, a slash.
TEST(ScanListTest, PositionsOfEveryKindOfItem) {
  // columns of the first record: 12 in 1-2, 4.5 in 7-9, 2* in 11-12, the text in 14-20
  Statement s("irrriitii");
  ListReport r = s.scan({{"12 ,3*4.5 2* 'ab''c'", ",7/"}});
  const std::vector<ValuePosition> expected = {
      {1, 1, 2},                        // 12
      {1, 7, 3}, {1, 7, 3}, {1, 7, 3},  // 3*4.5: three copies of the 4.5 in columns 7-9
      {1, 11, 0}, {1, 11, 0},           // 2*: two nulls where the count stands
      {1, 14, 7},                       // 'ab''c' with its delimiters
      {2, 2, 1},                        // 7 (the comma after the text is its separator)
      {0, 0, 0},                        // after the slash: no item
  };
  EXPECT_EQ(s.positions, expected);
  EXPECT_EQ(s.integers[0], 12);
  EXPECT_EQ(s.reals[3], 4.5f);
  EXPECT_EQ(s.texts[6], "ab'c    ");
  EXPECT_EQ(s.integers[7], 7);
  EXPECT_EQ(s.integers[8], -99);
  EXPECT_TRUE(r.slash);
  EXPECT_EQ(r.records, 2);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.dropped, 0);
}

// readList on a unit reports the same positions, by the same scanner.
TEST(ScanListTest, ReadListOnAUnitReportsPositions) {
  DeckFolder folder;
  openUnit(5, folder.write("deck", "\n  5, 2*\n-3e1 x\n"), "OLD");
  int32_t a = 0, b = 0, c = 0;
  float d = 0.0f;
  ValuePosition at[4];
  readList(5, {&a, &b, &c, &d}, {}, at);
  closeUnit(5);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(d, -30.0f);
  const std::vector<ValuePosition> expected = {{2, 3, 1}, {2, 6, 0}, {2, 6, 0}, {3, 1, 4}};
  EXPECT_EQ(std::vector<ValuePosition>(at, at + 4), expected);
}

struct ErrorCase {
  int line;
  std::vector<std::string> records;
  const char* kinds;
  int error;
  ValuePosition at;
};

// The error that readList ends the run with (tests/recordio/read_list_test.cpp), its item, and
// the first error in reading order wins.
TEST(ScanListTest, ErrorsComeBackWithTheirItem) {
  const ErrorCase cases[] = {
      {__LINE__, {"1 2"}, "iii", 6501, {1, 0, 0}},
      {__LINE__, {}, "", 6501, {0, 0, 0}},
      {__LINE__, {"5", " 1.0"}, "ii", 6101, {2, 2, 3}},
      {__LINE__, {"0*5"}, "i", 6502, {1, 1, 3}},
      {__LINE__, {"1 2*3*4"}, "iii", 6503, {1, 3, 5}},
      {__LINE__, {"1 2*0*4"}, "iii", 6502, {1, 3, 5}},
      {__LINE__, {"  '5'"}, "i", 6504, {1, 3, 3}},
      {__LINE__, {"1E39"}, "r", 6104, {1, 1, 4}},
      {__LINE__, {"7 abc 0*1"}, "iii", 6101, {1, 3, 3}},  // abc is met before the zero count
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.line);
    Statement s(c.kinds);
    ListReport r = s.scan({c.records}, 100);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.errorAt, c.at);
    EXPECT_EQ(r.dropped, 0);
  }
}

struct DroppedCase {
  int line;
  std::vector<std::string> records;
  size_t targets;  // integers
  int most;
  int dropped;
  ValuePosition first;
};

// What a statement leaves unread on its last record: counted as items (r*v as r), up to a slash,
// the errors there ignored, since readList never reads them.
TEST(ScanListTest, DroppedItemsOfTheLastRecord) {
  const DroppedCase cases[] = {
      {__LINE__, {"1 2 3 4"}, 2, 100, 2, {1, 5, 1}},
      {__LINE__, {"1 3*2 x"}, 2, 100, 3, {1, 5, 1}},   // two copies left of 3*2, then x
      {__LINE__, {"1 2 / 3"}, 1, 100, 1, {1, 3, 1}},   // the slash ends what is dropped
      {__LINE__, {"1 0*5 2*"}, 1, 100, 3, {1, 5, 1}},  // a zero count is no error here
      {__LINE__, {"1,,,"}, 2, 100, 1, {1, 4, 0}},      // the third comma is one more null
      {__LINE__, {"1,2,"}, 2, 100, 0, {0, 0, 0}},      // a comma after a value separates
      {__LINE__, {"1 2", "3 4"}, 3, 100, 1, {2, 3, 1}},
      {__LINE__, {"9*1"}, 1, 5, 5, {1, 3, 1}},         // counted up to most
      {__LINE__, {"a 'b' c"}, 0, 100, 3, {1, 1, 1}},   // a statement without targets
      {__LINE__, {"1 2 3"}, 3, 100, 0, {0, 0, 0}},
  };
  for (const DroppedCase& c : cases) {
    SCOPED_TRACE(c.line);
    Statement s(std::string(c.targets, 'i'));
    ListReport r = s.scan({c.records}, c.most);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.dropped, c.dropped);
    EXPECT_EQ(r.firstDropped, c.first);
  }
}

}  // namespace
}  // namespace recordio
