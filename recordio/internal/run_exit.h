// recordio/internal/run_exit.h - the one way a run ends before its main procedure returns.
// The stop, the run-time error report and the floating-point trap handler all finish their
// records and then call exitRun; by default it ends the process, and the in-process runner
// replaces it so that the run returns to its caller instead.
#pragma once

namespace recordio {

// ExitPath - ends the run with the exit status; inTrapHandler tells that the call comes from the
// SIGFPE handler (only async-signal-safe work there). It must not return.
using ExitPath = void (*)(int status, bool inTrapHandler);

// setExitPath - the path exitRun takes from now on; nullptr restores the end of the process.
void setExitPath(ExitPath path);

// exitPathReplaced - whether a path other than the end of the process is set.
bool exitPathReplaced();

// exitRun - ends the run through the current path: by default std::exit(status), or _exit(status)
// from the trap handler.
[[noreturn]] void exitRun(int status, bool inTrapHandler = false);

}  // namespace recordio
