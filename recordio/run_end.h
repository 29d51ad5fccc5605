// recordio/run_end.h - the start and the ends of a run.
// startRun keeps the command line and enables the floating-point traps; stopRun, endRun and
// reportRuntimeError complete and close every file. No other code of the suite calls exit.
#pragma once
#include <string_view>  // std::string_view

namespace recordio {

enum class StatementKind { None, Read, Write, Open };

// startRun - call first in main: keeps the arguments for blank file names, enables the traps for
// invalid operation, division by zero and overflow, and installs their report.
void startRun(int argc, char** argv);

// stopRun - the stop: "Stop - Program terminated." on the console, then exit status 0.
[[noreturn]] void stopRun();

// endRun - the end of the main procedure without a stop; returns the exit status 0 for main.
int endRun();

// reportRuntimeError - the run-time error report on standard error, then exit status 1.
// kind and unit name the failed statement; StatementKind::None leaves that part out. A detail,
// when given, follows the message after ": " (why a format text was refused, for instance).
[[noreturn]] void reportRuntimeError(int number, StatementKind kind, std::string_view unit,
                                     std::string_view detail = {});

}  // namespace recordio
