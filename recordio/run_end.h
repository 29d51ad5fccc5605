// recordio/run_end.h - the start and the ends of a run.
// startRun keeps the command line, starts the console afresh and enables the floating-point traps;
// stopRun, endRun and reportRuntimeError complete and close every file. The stop, the report and
// the trap end the run through one exit path, which the in-process runner (in_process.h) replaces;
// no other code of the suite ends the process.
#pragma once
#include <string>       // std::string
#include <string_view>  // std::string_view

namespace recordio {

enum class StatementKind { None, Read, Write, Open };

// startRun - call first in a run: keeps the arguments for console reads and blank file names, starts the console
// afresh (no open line, nothing of an earlier run's input kept), enables the traps for invalid
// operation, division by zero and overflow, and installs their report; SIGINT and SIGTERM then
// complete the files and end the run with the signal (stop_signals.h).
void startRun(int argc, char** argv);

// stopRun - the stop: "Stop - Program terminated." on the console, then the exit status (0 unless
// the caller gives another).
[[noreturn]] void stopRun(int status = 0);

// endRun - the end of the main procedure without a stop; returns the exit status 0 for main.
int endRun();

// writeWarning - one line of advice on standard error: program, ": warning: ", text, CR LF. It is
// no part of a report and does not end the run. percentText - a fraction as a percentage with two
// decimals and a percent sign (0.00483 gives "0.48%").
void writeWarning(std::string_view program, std::string_view text);
std::string percentText(double fraction);

// reportRuntimeError - the run-time error report on standard error, then exit status 1.
// kind and unit name the failed statement; StatementKind::None leaves that part out. A detail,
// when given, follows the message after ": " (why a format text was refused, for instance).
[[noreturn]] void reportRuntimeError(int number, StatementKind kind, std::string_view unit,
                                     std::string_view detail = {});

}  // namespace recordio
