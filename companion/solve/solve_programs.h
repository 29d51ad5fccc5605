// companion/solve/solve_programs.h - the seam between femtool solve's command and each program's
// physics on the sparse engine (sparse_system.h). The input of every program is the neutral
// Model: from a Gmsh mesh and its setup (the build functions of companion/mesh/ give the deck's
// tables, unlimited) or from a deck read by femtool's card readers without the table limits.
// Each program's solve fills the model's result sets as the program's report would (and the
// double results, which here are the only ones) and adds its figures to the SolveReport.
#pragma once
#include <cstdint>  // int64_t
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/model/model.h"
#include "companion/solve/progress.h"
#include "companion/solve/sparse_system.h"

namespace femtool::solve {

// roundedSupports - the prescribed values as the programs hold them, 32-bit reals.
inline std::vector<Support> roundedSupports(const Model& m) {
  std::vector<Support> supports = m.supports;
  for (Support& s : supports) s.value = static_cast<float>(s.value);
  return supports;
}

struct SolveContext {
  SolveOptions solver;
  Progress progress;
};

// solverOf - the context's solver options, their progress lines on the context's progress.
inline SolveOptions solverOf(SolveContext& context) {
  SolveOptions solver = context.solver;
  solver.progress = &context.progress;
  return solver;
}

// cornerNodes - the four corners of every element, element by element, as startSystem takes them.
inline std::vector<int> cornerNodes(const Model& m) {
  std::vector<int> nodes;
  nodes.reserve(m.elements.size() * 4);
  for (const Element& e : m.elements) nodes.insert(nodes.end(), e.corners.begin(), e.corners.end());
  return nodes;
}

// SolveReport - the figures of the whole command, summed over its problems and time steps:
// unknowns and factor nonzeros of the largest system, the worst residual, time per phase.
struct SolveReport {
  int64_t unknowns = 0;
  SolveFigures figures;
  double residual = 0;
  int systems = 0;  // systems factorised
};

// addFigures - one solve's figures into the report.
void addFigures(SolveReport& report, int64_t unknowns, const SparseSolution& solution);

// Each program's solve of its models: 0 solved; 2 a fault of the model (a singular system named
// on err as the program names it, an element refused); 1 the machine failed (memory, library).
int solveKorvel(Model& m, SolveContext& context, SolveReport& report, std::ostream& err);
int solveTessan(Model& m, SolveContext& context, SolveReport& report, std::ostream& err);
int solveUmbrik(Model& m, SolveContext& context, SolveReport& report, std::ostream& err);

// refuseTooLarge - false, with the estimate and what is available on err, when a mesh of this
// size would not fit in memory; called before anything is assembled.
bool refuseTooLarge(int64_t nodes, int64_t elements, int components, int nodesPerElement,
                    std::ostream& err);

}  // namespace femtool::solve
