// tests/recordio/read_formatted_test.cpp - format-directed reading with I and A: fields from
// consecutive columns of records given in memory (scanFormatted), then through a deck file.
#include "recordio/read_formatted.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deck_folder.h"
#include "recordio/units.h"

namespace recordio {
namespace {

// Records handed out one by one, as a unit would.
struct Lines {
  std::vector<std::string> records;
  size_t next = 0;
};

bool nextLine(void* context, std::string& record) {
  Lines& lines = *static_cast<Lines*>(context);
  if (lines.next == lines.records.size()) return false;
  record = lines.records[lines.next++];
  return true;
}

int scan(const char* format, Lines& lines, std::initializer_list<Target> targets) {
  FormatSpec spec;
  EXPECT_TRUE(parseFormat(format, spec).ok);
  return scanFormatted(spec, std::span<const Target>(targets.begin(), targets.size()), nextLine,
                       &lines);
}

TEST(ReadFormattedTest, TitleCards) {
  int32_t n = -1;
  std::string title(104, '?');
  Lines lines{{"    1SAMPLE PROBLEM", "    "}};
  ASSERT_EQ(scan("(I5,A104)", lines, {&n, std::span<char>(title)}), 0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(title, "SAMPLE PROBLEM" + std::string(90, ' '));
  ASSERT_EQ(scan("(I5,A104)", lines, {&n, std::span<char>(title)}), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(title, std::string(104, ' '));

  std::string name(14, '?');
  Lines empty{{""}};
  ASSERT_EQ(scan("(A14)", empty, {std::span<char>(name)}), 0);
  EXPECT_EQ(name, std::string(14, ' '));
}

TEST(ReadFormattedTest, TextFieldsAgainstTargetLength) {
  struct TextCase {
    int line;
    const char* format;
    const char* record;
    size_t length;
    const char* text;
  };
  const TextCase cases[] = {
      {__LINE__, "(A10)", "ABCDEFGHIJKL", 4, "GHIJ"},   // w >= L: the last L characters
      {__LINE__, "(A3)", "ABCDEF", 6, "ABC   "},       // w < L: blank filled
      {__LINE__, "(A)", "AB\tCD  EF", 6, "AB\tCD "},   // as they stand, blanks and tabs included
      {__LINE__, "(2X,A3)", "ABCDEF", 3, "CDE"},
      {__LINE__, "(T4,A2)", "ABCDEF", 2, "DE"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text(c.length, '?');
    Lines lines{{c.record}};
    ASSERT_EQ(scan(c.format, lines, {std::span<char>(text)}), 0);
    EXPECT_EQ(text, c.text);
  }
}

TEST(ReadFormattedTest, IntegerFields) {
  struct IntegerCase {
    int line;
    const char* format;
    const char* record;
    int error;
    int32_t first, second;
  };
  const IntegerCase cases[] = {
      {__LINE__, "(2I5)", "   12  -34", 0, 12, -34},
      {__LINE__, "(2I5)", " 1 2\t  3", 0, 12, 3},  // blanks and tabs inside the field ignored
      {__LINE__, "(2I5)", "    7", 0, 7, 0},       // a field past the record end reads 0
      {__LINE__, "(2I5)", "1,2", 0, 1, 2},         // a comma ends the field early
      {__LINE__, "(2I5)", ",,", 0, 0, 0},
      {__LINE__, "(2I5)", "   +52#101", 0, 5, 5},
      {__LINE__, "(2I5)", "  1.0", 6101, 0, 0},
      {__LINE__, "(2I5)", "    1    X", 6101, 1, 0},
      {__LINE__, "(2I12)", " 99999999999", 6100, 0, 0},
      {__LINE__, "(2I12)", " -2147483648  2147483647", 0, INT32_MIN, INT32_MAX},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.line);
    int32_t first = 0, second = 0;
    Lines lines{{c.record}};
    ASSERT_EQ(scan(c.format, lines, {&first, &second}), c.error);
    EXPECT_EQ(first, c.first);
    if (c.error == 0) {
      EXPECT_EQ(second, c.second);
    }
  }
}

TEST(ReadFormattedTest, RecordsOfAStatement) {
  int32_t a = 0, b = 0, c = 0;
  // The rest of a record is skipped: the next statement reads the next record.
  Lines lines{{"    1    2", "    3"}};
  ASSERT_EQ(scan("(I5)", lines, {&a}), 0);
  ASSERT_EQ(scan("(I5)", lines, {&b}), 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  // Targets left at the end of the format: the next record, from the reversion point.
  Lines three{{"    1", "    2", "    3"}};
  ASSERT_EQ(scan("(I5)", three, {&a, &b, &c}), 0);
  EXPECT_EQ(c, 3);
  Lines slash{{"    1", "    2"}};
  ASSERT_EQ(scan("(I5,/,I5)", slash, {&a, &b}), 0);
  EXPECT_EQ(b, 2);
  // The end of the input while a record is needed.
  Lines none;
  EXPECT_EQ(scan("(I5)", none, {&a}), 6501);
  Lines two{{"    1", "    2"}};
  EXPECT_EQ(scan("(I5)", two, {&a, &b, &c}), 6501);
}

TEST(ReadFormattedTest, FormatsTheReaderCannotTake) {
  int32_t n = 0;
  float x = 0.0f;
  std::string text(4, ' ');
  struct Case {
    const char* format;
    Target target;
    int error;
  };
  const Case cases[] = {
      {"(I5)", Target(&x), 6202},
      {"(A4)", Target(&n), 6202},
      {"(I5)", Target(std::span<char>(text)), 6202},
      {"(F10.2)", Target(&x), 6201},
      {"('X',I5)", Target(&n), 6201},
      {"(^I5)", Target(&n), 6201},
      {"(1X)", Target(&n), 6201},  // no descriptor for the target
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    Lines lines{{"    1", "    2"}};
    EXPECT_EQ(scan(c.format, lines, {c.target}), c.error);
  }
}

// A wide I field holds any number of leading zeros; fields, columns and items beyond the limits
// of a statement (65535 columns, 1000000 items) are the format error.
TEST(ReadFormattedTest, WideFieldsAndLimits) {
  int32_t n = -1;
  std::string text(4, '?');
  Lines zeros{{std::string(69, '0') + "1"}};
  EXPECT_EQ(scan("(I70)", zeros, {&n}), 0);
  EXPECT_EQ(n, 1);
  Lines big{{std::string(60, '0') + "2147483648"}};
  EXPECT_EQ(scan("(I70)", big, {&n}), 6100);
  struct Case {
    const char* format;
    Target target;
    int error;
  };
  const Case cases[] = {
      {"(T65535,A1)", Target(std::span<char>(text)), 0},
      {"(T65535,A2)", Target(std::span<char>(text)), 6201},
      {"(A2147483647)", Target(std::span<char>(text)), 6201},
      {"(T2147483647,I1)", Target(&n), 6201},
      {"(2147483647X,I1)", Target(&n), 6201},
      {"(99999(99999(99999(TL1))),I1)", Target(&n), 6201},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    Lines lines{{"    1"}};
    EXPECT_EQ(scan(c.format, lines, {c.target}), c.error);
  }
}

TEST(ReadFormattedTest, DeckFile) {
  DeckFolder folder;
  openUnit(8, folder.write("deck.dat", "    2TWO LINES\r\n  -15\r\nLAST"), "OLD");
  int32_t n = 0, m = 0;
  std::string title(10, '?'), last(6, '?');
  readFormatted(8, "(I5,A104)", {&n, std::span<char>(title)});
  readFormatted(8, "(I5)", {&m});
  readFormatted(8, "(A80)", {std::span<char>(last)});
  EXPECT_EQ(n, 2);
  EXPECT_EQ(title, "          ");  // A104 into 10 characters: the last 10 of the field
  EXPECT_EQ(m, -15);
  EXPECT_EQ(last, "      ");      // the last 6 of an 80-column field of "LAST" and blanks
  EXPECT_EXIT(readFormatted(8, "(I5)", {&n}), testing::ExitedWithCode(1),
              "run-time error F6501: READ\\(.*deck.dat\\)");
  closeUnit(8);
}

}  // namespace
}  // namespace recordio
