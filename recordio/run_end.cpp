// recordio/run_end.cpp - the start of a run and its three ends: the stop, the end of the main
// procedure and the run-time error report. Each end completes and closes every file and then
// ends an open console line; the stop and the report then leave through exitRun, the one exit
// path of the suite (with the floating-point trap handler).
#include "recordio/run_end.h"

#include <charconv>  // std::to_chars
#include <string>    // std::string, std::to_string

#include "recordio/internal/command_line.h"
#include "recordio/internal/console.h"
#include "recordio/internal/descriptor_io.h"
#include "recordio/internal/error_numbers.h"
#include "recordio/internal/fp_trap.h"
#include "recordio/internal/run_exit.h"
#include "recordio/internal/stop_signals.h"
#include "recordio/internal/unit_table.h"

namespace recordio {
namespace {

// The texts stand in the table itself (no pointers), so it lies in a read-only section.
struct ErrorText {
  int number;
  char text[52];
};

constexpr ErrorText errorTexts[] = {
    {errIntegerRange, "integer value out of range"},
    {errIntegerChar, "invalid character in integer value"},
    {errRealRange64, "real value out of range"},
    {errRealForm, "invalid character in real value"},
    {errRealRange32, "real value too large for a 32-bit real"},
    {errFormat, "malformed format text"},
    {errValueKind, "value of the wrong kind for its format descriptor"},
    {errConsoleLine, "console input line longer than 130 characters"},
    {errSameFile, "file already connected to another unit"},
    {errAccess, "access to the file denied"},
    {errNoFile, "file not found"},
    {errOpenFiles, "too many open files"},
    {errUnitCount, "too many units connected"},
    {errWriteFailed, "the file cannot take the records"},
    {errNotConnected, "unit not connected to a file"},
    {errStatusWord, "status must be OLD, REPLACE or UNKNOWN"},
    {errEndOfFile, "end of file encountered"},
    {errRepeatZero, "repeat count of zero"},
    {errRepeatTwice, "more than one repeat count in a value"},
    {errQuotedNumber, "quoted text given for a number"},
};

const char* errorText(int number) {
  for (const ErrorText& e : errorTexts)
    if (e.number == number) return e.text;
  return "input or output failed";
}

// finishRun - the end of every run: files completed and closed, an open console line ended.
// At a normal end a file that refused its last records is a failed write, not a success.
void finishRun(bool normalEnd) {
  const Connection* refused = nullptr;
  {
    const SignalHold hold;  // a stop signal now would complete the files a second time
    refused = closeAllUnits();
  }
  if (normalEnd && refused != nullptr)
    reportRuntimeError(errWriteFailed, StatementKind::Write, refused->name);
  endConsoleLine();
}

}  // namespace

void startRun(int argc, char** argv) {
  resetConsole();
  keepCommandLine(argc, argv);
  enableFloatingPointTraps();
  enableStopSignals();
}

void stopRun(int status) {
  endConsoleLine(false);  // the open state stays: the end of the run ends the line once more
  writeConsoleBytes("Stop - Program terminated.\r\n");
  finishRun(true);
  exitRun(status);
}

int endRun() {
  finishRun(true);
  return 0;
}

void writeWarning(std::string_view program, std::string_view text) {
  std::string line(program);
  line += ": warning: ";
  line += text;
  line += "\r\n";
  writeAll(consoleFiles().error, line);
}

std::string percentText(double fraction) {
  char digits[64];
  const auto end = std::to_chars(digits, digits + sizeof digits, 100.0 * fraction,
                                 std::chars_format::fixed, 2).ptr;
  return std::string(digits, end) + "%";
}

void reportRuntimeError(int number, StatementKind kind, std::string_view unit,
                        std::string_view detail) {
  static constexpr char kindTexts[][9] = {"", ": READ(", ": WRITE(", ": OPEN("};
  std::string report = "\r\nrun-time error F";
  std::string digits = std::to_string(number);
  if (digits.size() < 4) report.append(4 - digits.size(), '0');
  report += digits;
  if (kind != StatementKind::None) {
    report += kindTexts[static_cast<int>(kind)];
    report += unit;
    report += ')';
  }
  report += "\r\n- ";
  report += errorText(number);
  if (!detail.empty()) {
    report += ": ";
    report += detail;
  }
  report += "\r\n";
  writeAll(consoleFiles().error, report);
  finishRun(false);  // a refusal now cannot be reported once more
  exitRun(1);
}

}  // namespace recordio
