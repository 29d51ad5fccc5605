// recordio/internal/run_exit.h - the one way a run ends before its main procedure returns.
// The stop, the run-time error report and the floating-point trap handler all finish their
// records and then call exitRun; by default it ends the process, and the in-process runner
// replaces it so that the run returns to its caller instead.
#pragma once
#include <csetjmp>  // sigjmp_buf
#include <csignal>  // sig_atomic_t

namespace recordio {

// ExitPath - ends the run with the exit status; inTrapHandler tells that the call comes from the
// SIGFPE handler (only async-signal-safe work there). It must not return.
using ExitPath = void (*)(int status, bool inTrapHandler);

// ExitState - what the ends of a run that come from outside its statements need: the exit path,
// the point where the in-process runner takes a run back from the trap handler (in_process.cpp)
// and the stop-signal holds (stop_signals.cpp). A signal handler is given no argument, so this
// is one object at namespace scope (run_exit.cpp), beside the unit table and the console state.
// It has no initialisers: static storage starts it zeroed, without code that runs before main.
struct ExitState {
  ExitPath path;                     // nullptr: the run ends the process
  sigjmp_buf trapReturn;             // where the trap handler leaves a run in process
  volatile sig_atomic_t trapStatus;  // the status it leaves with
  volatile sig_atomic_t holds;       // SignalHolds alive
  volatile sig_atomic_t waiting;     // a stop signal that came during a hold, or 0
};

extern ExitState exitState;

// setExitPath - the path exitRun takes from now on; nullptr restores the end of the process.
void setExitPath(ExitPath path);

// exitPathReplaced - whether a path other than the end of the process is set.
bool exitPathReplaced();

// exitRun - ends the run through the current path: by default std::exit(status), or _exit(status)
// from the trap handler.
[[noreturn]] void exitRun(int status, bool inTrapHandler = false);

}  // namespace recordio
