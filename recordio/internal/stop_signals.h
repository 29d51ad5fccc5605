// recordio/internal/stop_signals.h - SIGINT and SIGTERM end a run with its records in place.
// The handler completes and closes every file and ends an open console line, with async-signal-safe
// calls only (as the floating-point trap does), then ends the run with the signal's status.
// SignalHold keeps the handler off the unit table while a statement changes it.
#pragma once

namespace recordio {

// enableStopSignals - installs the handler for SIGINT and SIGTERM and forgets any signal an earlier
// run left waiting. The run then ends as if killed by the signal (the default action, re-raised:
// a shell shows 130 or 143); in process the runner returns 128 + the signal number.
void enableStopSignals();

// SignalHold - while one exists, a SIGINT or SIGTERM waits; the last hold to go ends the run on it.
class SignalHold {
 public:
  SignalHold();
  ~SignalHold();
  SignalHold(const SignalHold&) = delete;
  SignalHold& operator=(const SignalHold&) = delete;
};

}  // namespace recordio
