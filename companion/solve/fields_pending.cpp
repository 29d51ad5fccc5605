// companion/solve/fields_pending.cpp - tessan's and umbrik's places on the seam until their solves
// are built: each says so and solves nothing (status 1). Replaced by their own files.
#include <ostream>  // std::ostream

#include "companion/solve/solve_input.h"
#include "companion/solve/solve_programs.h"

namespace femtool::solve {

int solveTessan(Model&, SolveContext&, SolveReport&, std::ostream& err) {
  err << "femtool solve: tessan's problems are not solved yet\n";
  return 1;
}

int solveUmbrik(Model&, SolveContext&, SolveReport&, std::ostream& err) {
  err << "femtool solve: umbrik's problems are not solved yet\n";
  return 1;
}

std::vector<Model> tessanModels(const mesh::TessanDeck&) { return {}; }

Model umbrikModel(const mesh::UmbrikDeck&) { return {}; }

}  // namespace femtool::solve
