// recordio/in_process.cpp - the in-process runner. It replaces the exit path for the time of one
// run: the stop and the run-time error report unwind to the runner (their records are complete by
// then), and the floating-point trap handler jumps back to it, since a signal handler cannot
// unwind. The program itself neither throws nor catches.
#include "recordio/in_process.h"

#include <cfenv>    // fegetenv, fesetenv
#include <csetjmp>  // sigsetjmp, siglongjmp
#include <csignal>  // sigaction, SIGFPE

#include "recordio/internal/console.h"
#include "recordio/internal/run_exit.h"
#include "recordio/internal/unit_table.h"

namespace recordio {
namespace {

struct RunEnded {
  int status;
};

[[noreturn]] void endInProcess(int status, bool inTrapHandler) {
  if (inTrapHandler) {
    exitState.trapStatus = status;
    siglongjmp(exitState.trapReturn, 1);
  }
  throw RunEnded{status};
}

// runGuarded - the run itself, with the stop and the error report caught as its status.
int runGuarded(ProgramRun program, int argc, char** argv) {
  try {
    return program(argc, argv);
  } catch (const RunEnded& end) {
    return end.status;
  }
}

}  // namespace

int runInProcess(ProgramRun program, int argc, char** argv, ConsoleFiles console) {
  std::fenv_t environment;
  std::fegetenv(&environment);
  struct sigaction trapAction {}, interruptAction{}, terminateAction{};
  sigaction(SIGFPE, nullptr, &trapAction);
  sigaction(SIGINT, nullptr, &interruptAction);
  sigaction(SIGTERM, nullptr, &terminateAction);
  setConsoleFiles(console);
  setExitPath(endInProcess);
  int status = 0;
  if (sigsetjmp(exitState.trapReturn, 1) != 0) {
    status = exitState.trapStatus;
  } else {
    status = runGuarded(program, argc, argv);
  }
  setExitPath(nullptr);
  closeAllUnits();  // a run that returned without its end leaves none open either
  resetConsole();
  setConsoleFiles(ConsoleFiles{});
  std::fesetenv(&environment);
  sigaction(SIGFPE, &trapAction, nullptr);
  sigaction(SIGINT, &interruptAction, nullptr);
  sigaction(SIGTERM, &terminateAction, nullptr);
  return status;
}

}  // namespace recordio
