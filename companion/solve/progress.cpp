// companion/solve/progress.cpp - the progress lines on standard error, only on a terminal.
#include "companion/solve/progress.h"

#include <unistd.h>  // isatty, STDERR_FILENO

#include <cstdio>  // std::fprintf

namespace femtool::solve {

Progress makeProgress(bool quiet) {
  Progress p;
  p.quiet = quiet;
  p.show = !quiet && isatty(STDERR_FILENO) == 1;
  return p;
}

double elapsedSeconds(const Progress& p) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - p.start).count();
}

void progressLine(const Progress& p, const std::string& text) {
  if (p.show) std::fprintf(stderr, "femtool solve: %s (%.1f s)\n", text.c_str(), elapsedSeconds(p));
}

}  // namespace femtool::solve
