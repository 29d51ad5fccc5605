// tests/recordio/in_process_test.cpp - whole runs inside the test process: each end of a run (the
// return of main, the stop, the run-time error report, the floating-point trap) comes back as
// its exit status with its bytes on the console files, every unit closed, and the next run starts
// with nothing of the last one (console input, open line, exit path, trap state).
#include "recordio/in_process.h"

#include <gtest/gtest.h>

#include <cfenv>    // fetestexcept, FE_DIVBYZERO
#include <csignal>  // std::raise, SIGINT
#include <fcntl.h>  // open
#include <string>
#include <unistd.h>  // close

#include "deck_folder.h"
#include "recordio/recordio.h"

namespace recordio {
namespace {

// Each program writes a record to report.out and then ends one way.
int returnsSeven(int argc, char** argv) {
  startRun(argc, argv);
  openUnit(6, "report.out", "REPLACE");
  writeList(6, {"RETURNED"});
  endRun();
  return 7;
}

int stopsWithTwo(int argc, char** argv) {
  startRun(argc, argv);
  openUnit(6, "report.out", "REPLACE");
  writeList(6, {"STOPPED"});
  writeList(consoleUnit, {" SHOWN"});
  stopRun(2);
}

int writesToUnconnectedUnit(int argc, char** argv) {
  startRun(argc, argv);
  openUnit(6, "report.out", "REPLACE");
  writeList(6, {"BEFORE THE ERROR"});
  writeList(9, {"NEVER"});
  return 0;
}

int dividesByZero(int argc, char** argv) {
  startRun(argc, argv);
  openUnit(6, "report.out", "REPLACE");
  writeList(6, {"BEFORE THE TRAP"});
  volatile float zero = 0.0f;
  volatile float q = 1.0f / zero;
  (void)q;
  return 0;
}

int isInterrupted(int argc, char** argv) {
  startRun(argc, argv);
  openUnit(6, "report.out", "REPLACE");
  writeList(6, {"BEFORE THE SIGNAL"});
  std::raise(SIGINT);
  writeList(6, {"NEVER"});
  return 0;
}

// readsOneName - takes one typed line and writes it to the report.
int readsOneName(int argc, char** argv) {
  startRun(argc, argv);
  char name[8];
  readFormatted(consoleUnit, "(A8)", {std::span<char>(name)});
  openUnit(6, "report.out", "REPLACE");
  writeList(6, {std::string_view(name, sizeof name)});
  return endRun();
}

class InProcessTest : public testing::Test {
 protected:
  // run - program in the folder, console input from the text, output and errors into files.
  int run(ProgramRun program, const std::string& typed = "") {
    folder.write("typed", typed);
    const int in = ::open(folder.file("typed").c_str(), O_RDONLY);
    const int out = ::open(folder.file("shown").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(folder.file("errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string home = std::filesystem::current_path().string();
    std::filesystem::current_path(folder.file(""));
    char name[] = "program";
    char* argv[] = {name, nullptr};
    const int status = runInProcess(program, 1, argv, ConsoleFiles{in, out, err});
    std::filesystem::current_path(home);
    ::close(in);
    ::close(out);
    ::close(err);
    return status;
  }
  DeckFolder folder;
};

TEST_F(InProcessTest, EachEndGivesItsStatusAndItsBytes) {
  EXPECT_EQ(run(returnsSeven), 7);
  EXPECT_EQ(folder.read("report.out"), " RETURNED\r\n");

  EXPECT_EQ(run(stopsWithTwo), 2);
  EXPECT_EQ(folder.read("report.out"), " STOPPED\r\n");
  // The list-directed record " " + " SHOWN" shows from its second character; the stop ends the
  // open line, and the end of the run ends the line the stop text left open once more.
  EXPECT_EQ(folder.read("shown"), " SHOWN\r\nStop - Program terminated.\r\n\r\n");
  EXPECT_EQ(folder.read("errors"), "");

  EXPECT_EQ(run(writesToUnconnectedUnit), 1);
  EXPECT_EQ(folder.read("report.out"), " BEFORE THE ERROR\r\n");
  EXPECT_EQ(folder.read("errors"),
            "\r\nrun-time error F6421: WRITE(9)\r\n- unit not connected to a file\r\n");

  EXPECT_EQ(run(dividesByZero), 1);
  EXPECT_EQ(folder.read("report.out"), " BEFORE THE TRAP\r\n");
  EXPECT_EQ(folder.read("errors"),
            "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by zero\r\n");

  EXPECT_EQ(run(isInterrupted), 130);  // 128 + SIGINT (2)
  EXPECT_EQ(folder.read("report.out"), " BEFORE THE SIGNAL\r\n");
  EXPECT_EQ(folder.read("errors"), "");
}

TEST_F(InProcessTest, TheNextRunStartsFresh) {
  EXPECT_EQ(run(dividesByZero), 1);
  // The traps are the caller's again: off, so this division just gives infinity.
  volatile float zero = 0.0f;
  volatile float q = 1.0f / zero;
  EXPECT_TRUE(std::isinf(q));
  std::feclearexcept(FE_ALL_EXCEPT);
  // The unit of the trapped run was closed, so unit 6 can be connected again, and nothing typed
  // for one run is kept for the next.
  EXPECT_EQ(run(readsOneName, "FIRST\r\nSECOND\r\n"), 0);
  EXPECT_EQ(folder.read("report.out"), " FIRST   \r\n");
  EXPECT_EQ(run(readsOneName, "THIRD\r\n"), 0);
  EXPECT_EQ(folder.read("report.out"), " THIRD   \r\n");
}

}  // namespace
}  // namespace recordio
