// tests/recordio/write_list_test.cpp - the list-directed record layout on a disk file: leading
// blank, texts as they stand, integers in 11 columns with a blank between two integers.
#include "recordio/write_list.h"

#include <gtest/gtest.h>
#include <vector>

#include "deck_folder.h"
#include "recordio/units.h"

namespace recordio {
namespace {

struct ListCase {
  int line;
  std::vector<Value> values;
  const char* record;  // without its CR LF
};

TEST(WriteListTest, RecordLayout) {
  const ListCase cases[] = {
      // 39 characters of text, then the integer in its 11 columns
      {__LINE__, {"MATRIX BANDWIDTH (IBAND) ............. ", 34},
       " MATRIX BANDWIDTH (IBAND) .............          34"},
      {__LINE__, {12, -3}, "          12          -3"},
      {__LINE__, {}, " "},
      {__LINE__, {"", ""}, " "},
      {__LINE__, {"NODE ", 7, " OF ", 9}, " NODE           7 OF           9"},
      {__LINE__, {7, "X", 8}, "           7X          8"},  // a text between: no blank
      {__LINE__, {"TRAIL  "}, " TRAIL  "},
      {__LINE__, {-2147483647 - 1, 2147483647}, " -2147483648  2147483647"},
      {__LINE__, {0}, "           0"},
  };
  DeckFolder folder;
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.line);
    openUnit(6, folder.file("list.out"), "REPLACE");
    writeList(6, std::span<const Value>(c.values));
    closeUnit(6);
    EXPECT_EQ(folder.read("list.out"), std::string(c.record) + "\r\n");
  }
}

}  // namespace
}  // namespace recordio
