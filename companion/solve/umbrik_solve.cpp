// companion/solve/umbrik_solve.cpp - umbrik's physics on the sparse engine: element e joins nodes
// e and e + 1, as in the program, whatever its card says. The steady types (stress, flow) solve
// once; the time-dependent types (temperature, consolidation) factor (conductance + capacity)
// and step fully implicitly, each printed time one result set, until the total time or, for
// consolidation, a printed degree of consolidation of 0.98.
// Invariant: the decks umbrik refuses are refused here, named as umbrik names them.
#include <cmath>    // std::isfinite
#include <cstdio>   // std::snprintf
#include <ostream>  // std::ostream
#include <string>   // std::string, std::to_string
#include <utility>  // std::move
#include <vector>   // std::vector

#include "companion/solve/solve_programs.h"
#include "companion/solve/umbrik_element.h"
#include "companion/solve/umbrik_time.h"
#include "onedim/deck.h"    // materialRefused, tooManySteps
#include "onedim/tables.h"  // MAXSTEPS

namespace femtool::solve {

namespace {

// acceptChain - false, with the message, when a material has a negative constant (as umbrik
// refuses it), an element names a material or a node the deck does not have, or the areas (and
// for types 3 and 4 the initial values) are missing.
bool acceptChain(const Model& m, std::ostream& err) {
  const int materials = static_cast<int>(m.materialValues.size()) / 4;
  const int nodes = static_cast<int>(m.nodes.size());
  if (nodes < 2 || m.elements.size() != static_cast<size_t>(nodes - 1) || m.elementArea.size() != m.elements.size() ||
      (m.NTYPE >= 3 && m.initialValues.size() != m.nodes.size())) {
    err << "femtool solve: umbrik needs one chain of " << nodes - 1 << " elements with their areas"
        << (m.NTYPE >= 3 ? " and the initial values of its nodes" : "") << "\n";
    return false;
  }
  for (int k = 1; k <= materials; ++k) {  // umbrik's check of its material cards
    const double* v = &m.materialValues[static_cast<size_t>(k - 1) * 4];
    if (onedim::materialRefused(m.NTYPE, float(v[0]), float(v[1]), float(v[2]))) {
      err << "femtool solve: material " << k << ": K, C_MV and RO_DEN must not be negative\n";
      return false;
    }
  }
  for (size_t e = 0; e < m.elements.size(); ++e) {
    const Element& el = m.elements[e];
    if (el.material < 1 || el.material > materials) {
      err << "femtool solve: element " << e + 1 << " has material " << el.material
          << "; the deck has materials 1 to " << materials << "\n";
      return false;
    }
    for (int k = 0; k < 2; ++k)
      if (el.corners[k] < 1 || el.corners[k] > nodes) {
        err << "femtool solve: element " << e + 1 << " names node " << el.corners[k] << ", which is not in the chain\n";
        return false;
      }
  }
  return true;
}

// kStops - how umbrik ends on what the messages below name.
constexpr const char* kStops = "; umbrik stops there with a floating-point error\n";

// acceptValues - false, with the message, at the first area (and for types 3 and 4 initial value)
// that the deck's rules made no finite number: the line through two end values divides by 0
// where the mid-points of the end elements, or the chain's ends, coincide (or it overflows).
bool acceptValues(const Model& m, std::ostream& err) {
  for (size_t e = 0; e < m.elementArea.size(); ++e)
    if (!std::isfinite(float(m.elementArea[e]))) {
      err << "femtool solve: element " << e + 1 << ": its area is not a finite number (the line through the end "
          << "areas divides by 0 where their mid-points coincide, or overflows)" << kStops;
      return false;
    }
  for (size_t n = 0; m.NTYPE >= 3 && n < m.initialValues.size(); ++n)
    if (!std::isfinite(float(m.initialValues[n]))) {
      err << "femtool solve: node " << n + 1 << ": its initial value is not a finite number (the line through the "
          << "end values divides by 0 where the chain's ends coincide, or overflows)" << kStops;
      return false;
    }
  return true;
}

// finiteElement - every entry of the element's matrices and loads is a finite number.
bool finiteElement(const onedim::Element<double>& M) {
  for (int i = 1; i <= onedim::kElementNodes; ++i) {
    if (!std::isfinite(M.EF[i])) return false;
    for (int j = 1; j <= onedim::kElementNodes; ++j)
      if (!std::isfinite(M.ESM[i][j]) || !std::isfinite(M.ECM[i][j])) return false;
  }
  return true;
}

// acceptTimeData - the time increment and the step count umbrik takes.
bool acceptTimeData(const Model& m, std::ostream& err) {
  const float DT = static_cast<float>(m.DT), TTOTAL = static_cast<float>(m.TTOTAL);
  if (!(DT > 0.0f)) {
    err << "femtool solve: the time increment DT is " << DT << "; it must be above 0\n";
    return false;
  }
  if (onedim::tooManySteps(DT, TTOTAL)) {
    err << "femtool solve: TTOTAL / DT gives more than " << static_cast<long long>(onedim::MAXSTEPS) << " time steps\n";
    return false;
  }
  return true;
}

// chainNodes - element e joins nodes e and e + 1.
std::vector<int> chainNodes(const Model& m) {
  std::vector<int> nodes;
  for (int e = 1; e <= static_cast<int>(m.elements.size()); ++e) nodes.insert(nodes.end(), {e, e + 1});
  return nodes;
}

void reportSingular(int node, std::ostream& err) {
  err << "femtool solve: singular system: no value determined at node " << node
      << " (no prescribed value or support, or a zero material constant)\n";
}

// startChain - the chain's unknowns and pattern into s, its analysis begun beside it.
StartedAnalysis startChain(const Model& m, SolveContext& context, SparseSystem& s) {
  return startSystem(s, makeDofMap(static_cast<int>(m.nodes.size()), 1, roundedSupports(m)), chainNodes(m), 2,
                     solverOf(context));
}

// solved - the solution (with next, of every further right-hand side), or false with its
// message: a singular system (status 2) or a failure of the machine (status 1). The matrix of s
// is freed once the factorisation holds its copy: what follows needs the map, the right-hand
// side and the coupling only.
bool solved(StartedAnalysis analysis, SparseSystem& s, SolveReport& report, SparseSolution& out, int& status,
            std::ostream& err, const NextRightHandSide& next = {}) {
  out = solveAnalysedReleasing(std::move(analysis), s, next);
  if (out.ok) {
    addFigures(report, s.map.unknowns, out);
    return true;
  }
  if (out.failingNode != 0) {
    reportSingular(out.failingNode, err);
    status = 2;
  } else {
    err << "femtool solve: " << out.message << "\n";
    status = 1;
  }
  return false;
}

// Capacity - the consistent capacity of the chain, which multiplies the previous values on the
// right-hand side of every step: diagonal and coupling of node n with node n + 1, summed in
// element order.
struct Capacity {
  std::vector<double> diagonal, coupling;
};

// assembleChain - every element's matrices into s (the steady stiffness with the element loads,
// or conductance plus capacity) and, for types 3 and 4, the capacity into C; then the loads of
// the free nodes, after the element loads as the program adds them. False, with the message, at
// the first element whose matrices are no finite numbers (umbrik divides by 0 there).
bool assembleChain(const Model& m, SparseSystem& s, Capacity& C, std::ostream& err) {
  const UmbrikChain chain = makeUmbrikChain(m);
  const auto t = makeUmbrikElement();
  const size_t nodes = m.nodes.size();
  C.diagonal.assign(nodes, 0.0);
  C.coupling.assign(nodes, 0.0);
  for (int e = 1; e <= static_cast<int>(m.elements.size()); ++e) {
    loadUmbrikElement(m, chain, e, *t);
    umbrikMatrices(*t);
    const onedim::Element<double>& M = t->M;
    if (!finiteElement(M)) {
      err << "femtool solve: element " << e << ": its matrices are not finite numbers (a length of 0, or in "
          << "consolidation a zero RO_DEN)" << kStops;
      return false;
    }
    const double ke[4] = {M.ESM[1][1] + M.ECM[1][1], M.ESM[1][2] + M.ECM[1][2],
                          M.ESM[2][1] + M.ECM[2][1], M.ESM[2][2] + M.ECM[2][2]};
    const double fe[2] = {M.EF[1], M.EF[2]};
    const int ends[2] = {e, e + 1};
    addElement(s, ends, 2, ke, fe);
    C.diagonal[static_cast<size_t>(e - 1)] += M.ECM[1][1];
    C.diagonal[static_cast<size_t>(e)] += M.ECM[2][2];
    C.coupling[static_cast<size_t>(e - 1)] += M.ECM[1][2];
  }
  for (const NodalLoad& l : m.loads) addLoad(s, l.node, 0, static_cast<float>(l.fx));
  return true;
}

// steadyResults - the nodal values and the element stresses or velocities.
ResultSet steadyResults(const Model& m, const std::vector<double>& u) {
  ResultSet r;
  r.label = "steady";
  r.nodeFields.push_back({"value", 1, u});
  Field f{m.NTYPE == 2 ? "velocity" : "stress", 1, {}};
  const UmbrikChain chain = makeUmbrikChain(m);
  const auto t = makeUmbrikElement();
  for (int e = 1; e <= static_cast<int>(m.elements.size()); ++e) {
    loadUmbrikElement(m, chain, e, *t);
    f.values.push_back(umbrikElementResult(*t, u[static_cast<size_t>(e - 1)], u[static_cast<size_t>(e)]));
  }
  r.elementFields.push_back(f);
  r.shadow.values = u;
  r.shadow.elementFields = r.elementFields;
  return r;
}

int solveSteady(Model& m, SolveContext& context, SolveReport& report, std::ostream& err) {
  SparseSystem s;
  StartedAnalysis analysis = startChain(m, context, s);
  Capacity C;
  if (!assembleChain(m, s, C, err)) return 2;
  progressLine(context.progress, "umbrik: ordering " + std::to_string(s.map.unknowns) + " unknowns");
  SparseSolution solution;
  int status = 0;
  if (!solved(std::move(analysis), s, report, solution, status, err)) return status;
  const std::vector<double> u = fullSolution(s.map, solution.x);
  ResultSet r = steadyResults(m, u);
  r.reactions = reactionsOf(s, u);
  m.results.push_back(std::move(r));
  return 0;
}

// stepRightHandSide - the loads and the prescribed values' share (fixedPart), plus the capacity
// times the previous values at every free node.
std::vector<double> stepRightHandSide(const std::vector<double>& fixedPart, const DofMap& map, const Capacity& C,
                                      const std::vector<double>& before) {
  std::vector<double> rhs = fixedPart;
  const size_t nodes = before.size();
  for (size_t n = 0; n < nodes; ++n) {
    const int u = map.unknown[n];
    if (u < 0) continue;
    double term = 0;  // in the program's order: the row above, the diagonal, the row below
    if (n > 0) term = term + C.coupling[n - 1] * before[n - 1];
    term = term + C.diagonal[n] * before[n];
    if (n + 1 < nodes) term = term + C.coupling[n] * before[n + 1];
    rhs[static_cast<size_t>(u)] += term;
  }
  return rhs;
}

// stepResults - the result set of a printed pass.
ResultSet stepResults(const Model& m, const UmbrikTime& t, double TELAPS, const std::vector<double>& u) {
  char label[32];
  std::snprintf(label, sizeof label, "t = %.6g", TELAPS);
  ResultSet r;
  r.label = label;
  r.time = TELAPS;
  r.nodeFields.push_back({"value", 1, u});
  if (m.NTYPE == 4) {
    r.scalars.push_back({"time_factor", onedim::timeFactor(t.shadow, TELAPS)});
    r.scalars.push_back({"degree", degreeOfConsolidation(t, u)});
  }
  r.shadow.values = u;
  return r;
}

// Stepping - the state of the time stepping between the solutions of its steps.
struct Stepping {
  const Model& m;
  const UmbrikTime t;
  const std::vector<double> fixedPart;  // the loads and the prescribed values' share
  const DofMap& map;
  const Capacity& C;
  const Progress& progress;
  long long k = 1;        // the step solved last
  std::vector<double> u;  // the nodal values of step k - 1, then of step k
  std::vector<ResultSet> printed;
  std::string failure;  // why the stepping stopped short, as umbrik would stop
};

// nextStep - after the solution x of step k: its result set when it is printed; false when the
// stepping ends (past the total time, or a printed degree of consolidation of 0.98), else the
// right-hand side of step k + 1.
bool nextStep(Stepping& s, const std::vector<double>& x, std::vector<double>& rhs) {
  s.u = fullSolution(s.map, x);
  const float TELAPS = stepTime32(s.t, s.k);
  if (!(TELAPS <= static_cast<float>(s.m.TTOTAL))) return false;  // solved but not printed: the end
  if (printedAt(s.t, TELAPS)) {
    s.printed.push_back(stepResults(s.m, s.t, stepTime64(s.t, s.k), s.u));
    progressLine(s.progress, "umbrik: step " + std::to_string(s.k) + ", " + s.printed.back().label + " printed");
    const double degree = s.m.NTYPE == 4 ? degreeOfConsolidation(s.t, s.u) : 0.0;
    if (!std::isfinite(degree)) {
      s.failure = "femtool solve: the degree of consolidation at " + s.printed.back().label + " is not a finite "
                  "number (the integral of the initial values over the layer is 0)" + kStops;
      return false;
    }
    if (s.m.NTYPE == 4 && !onedim::stillConsolidating(degree)) return false;
  }
  ++s.k;
  rhs = stepRightHandSide(s.fixedPart, s.map, s.C, s.u);
  return true;
}

// solveTransient - the matrix of every step factored once; each step's right-hand side from the
// values of the step before (the initial values first), until nextStep ends the stepping.
int solveTransient(Model& m, SolveContext& context, SolveReport& report, std::ostream& err) {
  if (!acceptTimeData(m, err)) return 2;
  SparseSystem s;
  StartedAnalysis analysis = startChain(m, context, s);
  Capacity C;
  if (!assembleChain(m, s, C, err)) return 2;
  Stepping stepping{m, umbrikTime(m), s.rhs, s.map, C, context.progress, 1, std::vector<double>(m.nodes.size()), {}, {}};
  if (m.NTYPE == 4 && !std::isfinite(stepping.t.shadow.TFCOEF)) {
    err << "femtool solve: the consolidation constants are not finite numbers (a layer of no thickness, or an "
        << "element with a zero C_MV or RO_DEN)" << kStops;
    return 2;
  }
  for (size_t n = 0; n < stepping.u.size(); ++n) stepping.u[n] = static_cast<float>(m.initialValues[n]);
  s.rhs = stepRightHandSide(stepping.fixedPart, s.map, C, stepping.u);
  progressLine(context.progress, "umbrik: stepping " + std::to_string(s.map.unknowns) + " unknowns");
  SparseSolution solution;
  int status = 0;
  const NextRightHandSide next = [&stepping](const std::vector<double>& x, std::vector<double>& rhs) {
    return nextStep(stepping, x, rhs);
  };
  if (!solved(std::move(analysis), s, report, solution, status, err, next)) return status;
  if (!stepping.failure.empty()) {
    err << stepping.failure;
    return 2;
  }
  for (ResultSet& r : stepping.printed) m.results.push_back(std::move(r));
  return 0;
}

}  // namespace

int solveUmbrik(Model& m, SolveContext& context, SolveReport& report, std::ostream& err) {
  if (!acceptChain(m, err) || !acceptValues(m, err)) return 2;
  if (!refuseTooLarge(static_cast<int64_t>(m.nodes.size()), static_cast<int64_t>(m.elements.size()), 1, 2, err)) return 1;
  return m.NTYPE >= 3 ? solveTransient(m, context, report, err) : solveSteady(m, context, report, err);
}

}  // namespace femtool::solve
