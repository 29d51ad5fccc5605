// recordio/run_exit.cpp - the replaceable exit path of a run and the exit state (see
// internal/run_exit.h).
#include "recordio/internal/run_exit.h"

#include <cstdlib>   // std::exit
#include <unistd.h>  // _exit

namespace recordio {

ExitState exitState;

void setExitPath(ExitPath path) { exitState.path = path; }

bool exitPathReplaced() { return exitState.path != nullptr; }

void exitRun(int status, bool inTrapHandler) {
  if (exitState.path != nullptr) exitState.path(status, inTrapHandler);
  if (inTrapHandler) ::_exit(status);
  std::exit(status);
}

}  // namespace recordio
