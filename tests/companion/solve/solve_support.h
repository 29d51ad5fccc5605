// tests/companion/solve/solve_support.h - what the tests of femtool solve share: a deck written to
// a scratch folder, solve's models of it (the card readers without limits, the sparse engine),
// the program's own models with its double shadow (run in-process), and the largest relative
// difference of two arrays.
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/model/model.h"

namespace femtool::solve::test {

// scratchFolder - a fresh folder under /tmp.
std::string scratchFolder();

// writeDeck - text into folder/name; the path.
std::string writeDeck(const std::string& folder, const std::string& name, const std::string& text);

// solved - the deck solved by femtool solve's engine: status 0, 1 or 2 and what went to err.
struct Solved {
  int status = -1;
  std::vector<Model> models;
  std::string err;
};
Solved solveDeck(const std::string& deck, const std::string& program);

// shadowOf - the program's models with the double shadow; empty when the run stopped.
std::vector<Model> shadowOf(const std::string& deck, Program program);

// relativeDifference - max |a - b| / max |b| (0 when both are all zero).
double relativeDifference(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace femtool::solve::test
