// recordio/stop_signals.cpp - the SIGINT and SIGTERM handler: records made so far reach their files.
// The handler uses only write, close, sigaction, sigprocmask, raise and _exit (closeAllUnits and
// endConsoleLine keep to write and close). A signal that comes while a statement changes the unit
// table (a SignalHold) waits for the statement to finish it, so the handler never sees a buffer
// half changed.
#include "recordio/internal/stop_signals.h"

#include <atomic>    // std::atomic_signal_fence
#include <csignal>   // sigaction, sigprocmask, raise, SIGINT, SIGTERM, sig_atomic_t
#include <unistd.h>  // _exit

#include "recordio/internal/console.h"
#include "recordio/internal/run_exit.h"
#include "recordio/internal/unit_table.h"

namespace recordio {
namespace {

// endOnSignal - completes the files, then ends the run as killed by signal.
[[noreturn]] void endOnSignal(int signal) {
  exitState.holds = 1;  // a second signal of the pair waits (the handler masks it too)
  closeAllUnits();
  endConsoleLine();
  if (exitPathReplaced()) exitRun(128 + signal, true);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  _exit(128 + signal);  // only if the default action did not end the process
}

void onStopSignal(int signal) {
  if (exitState.holds > 0) {
    exitState.waiting = signal;
    return;
  }
  endOnSignal(signal);
}

}  // namespace

void enableStopSignals() {
  exitState.holds = 0;
  exitState.waiting = 0;
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

SignalHold::SignalHold() {
  exitState.holds = exitState.holds + 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

SignalHold::~SignalHold() {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  exitState.holds = exitState.holds - 1;
  if (exitState.holds == 0 && exitState.waiting != 0) endOnSignal(exitState.waiting);
}

}  // namespace recordio
