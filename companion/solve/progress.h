// companion/solve/progress.h - feedback on long work: one line per phase on standard error, with
// its counts and the time since the command began, shown only when standard error is a terminal
// and --quiet is not given; the summary line at the end is the caller's, written whatever the
// terminal (but not under --quiet).
#pragma once
#include <chrono>  // std::chrono::steady_clock
#include <string>  // std::string

namespace femtool::solve {

struct Progress {
  bool show = false;   // standard error is a terminal and not quiet
  bool quiet = false;  // --quiet: not even the summary line
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// makeProgress - show when standard error is a terminal (isatty) and not quiet.
Progress makeProgress(bool quiet);

// elapsedSeconds - the time since the command began.
double elapsedSeconds(const Progress& p);

// progressLine - "femtool solve: <text> (<elapsed> s)" on standard error when shown.
void progressLine(const Progress& p, const std::string& text);

}  // namespace femtool::solve
