// tests/recordio/allocation_test.cpp - a statement allocates only at the first use of its storage.
// Once a run has met its format texts, its files and its longest records, the same statements
// allocate nothing: every buffer they reuse is kept in the unit table or the console state. This
// program replaces operator new to count every allocation of the process while a run performs its
// statements a second time (one of each route: the quick path's routes, the walker on the
// console, list-directed writing and reading, format-directed reading, a console read that a
// command-line argument answers).
#include <gtest/gtest.h>

#include <cstdlib>   // std::malloc, std::free
#include <fcntl.h>   // open
#include <filesystem>
#include <new>       // std::bad_alloc
#include <string>
#include <unistd.h>  // close

#include "deck_folder.h"
#include "recordio/in_process.h"
#include "recordio/recordio.h"

namespace {

long allocations = 0;  // operator new calls of the process so far

}  // namespace

void* operator new(size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace recordio {
namespace {

constexpr int deckUnit = 5;
constexpr int reportUnit = 6;

// One card of each kind the statements read, for each pass.
const char* const deckCard =
    "   12  3.75E+02  'A QUOTED LABEL OF THE CARD'  -0.125\r\n"
    "   41   17MATERIAL NUMBER SEVEN\r\n";

// performStatements - one statement of each route on the deck, the report and the console.
void performStatements() {
  int32_t node = 0, kode = 0, type = 0, answer = 0;
  float x = 0.0f, y = 0.0f;
  char label[32], title[24];
  readList(deckUnit, {&node, &x, std::span<char>(label), &y});
  readFormatted(deckUnit, "(2I5,A24)", {&kode, &type, std::span<char>(title)});
  readList(consoleUnit, {&answer});
  writeFormatted(reportUnit, "(1X,'NODE',I5,2E13.6,2X,A)", {node, x, y, std::string_view(title, sizeof title)});
  writeFormatted(reportUnit, "(8(2X,E10.4))", {x, y, x, y, x, y, x, y, x, y});
  writeFormatted(reportUnit, "(I5)", {answer});
  writeFormatted(reportUnit, "(' TYPES',2I6,F12.4/' TABLE ',3(I3,1X,F8.3))",
                 {kode, type, x, 1, y, 2, x, 3, y});
  writeFormatted(consoleUnit, "(' PASS OF THE STATEMENTS FOR NODE',I6,1PE14.5)", {node, x});
  writeList(reportUnit, {"NUMBER OF EQUATIONS (NEQ) ....... ", node, kode});
}

long steadyAllocations = -1;  // allocations of the second pass

int performsEachRouteTwice(int argc, char** argv) {
  startRun(argc, argv);
  openUnit(deckUnit, "deck.dat", "OLD");
  openUnit(reportUnit, "report.out", "REPLACE");
  performStatements();
  const long before = allocations;
  performStatements();
  steadyAllocations = allocations - before;
  return endRun();
}

TEST(Allocation, TheSecondPassOfTheSameStatementsAllocatesNothing) {
  DeckFolder folder;
  folder.write("deck.dat", std::string(deckCard) + deckCard);
  const int null = ::open("/dev/null", O_RDWR);
  const std::string home = std::filesystem::current_path().string();
  std::filesystem::current_path(folder.file(""));
  char name[] = "program", first[] = "101", second[] = "102";
  char* argv[] = {name, first, second, nullptr};
  const int status = runInProcess(performsEachRouteTwice, 3, argv, ConsoleFiles{null, null, null});
  std::filesystem::current_path(home);
  ::close(null);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(steadyAllocations, 0);
  // Both passes wrote their records: the console read took the two arguments in turn.
  const std::string report = folder.read("report.out");
  EXPECT_NE(report.find("\r\n  101\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("\r\n  102\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find(" NODE   12  .375000E+03 -.125000E+00  MATERIAL NUMBER SEVEN   \r\n"),
            std::string::npos) << report;
}

}  // namespace
}  // namespace recordio
