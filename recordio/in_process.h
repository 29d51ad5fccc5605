// recordio/in_process.h - a whole run of a program inside the calling process: for tests, fuzz
// targets and the companion command, which run deck after deck and need each run's exit status.
// Each run starts with no unit connected and a fresh console, and leaves nothing behind.
#pragma once

namespace recordio {

// ConsoleFiles - the descriptors of a run's console: typed input, shown output, error reports.
struct ConsoleFiles {
  int input = 0;
  int output = 1;
  int error = 2;
};

// ProgramRun - a program's whole run, as its main calls it: run(argc, argv) returns the exit
// status or ends through the stop, a run-time error report or a floating-point trap.
using ProgramRun = int (*)(int argc, char** argv);

// runInProcess - runs program with its console on console and returns its exit status, however
// the run ended. Afterwards every unit is closed, the exit path and the console are the
// process's own again, and the floating-point environment and the SIGFPE, SIGINT and SIGTERM
// actions are as before. A SIGINT or SIGTERM during the run returns 128 + its number.
// The program must keep its state in run's own frame (a trap returns past it without unwinding).
int runInProcess(ProgramRun program, int argc, char** argv, ConsoleFiles console = {});

}  // namespace recordio
