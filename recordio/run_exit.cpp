// recordio/run_exit.cpp - the replaceable exit path of a run (see internal/run_exit.h).
#include "recordio/internal/run_exit.h"

#include <cstdlib>   // std::exit
#include <unistd.h>  // _exit

namespace recordio {
namespace {

ExitPath currentPath = nullptr;  // nullptr: the run ends the process

}  // namespace

void setExitPath(ExitPath path) { currentPath = path; }

bool exitPathReplaced() { return currentPath != nullptr; }

void exitRun(int status, bool inTrapHandler) {
  if (currentPath != nullptr) currentPath(status, inTrapHandler);
  if (inTrapHandler) ::_exit(status);
  std::exit(status);
}

}  // namespace recordio
