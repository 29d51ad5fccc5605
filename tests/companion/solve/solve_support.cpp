// tests/companion/solve/solve_support.cpp - the shared steps of the solve tests.
#include "solve_support.h"

#include <algorithm>  // std::max
#include <cmath>      // std::fabs
#include <cstdlib>    // mkdtemp
#include <fstream>    // std::ofstream
#include <sstream>    // std::ostringstream

#include "companion/model/run_deck.h"
#include "companion/solve/solve_input.h"
#include "companion/solve/solve_programs.h"

namespace femtool::solve::test {

std::string scratchFolder() {
  // A writable array, since mkdtemp replaces the six X in place and returns a pointer to this same
  // buffer; the return copies it into a string before the array goes.
  char folder[] = "/tmp/femtool-solve-XXXXXX";
  return mkdtemp(folder);
}

std::string writeDeck(const std::string& folder, const std::string& name, const std::string& text) {
  const std::string path = folder + "/" + name;
  // The temporary stream closes at the end of this statement, so the text is flushed before a
  // caller opens the path.
  std::ofstream(path) << text;
  return path;
}

Solved solveDeck(const std::string& deck, const std::string& program) {
  Solved s;
  std::ostringstream err;
  Program p = Program::Korvel;
  // Status 2 here means that the cards gave no models to solve; p comes back through the reference
  // and picks the solver below.
  if (!modelsFromDeck(deck, program, s.models, p, err)) {
    s.status = 2;
    s.err = err.str();
    return s;
  }
  SolveContext context;
  context.progress = makeProgress(true);
  SolveReport report;
  s.status = 0;
  for (Model& m : s.models) {
    s.status = p == Program::Korvel ? solveKorvel(m, context, report, err)
               : p == Program::Tessan ? solveTessan(m, context, report, err)
                                      : solveUmbrik(m, context, report, err);
    // The first model that fails ends the loop, so its status is the one returned and later models
    // stay unsolved.
    if (s.status != 0) break;
  }
  s.err = err.str();
  return s;
}

std::vector<Model> shadowOf(const std::string& deck, Program program) {
  std::vector<Model> models;
  std::string why;
  if (!runDeck(deck, program, models, why)) return {};
  return models;
}

double relativeDifference(const std::vector<double>& a, const std::vector<double>& b) {
  double d = 0, scale = 0;
  for (size_t k = 0; k < b.size() && k < a.size(); ++k) {
    scale = std::max(scale, std::fabs(b[k]));
    d = std::max(d, std::fabs(a[k] - b[k]));
  }
  // Arrays of unequal length count as wholly different, whatever their common part gives.
  if (a.size() != b.size()) return 1.0;
  // {1, 2.5} against {1, 2} gives 0.5 / 2 = 0.25; with b all zero the absolute difference is
  // returned.
  return scale > 0 ? d / scale : d;
}

}  // namespace femtool::solve::test
