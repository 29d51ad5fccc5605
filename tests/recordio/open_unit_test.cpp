// tests/recordio/open_unit_test.cpp - openUnit: status words, names, the file left alone until
// the first write, and the failures that depend on the system (permissions, open-file limit).
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>  // setrlimit, RLIMIT_NOFILE
#include <sys/stat.h>      // chmod
#include <unistd.h>        // geteuid

#include "deck_folder.h"
#include "recordio/units.h"
#include "recordio/write_formatted.h"

namespace recordio {
namespace {

TEST(OpenUnitTest, StatusWordsInAnyCaseWithTrailingBlanks) {
  DeckFolder folder;
  for (const char* status : {"old", "Old  ", "UNKNOWN", "unknown ", "Replace", "REPLACE   "}) {
    SCOPED_TRACE(status);
    std::string deck = folder.write("deck", "5\n");
    openUnit(5, deck, status);
    EXPECT_EQ(unitName(5), deck);
    closeUnit(5);
  }
}

TEST(OpenUnitDeathTest, OtherStatusWordsAreRefused) {
  DeckFolder folder;
  std::string deck = folder.write("deck", "5\n");
  for (const char* status : {"NEW", "", " OLD", "OLDER"})
    EXPECT_EXIT(openUnit(5, deck, status), testing::ExitedWithCode(1), "F6422: OPEN");
}

TEST(OpenUnitTest, NameIsTrimmed) {
  DeckFolder folder;
  std::string deck = folder.write("deck", "");
  openUnit(8, "   " + deck + "   ", "OLD");
  EXPECT_EQ(unitName(8), deck);
  closeUnit(8);
  EXPECT_EQ(unitName(8), "8");
  EXPECT_EQ(unitName(5), "CON");
}

// Reading after opening, then writing: the write cuts the file where reading stopped, so
// nothing is cut before the first write and a unit opened again starts afresh.
TEST(OpenUnitTest, FirstWriteCutsTheFile) {
  DeckFolder folder;
  std::string report = folder.write("report", "OLD ONE\r\nOLD TWO\r\n");
  openUnit(6, report, "UNKNOWN");
  closeUnit(6);
  EXPECT_EQ(folder.read("report"), "OLD ONE\r\nOLD TWO\r\n");
  openUnit(6, report, "OLD");
  std::string record;
  ASSERT_TRUE(getRecord(6, record));
  putRecord(6, "NEW");
  closeUnit(6);
  EXPECT_EQ(folder.read("report"), "OLD ONE\r\nNEW\r\n");
  openUnit(6, report, "OLD");  // read to its end: the write goes on after the last record
  ASSERT_TRUE(getRecord(6, record));
  ASSERT_TRUE(getRecord(6, record));
  putRecord(6, "THIRD");
  closeUnit(6);
  EXPECT_EQ(folder.read("report"), "OLD ONE\r\nNEW\r\nTHIRD\r\n");
  openUnit(6, report, "OLD");  // not read at all: the whole file is cut
  putRecord(6, "ONLY");
  closeUnit(6);
  EXPECT_EQ(folder.read("report"), "ONLY\r\n");
}

// Records kept for the system in their order whatever their length: a record longer than all the
// unit keeps goes straight after the records before it, and quick statements go on after it.
TEST(OpenUnitTest, RecordsOfAnyLengthKeepTheirOrder) {
  DeckFolder folder;
  const std::string path = folder.write("long", "");
  const std::string longRecord(400000, 'L'), midRecord(70000, 'M');
  openUnit(8, path, "REPLACE");
  putRecord(8, "ONE");
  putRecord(8, midRecord);
  putRecord(8, longRecord);
  writeFormatted(8, "(I5)", {Value(42)});
  putRecord(8, midRecord);
  writeFormatted(8, "(2I3)", {Value(1), Value(2)});
  closeUnit(8);
  EXPECT_EQ(folder.read("long"), "ONE\r\n" + midRecord + "\r\n" + longRecord + "\r\n   42\r\n" +
                                     midRecord + "\r\n  1  2\r\n");
}

// A permission bit denies nothing to root (CI runs as root), so these run only for other users;
// the end-to-end case open_folder_as_file covers 6414 in every setting.
TEST(OpenUnitDeathTest, PermissionDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "root may open every file";
  DeckFolder folder;
  std::string locked = folder.write("locked", "1\n");
  chmod(locked.c_str(), 0);
  EXPECT_EXIT(openUnit(5, locked, "OLD"), testing::ExitedWithCode(1), "F6414: OPEN\\(");
  std::string readOnly = folder.write("readonly", "1\n");
  chmod(readOnly.c_str(), 0444);
  auto readThenWrite = [&] {
    openUnit(5, readOnly, "OLD");  // opened for reading alone
    std::string record;
    if (!getRecord(5, record) || record != "1") return;
    putRecord(5, "2");
  };
  EXPECT_EXIT(readThenWrite(), testing::ExitedWithCode(1), "F6414: WRITE\\(");
}

TEST(OpenUnitDeathTest, NoMoreOpenFiles) {
  DeckFolder folder;
  std::string deck = folder.write("deck", "1\n");
  auto openAtLimit = [&] {
    rlimit limit{3, 3};  // standard input, output and error take every descriptor allowed
    setrlimit(RLIMIT_NOFILE, &limit);
    openUnit(5, deck, "OLD");
  };
  EXPECT_EXIT(openAtLimit(), testing::ExitedWithCode(1), "F6417: OPEN\\(");
}

}  // namespace
}  // namespace recordio
