// companion/solve/tessan_solve.cpp - tessan's physics on the sparse engine, one problem a model:
// the element matrices and the torsion load of every element, the prescribed values eliminated,
// the direct solve, then what the report prints (the nodal values, the centroid pairs, the line
// flows, the torque) from the program's own formulas in double, and the reactions.
// Invariant: the problems tessan refuses are refused here, named as tessan names them.
#include <cstddef>  // size_t
#include <ostream>  // std::ostream
#include <string>   // std::string, std::to_string
#include <utility>  // std::move
#include <vector>   // std::vector

#include "companion/solve/solve_programs.h"
#include "companion/solve/tessan_element.h"

namespace femtool::solve {

namespace {

std::string problemName(const Model& m) { return "problem " + std::to_string(m.problem); }

// acceptProblem - false, with the message, when an element names a material the problem does not
// have (tessan leaves such a problem unsolved, or reads a row nobody gave) or a node outside it,
// or a prescribed value or a line of flow names what the problem lacks.
bool acceptProblem(const Model& m, std::ostream& err) {
  const int count = m.materialStride > 0 ? static_cast<int>(m.materialValues.size()) / m.materialStride : 0;
  const int NUMNP = static_cast<int>(m.nodes.size()), NUMEL = static_cast<int>(m.elements.size());
  const std::string at = "femtool solve: " + problemName(m) + ": ";
  if (NUMEL == 0) {
    err << at << "the problem has no elements\n";
    return false;
  }
  for (int e = 1; e <= NUMEL; ++e) {
    const Element& el = m.elements[static_cast<size_t>(e - 1)];
    if (el.material < 1 || el.material > count) {
      err << at << "element " << e << " has material " << el.material << "; the problem has materials 1 to " << count << "\n";
      return false;
    }
    for (int n : el.corners)
      if (n < 1 || n > NUMNP) {
        err << at << "element " << e << " names node " << n << "; the problem has nodes 1 to " << NUMNP << "\n";
        return false;
      }
  }
  for (const Support& s : m.supports)
    if (s.node < 1 || s.node > NUMNP) {
      err << at << "a prescribed value names node " << s.node << "; the problem has nodes 1 to " << NUMNP << "\n";
      return false;
    }
  for (size_t l = 0; l < m.flowLines.size(); ++l)
    for (int e : m.flowLines[l].elements)
      if (e < 1 || e > NUMEL) {
        err << at << "line of flow " << l + 1 << " names element " << e << "; the problem has elements 1 to " << NUMEL << "\n";
        return false;
      }
  return true;
}

// assembleElements - every element's ESM and EF into s, in element order; false at the first
// element of non-positive area, with tessan's message.
bool assembleElements(const Model& m, SparseSystem& s, TessanElement& t, std::ostream& err) {
  double ke[16], fe[4];
  for (int e = 1; e <= static_cast<int>(m.elements.size()); ++e) {
    loadTessanElement(m, e, t);
    if (!tessanMatrix(t)) {
      err << "femtool solve: " << problemName(m) << ": negative area element " << e
          << " (its corners run clockwise, or its diagonals are parallel)\n";
      return false;
    }
    for (int i = 1; i <= 4; ++i) {
      fe[i - 1] = t.E.EF[i];
      for (int j = 1; j <= 4; ++j) ke[(i - 1) * 4 + (j - 1)] = t.E.ESM[i][j];
    }
    addElement(s, m.elements[static_cast<size_t>(e - 1)].corners.data(), 4, ke, fe);
  }
  return true;
}

// reportSingular - tessan's message for a system it cannot solve, naming the node.
void reportSingular(const Model& m, int node, std::ostream& err) {
  err << "femtool solve: " << problemName(m) << ": singular system: no value determined at node "
      << node << " (no prescribed value, or a zero material constant)\n";
}

// addLineFlows - each line's element flows and total (summed in the line's order) into m and r.
void addLineFlows(Model& m, const Field& vx, const Field& vy, TessanElement& t, ResultSet& r) {
  for (size_t l = 0; l < m.flowLines.size(); ++l) {
    FlowLine& line = m.flowLines[l];
    line.flows.clear();
    double total = 0.0;
    for (int e : line.elements) {
      loadTessanElement(m, e, t);
      const double q = tessanFlow(t, vx.values[static_cast<size_t>(e - 1)], vy.values[static_cast<size_t>(e - 1)]);
      line.flows.push_back(q);
      total += q;
    }
    line.total = total;
    r.scalars.push_back({"line_flow_" + std::to_string(l + 1), total});
  }
}

// deriveResults - the report's results of the solved problem from the nodal values u: the pairs
// element by element (with the torque summed in element order), the torque and its constant for
// torsion, the flows of every line of flow the model holds.
ResultSet deriveResults(Model& m, const std::vector<double>& u, TessanElement& t) {
  ResultSet r;
  r.label = problemName(m);
  Field vx{"vx", 1, {}}, vy{"vy", 1, {}};
  double TORQUE = 0.0;
  int MTYPE = 0;  // the material of the last element, whose G and THETA divide the torque
  for (int e = 1; e <= static_cast<int>(m.elements.size()); ++e) {
    loadTessanElement(m, e, t);
    TORQUE += tessanPair(m, e, u, t);
    vx.values.push_back(t.R.VX[1]);
    vy.values.push_back(t.R.VY[1]);
    MTYPE = m.elements[static_cast<size_t>(e - 1)].material;
  }
  r.nodeFields.push_back({"value", 1, u});
  r.elementFields = {vx, vy};
  if (m.NTYPE == 1) {
    r.scalars.push_back({"torque", TORQUE});
    const size_t first = static_cast<size_t>(MTYPE - 1) * 3;
    if (static_cast<float>(m.materialValues[first]) != 0.0f && static_cast<float>(m.materialValues[first + 1]) != 0.0f)
      r.scalars.push_back({"torque_constant", tessanTorqueConstant(m, MTYPE, TORQUE)});
  }
  addLineFlows(m, vx, vy, t, r);
  r.shadow.values = u;  // the double results are the only ones
  r.shadow.elementFields = r.elementFields;
  return r;
}

}  // namespace

int solveTessan(Model& m, SolveContext& context, SolveReport& report, std::ostream& err) {
  if (!acceptProblem(m, err)) return 2;
  const int NUMNP = static_cast<int>(m.nodes.size());
  if (m.supports.empty()) {  // every element takes a constant field to zero: singular
    reportSingular(m, NUMNP, err);
    return 2;
  }
  if (!refuseTooLarge(NUMNP, static_cast<int64_t>(m.elements.size()), 1, 4, err)) return 1;
  const DofMap map = makeDofMap(NUMNP, 1, roundedSupports(m));
  progressLine(context.progress, "tessan " + problemName(m) + ": assembling " +
                                     std::to_string(m.elements.size()) + " elements");
  SparseSystem s;
  StartedAnalysis analysis = startSystem(s, map, cornerNodes(m), 4, solverOf(context));
  progressLine(context.progress, "tessan " + problemName(m) + ": ordering " + std::to_string(map.unknowns) +
                                     " unknowns, " + std::to_string(s.rowIndex.size()) + " entries of the matrix");
  const auto t = makeTessanElement();
  if (!assembleElements(m, s, *t, err)) return 2;
  const SparseSolution solution = solveAnalysedReleasing(std::move(analysis), s);  // the reactions keep what they need
  if (!solution.ok) {
    if (solution.failingNode == 0) {
      err << "femtool solve: " << problemName(m) << ": " << solution.message << "\n";
      return 1;
    }
    reportSingular(m, solution.failingNode, err);
    return 2;
  }
  addFigures(report, map.unknowns, solution);
  const std::vector<double> u = fullSolution(map, solution.x);
  ResultSet r = deriveResults(m, u, *t);
  r.reactions = reactionsOf(s, u);
  m.results.push_back(std::move(r));
  return 0;
}

}  // namespace femtool::solve
