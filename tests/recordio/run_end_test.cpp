// tests/recordio/run_end_test.cpp - the ends of a run as exit statuses and standard error: the
// stop, the F report for each statement kind, the M report of a trapped division, and the files
// completed at every end with the records written before it.
#include "recordio/run_end.h"

#include <gtest/gtest.h>
#include <sys/resource.h>  // setrlimit, RLIMIT_FSIZE

#include <csignal>  // std::signal, SIGXFSZ
#include <cstdio>   // std::remove
#include <cstdlib>  // std::exit
#include <string>

#include "deck_folder.h"
#include "recordio/internal/stop_signals.h"
#include "recordio/units.h"
#include "recordio/write_list.h"

namespace recordio {
namespace {

// startThenDivide - a run started (its traps enabled), then the 32-bit real division a / b.
void startThenDivide(float a, float b) {
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  startRun(1, argv);
  volatile float x = a, y = b;
  volatile float q = x / y;
  (void)q;
}

TEST(RunEndDeathTest, StopExitsWithZero) {
  EXPECT_EXIT(stopRun(), testing::ExitedWithCode(0), "^$");
}

TEST(RunEndDeathTest, EndOfMainReturnsZero) { EXPECT_EQ(endRun(), 0); }

struct ReportCase {
  int line;
  int number;
  StatementKind kind;
  const char* unit;
  const char* report;  // the whole of standard error, as a pattern
};

TEST(RunEndDeathTest, RuntimeErrorReports) {
  const ReportCase cases[] = {
      {__LINE__, 6501, StatementKind::Read, "job1.dat",
       "^\r\nrun-time error F6501: READ\\(job1.dat\\)\r\n- end of file encountered\r\n$"},
      {__LINE__, 6416, StatementKind::Open, "missing.dat",
       "^\r\nrun-time error F6416: OPEN\\(missing.dat\\)\r\n- file not found\r\n$"},
      {__LINE__, 6407, StatementKind::Read, "CON",
       "^\r\nrun-time error F6407: READ\\(CON\\)\r\n- console input line longer than 130 characters\r\n$"},
      {__LINE__, 6202, StatementKind::Write, "job1.out",
       "^\r\nrun-time error F6202: WRITE\\(job1.out\\)\r\n- value of the wrong kind for its format descriptor\r\n$"},
      {__LINE__, 6201, StatementKind::None, "",
       "^\r\nrun-time error F6201\r\n- malformed format text\r\n$"},
      {__LINE__, 42, StatementKind::None, "", "^\r\nrun-time error F0042\r\n- "},
  };
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EXIT(reportRuntimeError(c.number, c.kind, c.unit), testing::ExitedWithCode(1),
                c.report);
  }
}

// The records written before the end reach the file, whichever way the run ends.
TEST(RunEndDeathTest, FilesKeepTheirRecordsAtEveryEnd) {
  DeckFolder folder;
  std::string report = folder.file("report.out");
  auto writeThen = [&](auto end) {
    openUnit(6, report, "REPLACE");
    writeList(6, {"KEPT"});
    end();
  };
  EXPECT_EXIT(writeThen([] { stopRun(); }), testing::ExitedWithCode(0), "");
  EXPECT_EQ(folder.read("report.out"), " KEPT\r\n");
  std::remove(report.c_str());
  EXPECT_EXIT(writeThen([] { reportRuntimeError(6501, StatementKind::Read, "CON"); }),
              testing::ExitedWithCode(1), "F6501");
  EXPECT_EQ(folder.read("report.out"), " KEPT\r\n");
  std::remove(report.c_str());
  EXPECT_EXIT(writeThen([] { startThenDivide(1.0f, 0.0f); }), testing::ExitedWithCode(1),
              "^\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by zero\r\n$");
  EXPECT_EQ(folder.read("report.out"), " KEPT\r\n");
}

// SIGINT and SIGTERM: the records made so far (far less than a 64 KiB block) reach the file and
// the run ends as killed by the signal; a signal during a statement's change of the unit table
// waits until the change is done.
TEST(RunEndDeathTest, StopSignalsKeepTheRecords) {
  DeckFolder folder;
  std::string report = folder.file("report.out");
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    EXPECT_EXIT(
        {
          startRun(0, nullptr);
          openUnit(6, report, "REPLACE");
          writeList(6, {"KEPT"});
          std::raise(signal);
        },
        testing::KilledBySignal(signal), "");
    EXPECT_EQ(folder.read("report.out"), " KEPT\r\n");
  }
  EXPECT_EXIT(
      {
        startRun(0, nullptr);
        openUnit(6, report, "REPLACE");
        {
          const SignalHold hold;
          std::raise(SIGTERM);
          writeList(6, {"AFTER THE SIGNAL"});  // still done: the signal waits for the hold
        }
        writeList(6, {"NEVER"});
      },
      testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(folder.read("report.out"), " AFTER THE SIGNAL\r\n");
}

// A report that cannot take its last buffered records (the file may not grow) makes the stop
// and the end of the main procedure a failed write, never a success.
TEST(RunEndDeathTest, FileRefusingItsLastRecordsFailsTheEnd) {
  DeckFolder folder;
  auto endWithFullFile = [&](auto end) {
    openUnit(6, folder.file("report.out"), "REPLACE");
    const std::string record(400, 'X');
    writeList(6, {std::string_view(record)});
    std::signal(SIGXFSZ, SIG_IGN);  // the write is refused instead of ending the process
    rlimit limit{300, 300};         // room for the report on standard error, not for the record
    setrlimit(RLIMIT_FSIZE, &limit);
    end();
  };
  const char* report =
      "^\r\nrun-time error F6420: WRITE\\(.*report.out\\)\r\n- the file cannot take the records\r\n$";
  EXPECT_EXIT(endWithFullFile([] { stopRun(); }), testing::ExitedWithCode(1), report);
  EXPECT_EXIT(endWithFullFile([] { std::exit(endRun()); }), testing::ExitedWithCode(1), report);
}

struct TrapCase {
  int line;
  float a, b;
  const char* report;
};

TEST(RunEndDeathTest, FloatingPointTraps) {
  const TrapCase cases[] = {
      {__LINE__, 1.0f, 0.0f, "M6103: MATH\r\n- floating-point error: divide by zero\r\n$"},
      {__LINE__, 0.0f, 0.0f, "M6101: MATH\r\n- floating-point error: invalid\r\n$"},
      {__LINE__, 3.0e38f, 1.0e-10f, "M6104: MATH\r\n- floating-point error: overflow\r\n$"},
  };
  for (const TrapCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EXIT(startThenDivide(c.a, c.b), testing::ExitedWithCode(1), c.report);
  }
}

}  // namespace
}  // namespace recordio
