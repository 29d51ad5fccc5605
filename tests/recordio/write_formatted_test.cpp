// tests/recordio/write_formatted_test.cpp - write statements: the records a format text and its
// values give (formatRecords, no unit), then the records on a disk file and the run-time errors.
#include "recordio/write_formatted.h"

#include <gtest/gtest.h>

#include <cstdlib>  // std::exit
#include <limits>   // std::numeric_limits
#include <string>
#include <vector>

#include "deck_folder.h"
#include "recordio/run_end.h"
#include "recordio/units.h"

namespace recordio {
namespace {

using Records = std::vector<std::string>;

// records - the records of one statement; fails the test when the statement fails.
Records records(const char* format, const std::vector<Value>& values,
                const std::vector<int>& counts = {}) {
  FormatSpec spec;
  const FormatStatus parsed = parseFormat(format, spec);
  EXPECT_TRUE(parsed.ok) << parsed.message;
  RecordList list;
  const WriteStatus status = formatRecords(spec, values, counts, list);
  EXPECT_EQ(status.error, 0) << status.message;
  Records out;
  for (size_t i = 0; i < list.size(); ++i) out.emplace_back(list[i]);
  return out;
}

TEST(WriteFormattedTest, RecordEnds) {
  // Two empty records, the text record and one empty one.
  EXPECT_EQ(records("(/,/,10X,'INPUT QUANTITIES',/)", {}),
            (Records{"", "", "          INPUT QUANTITIES", ""}));
  // Column 1 is data on a disk file: '1' and a blank, then two empty records.
  EXPECT_EQ(records("('1',' OUTPUT TABLE 3.. LINE FLOW RESULTS',/,/)", {}),
            (Records{"1 OUTPUT TABLE 3.. LINE FLOW RESULTS", "", ""}));
  EXPECT_EQ(records("(' X',/)", {}), (Records{" X", ""}));
  EXPECT_EQ(records("(I5)", {}), (Records{""}));  // no value: one empty record
  EXPECT_EQ(records("(2/' A')", {}), (Records{"", "", " A"}));
}

TEST(WriteFormattedTest, PendingBlanksAndColumns) {
  // X, TR and T blanks are written only before a further character.
  EXPECT_EQ(records("(I3,5X)", {1}), (Records{"  1"}));
  EXPECT_EQ(records("(I3,T20,:,'X')", {1}), (Records{"  1"}));
  EXPECT_EQ(records("(I3,5X,'')", {1}), (Records{"  1"}));
  EXPECT_EQ(records("(I3,TR2,X,'X')", {1}), (Records{"  1   X"}));
  EXPECT_EQ(records("(T5,'X',T3,'Y')", {}), (Records{"  Y X"}));  // T back: later characters overwrite
  EXPECT_EQ(records("('ABCDE',TL3,'X',TL9,'Z')", {}), (Records{"ZBXDE"}));
  // Blanks that are characters of a text value or a literal are written.
  EXPECT_EQ(records("(A,3X)", {"AB  "}), (Records{"AB  "}));
  EXPECT_EQ(records("('AB  ')", {}), (Records{"AB  "}));
}

TEST(WriteFormattedTest, MaterialTableColumns) {
  const char* format =
      "(' ',' INPUT TABLE 2.. MATERIAL PROPERTIES',/,/,2X,'MATERIAL NO.',5X,'G',14X,'THETA',"
      "10X,'LENGTH',/,/,(T10,I2,T15,E13.6,T30,E13.6,T45,E13.6))";
  const Records got = records(format, {1, 1.0f, -0.5f, 2.0f, 12, 0.0f, 3.0f, 100.0f});
  const Records want = {
      "  INPUT TABLE 2.. MATERIAL PROPERTIES",
      "",
      "  MATERIAL NO.     G              THETA          LENGTH",
      "",
      // columns 10-11, 15-27, 30-42, 45-57
      "          1     .100000E+01   -.500000E+00    .200000E+01",
      "         12     .000000E+00    .300000E+01    .100000E+03",
  };
  EXPECT_EQ(got, want);
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[5].substr(9, 2), "12");             // columns 10-11
  EXPECT_EQ(got[5].substr(14, 13), "  .000000E+00");  // columns 15-27
  EXPECT_EQ(got[5].size(), 57u);
}

TEST(WriteFormattedTest, ReversionToLastOutermostGroup) {
  const char* format =
      "(/,' OUTPUT TABLE 1.. NODAL DISPLACEMENTS',/,/,13X,'NODE',9X,'U=R/X-DISP.',9X,"
      "'V=R/Y-DISP.',/,(5X,I12,2E20.8))";
  EXPECT_EQ(records(format, {1, 1.0f, -0.5f, 2, 0.0f, 0.25f}),
            (Records{"",
                     " OUTPUT TABLE 1.. NODAL DISPLACEMENTS",
                     "",
                     "             NODE         U=R/X-DISP.         V=R/Y-DISP.",
                     "                1       .10000000E+01      -.50000000E+00",
                     "                2       .00000000E+00       .25000000E+00"}));
  // The group is taken again with its repeat count.
  EXPECT_EQ(records("(I2,2(I3,I4))", {1, 2, 3, 4, 5, 6, 7, 8, 9}),
            (Records{" 1  2   3  4   5", "  6   7  8   9"}));
  // Without a group the whole format is taken again.
  EXPECT_EQ(records("(I3,I3)", {1, 2, 3, 4, 5}), (Records{"  1  2", "  3  4", "  5"}));
  // A caret count repeats the group on every record.
  EXPECT_EQ(records("(^(2X,E10.4))", {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}, {3}),
            (Records{"   .1000E+01   .2000E+01   .3000E+01", "   .4000E+01   .5000E+01"}));
}

TEST(WriteFormattedTest, StatementEndsWhereNoValueIsLeft) {
  // The statement ends at the first I3 without a value; its 2X is never written.
  EXPECT_EQ(records("(3X,I5,24(2X,I3))", {1, 2, 3}), (Records{"       1    2    3"}));
  EXPECT_EQ(records("(I3,' UNITS')", {1}), (Records{"  1 UNITS"}));
  EXPECT_EQ(records("(I3,:,' UNITS')", {1}), (Records{"  1"}));
  EXPECT_EQ(records("(I3,:,' UNITS',I3)", {1, 2}), (Records{"  1 UNITS  2"}));
}

TEST(WriteFormattedTest, ScaleFactorLastsForTheStatement) {
  // 1P still applies to the seventh value on the third record.
  EXPECT_EQ(records("(1P,6E12.4,/,2X,'ANGLE',/,E12.4)", {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f}),
            (Records{"  1.0000E+00  2.0000E+00  3.0000E+00  4.0000E+00  5.0000E+00  6.0000E+00",
                     "  ANGLE", "  7.0000E+00"}));
  // Not reset by reversion, reset at the next statement; a later P replaces it.
  EXPECT_EQ(records("(1P,E12.4,(E12.4))", {1.0f, 2.0f, 3.0f}),
            (Records{"  1.0000E+00  2.0000E+00", "  3.0000E+00"}));
  EXPECT_EQ(records("(E12.4)", {1.0f}), (Records{"   .1000E+01"}));
  EXPECT_EQ(records("(1PE12.4,-1PE12.4,0PF6.2)", {1.0f, 1.0f, 1.0f}),
            (Records{"  1.0000E+00   .0100E+02  1.00"}));
}

TEST(WriteFormattedTest, Failures) {
  struct FailureCase {
    int line;
    const char* format;
    std::vector<Value> values;
    std::vector<int> counts;
    int error;
    const char* message;
  };
  const FailureCase cases[] = {
      {__LINE__, "(I5)", {1.0f}, {}, 6202, "a real value meets the descriptor I"},
      {__LINE__, "(E12.4)", {1}, {}, 6202, "an integer value meets the descriptor E"},
      {__LINE__, "(F10.2)", {"A"}, {}, 6202, "a text value meets the descriptor F"},
      {__LINE__, "(A)", {1}, {}, 6202, "an integer value meets the descriptor A"},
      {__LINE__, "(^I3)", {1}, {}, 6201, "the format takes 1 run-time counts"},
      {__LINE__, "(^I3)", {1}, {0}, 6201, "count 0 below 1"},
      {__LINE__, "(I^)", {1}, {-2}, 6201, "count -2 below 1"},
      {__LINE__, "(' X')", {1}, {}, 6201, "no data descriptor for the values left"},
      {__LINE__, "(I3,(' X'))", {1, 2}, {}, 6201, "no data descriptor for the values left"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.line);
    FormatSpec spec;
    ASSERT_TRUE(parseFormat(c.format, spec).ok);
    RecordList list;
    const WriteStatus status = formatRecords(spec, c.values, c.counts, list);
    EXPECT_EQ(status.error, c.error);
    EXPECT_EQ(status.message, c.message);
  }
}

// Counts the editors or the limits of a statement cannot take: asterisks where the editing rules
// give them, the format error beyond the record length (65535), the items a statement may perform
// (1000000) or the characters of its records (1048576); records finished before stay.
TEST(WriteFormattedTest, HugeCounts) {
  struct Case {
    const char* format;
    std::vector<Value> values;
    std::vector<int> counts;
    int error;
    size_t records;     // records finished, the failed statement's included
    size_t lastLength;  // characters of the last of them
  };
  const Case cases[] = {
      {"(I5.2147483647)", {1}, {}, 0, 1, 5},                // *****
      {"(E12.^)", {1.0f}, {2147483647}, 0, 1, 12},          // twelve asterisks
      {"(2147483647P,F12.4)", {1.5f}, {}, 0, 1, 12},
      {"(T65535,'X')", {}, {}, 0, 1, 65535},                // X in the last column
      {"(T65535,'XY')", {}, {}, 6201, 0, 0},
      {"(T2147483647,I1)", {1}, {}, 6201, 0, 0},
      {"(A2147483647)", {"A"}, {}, 6201, 0, 0},
      {"(65535X,'X')", {}, {}, 6201, 0, 0},
      {"(^X)", {}, {2147483647}, 6201, 0, 0},
      {"(999999/)", {}, {}, 0, 1000000, 0},
      {"(1000001/)", {}, {}, 6201, 1000000, 0},             // the millionth item is the last
      {"(999999999/)", {}, {}, 6201, 1000000, 0},
      {"(99999(99999(99999X)))", {}, {}, 6201, 0, 0},       // one column per X: length first
      {"(99999(99999(99999(TL1))))", {}, {}, 6201, 0, 0},   // no column: the item count
      {"(20(T65535,'X',/))", {}, {}, 6201, 16, 65535},      // 16 x 65535 <= 1048576 < 17 x 65535
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    FormatSpec spec;
    ASSERT_TRUE(parseFormat(c.format, spec).ok);
    RecordList list;
    const WriteStatus status = formatRecords(spec, c.values, c.counts, list);
    EXPECT_EQ(status.error, c.error) << status.message;
    ASSERT_EQ(list.size(), c.records);
    if (c.records > 0) {
      EXPECT_EQ(list[c.records - 1].size(), c.lastLength);
    }
  }
}

TEST(WriteFormattedTest, DiskRecordsEndInCarriageReturnLineFeed) {
  DeckFolder folder;
  openUnit(7, folder.file("report.out"), "REPLACE");
  writeFormatted(7, "('1',' TITLE',/,/)");
  writeFormatted(7, "(5X,I12,2E20.8)", {3, 1.0f, -0.5f});
  writeFormatted(7, "(^(2X,E10.4))", {1.0f, 2.0f}, {2});
  closeUnit(7);
  EXPECT_EQ(folder.read("report.out"),
            "1 TITLE\r\n\r\n\r\n"
            "                3       .10000000E+01      -.50000000E+00\r\n"
            "   .1000E+01   .2000E+01\r\n");
}

// On a disk file whose output has begun a statement is built in place, with its runs of fields
// edited in one loop; what it writes is what formatRecords gives. The cases are the ones where a
// run could go wrong: blanks owed by an X when the values run out inside a group (they are not
// written), a run after TL that overwrites characters already written, runs of every width of
// a field and its blanks, values the run cannot take, and a value of the wrong kind.
TEST(WriteFormattedTest, DiskStatementsAsTheRecordsOfTheFormat) {
  struct Case {
    const char* format;
    std::vector<Value> values;
  };
  const std::vector<Value> sixteen = {1.5f, -2.25e-7f, 3.0e12f, 0.0f, -1.0f, 9.99995f, 1.0e-12f,
                                      6.5f, 7.0f, -8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f};
  const Case cases[] = {
      {"(3(2X,(E10.5)E10.5))", sixteen},
      {"(8(2X, E10.4))", sixteen},
      {"(8(1X,E6.1))", sixteen},
      {"(4(8X,E16.7))", sixteen},
      {"(2I9,4E15.4)", {3, 4, 1.5f, -2.0f}},
      {"('ABCDEFGHIJKLMNOPQRSTUVWXYZ',TL20,3(2X,E10.4))", {1.0f, 2.0f, 3.0f}},
      {"(5(2X,E10.4))", {1.0f, 1.0e-30f, 1.0e30f, -0.0f}},
      {"(I5,3(2X,E10.4))", {7, 1.0f, 2.0f}},
      // rows of a group of one field: one row, fewer values, none, rows and what is left, the
      // blanks before each as nX, TRn, nothing, or more than a row takes at once, and more
      // rows than the room of the statement holds
      {"(8(2X, E10.4))", {1.5f, -2.25e-7f, 3.0e12f, 0.0f, -1.0f, 9.99995f, 1.0e-12f, 6.5f}},
      {"(8(2X, E10.4))", {1.5f, -2.25e-7f}},
      {"(8(2X, E10.4))", {}},
      {"(3(TR3,E9.4))", sixteen},
      {"(4(E13.6))", {1.5f, -2.25e-7f, 3.0e12f}},
      {"(5(E13.6))", sixteen},
      {"(2(9X,E10.4))", {1.5f, -2.25e-7f, 3.0e12f}},
      {"(2(2X,E10.4),I5)", {1.5f, -2.25e-7f}},
      {"(2(8X,E16.7))", std::vector<Value>(12000, Value(-1.5f))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    DeckFolder folder;
    openUnit(7, folder.file("quick.out"), "REPLACE");
    writeFormatted(7, "('begun')");
    writeFormatted(7, c.format, c.values);
    closeUnit(7);
    std::string expected = "begun\r\n";
    for (const std::string& r : records(c.format, c.values)) expected += r + "\r\n";
    EXPECT_EQ(folder.read("quick.out"), expected);
  }
}

// On a disk file whose output has begun, the statements that the limits refuse end the run with
// the format error, as they do on any unit; the same statements just inside the limits write
// what formatRecords gives.
TEST(WriteFormattedDeathTest, DiskStatementsKeepTheLimits) {
  struct Case {
    const char* format;
    std::vector<Value> values;
    bool refused;
  };
  const Case cases[] = {
      {"(T65535,'X')", {}, false},       {"(T65535,'XY')", {}, true},
      {"(T65536)", {}, true},            {"(T65534,I1)", {1}, false},
      {"(T70000,I1)", {1}, true},        {"(65534X,'X')", {}, false},
      {"(65535X,'X')", {}, true},        {"(65535X)", {}, false},
      {"(65536X)", {}, true},            {"(T65535,A)", {"XY"}, true},
      {"(1000A)", std::vector<Value>(1000000, Value("")), false},  // 1000 records, 1001000 items
      {"(1000A)", std::vector<Value>(1500000, Value("")), true},
      {"(30000(1X,I1))", std::vector<Value>(30000, Value(7)), false},  // a group of one field
      {"(40000(1X,I1))", std::vector<Value>(40000, Value(7)), true},
      {"(3(2X,E10.4))", {1.0f, -2.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    FormatSpec spec;
    ASSERT_TRUE(parseFormat(c.format, spec).ok);
    RecordList list;
    const bool walkerRefuses = formatRecords(spec, c.values, {}, list).error != 0;
    ASSERT_EQ(walkerRefuses, c.refused);
    DeckFolder folder;
    auto statement = [&] {
      openUnit(7, folder.file("limits.out"), "REPLACE");
      writeFormatted(7, "('begun')");
      writeFormatted(7, c.format, c.values);
      closeUnit(7);
    };
    if (c.refused) {
      EXPECT_EXIT(statement(), testing::ExitedWithCode(1), "run-time error F6201: WRITE");
      continue;
    }
    statement();
    std::string expected = "begun\r\n";
    for (size_t i = 0; i < list.size(); ++i) expected += std::string(list[i]) + "\r\n";
    EXPECT_EQ(folder.read("limits.out"), expected);
  }
}

// Under the floating-point trap, a NaN or an infinity written on a disk file whose output has
// begun (the quick path of single fields and of rows) fills its field with asterisks as the
// walker does, and the run goes on: no comparison on the value may signal.
TEST(WriteFormattedDeathTest, NonFiniteValuesPrintAsterisksUnderTheTrap) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  DeckFolder folder;
  auto statements = [&] {
    startRun(0, nullptr);  // the trap on, as in every program
    openUnit(7, folder.file("nonfinite.out"), "REPLACE");
    writeFormatted(7, "('begun')");
    for (const char* format : {"(E13.6)", "(E15.4)", "(F10.2)", "(8(2X, E10.4))"})
      writeFormatted(7, format, {nan, -nan, inf, -inf});
    closeUnit(7);
    std::exit(0);
  };
  EXPECT_EXIT(statements(), testing::ExitedWithCode(0), "");
  const std::string stars13(13, '*'), stars15(15, '*'), stars10(10, '*'), row = "  **********";
  EXPECT_EQ(folder.read("nonfinite.out"),
            "begun\r\n" + stars13 + "\r\n" + stars13 + "\r\n" + stars13 + "\r\n" + stars13 +
                "\r\n" + stars15 + "\r\n" + stars15 + "\r\n" + stars15 + "\r\n" + stars15 +
                "\r\n" + stars10 + "\r\n" + stars10 + "\r\n" + stars10 + "\r\n" + stars10 +
                "\r\n" + row + row + row + row + "\r\n");
}

// The report names why the statement failed: the parse reason with its place, or the pairing.
TEST(WriteFormattedDeathTest, FailuresEndTheRun) {
  EXPECT_EXIT(writeFormatted(consoleUnit, "(I5", {1}), testing::ExitedWithCode(1),
              "^\r\nrun-time error F6201: WRITE\\(CON\\)\r\n- malformed format text: "
              "closing parenthesis missing at character 4 of \\(I5\r\n$");
  EXPECT_EXIT(writeFormatted(consoleUnit, "(I5)", {1.0f}), testing::ExitedWithCode(1),
              "^\r\nrun-time error F6202: WRITE\\(CON\\)\r\n- value of the wrong kind for its "
              "format descriptor: a real value meets the descriptor I\r\n$");
}

}  // namespace
}  // namespace recordio
