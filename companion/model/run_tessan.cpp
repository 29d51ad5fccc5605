// companion/model/run_tessan.cpp - tessan's own run in-process, watched: fieldsolve::runObserved on
// the deck and the scratch report, with an observer that fills one model per problem from the
// program's structs (the mesh as read, the system as assembled, the results and
// their double shadow, tessan_shadow.h). Every message and status is the program's.
#include <string>  // std::string, std::to_string

#include "companion/model/derived.h"
#include "companion/model/result_fields.h"
#include "companion/model/run_deck.h"
#include "companion/model/tessan_shadow.h"
#include "fieldsolve/driver.h"
#include "fieldsolve/element.h"
#include "fieldsolve/observer.h"
#include "fieldsolve/results.h"

namespace femtool {

namespace {

// What the observer keeps between its calls; plain, as the run's frame may be left by a trap.
struct Watch {
  Capture* capture;
  bool allSolved;  // no problem so far was left unsolved
};

Model meshOf(const fieldsolve::FieldProblem& P) {
  Model m;
  m.program = Program::Tessan;
  m.components = 1;
  m.problem = P.NPROB;
  m.title = std::string(P.TITLE, sizeof P.TITLE);
  m.NTYPE = P.NTYPE;
  m.materialStride = 3;
  for (int k = 1; k <= P.NUMMAT; ++k)
    for (int j = 1; j <= 3; ++j) m.materialValues.push_back(P.PROP[k][j]);
  for (int n = 1; n <= P.NUMNP; ++n) m.nodes.push_back({P.X[n], P.Y[n]});
  for (int e = 1; e <= P.NUMEL; ++e) {
    Element element;
    for (int k = 1; k <= fieldsolve::kCorners; ++k) element.corners[k - 1] = P.NODES[e][k];
    const int32_t* c = P.NODES[e];  // a last corner that repeats the one before it: a triangle
    element.cornerCount = c[fieldsolve::kCorners] == c[fieldsolve::kCorners - 1] ? fieldsolve::kCorners - 1
                                                                                : fieldsolve::kCorners;
    element.material = P.MAT[e];
    m.elements.push_back(element);
  }
  for (int i = 1; i <= P.NBC; ++i) {  // a node outside the problem (a card error) has no value
    const int node = P.BCNODE[i];
    m.supports.push_back({node, 0, node >= 1 && node <= P.NUMNP ? P.BCVAL[node] : 0.0});
  }
  if (P.NQYES != 0)
    for (int l = 1; l <= P.NLINE; ++l) {
      FlowLine f;
      for (int k = 1; k <= P.NELINE[l]; ++k) f.elements.push_back(P.LINEEL[l][k]);
      m.flowLines.push_back(f);
    }
  m.nodeLine.assign(m.nodes.size(), 0);
  m.elementLine.assign(m.elements.size(), 0);
  return m;
}

// resultsOf - the printed results of a solved problem: the nodal values, the centroid pairs, the
// torque and its constant (torsion) and each line's flows and total (lines of flow asked for).
ResultSet resultsOf(const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S,
                    const fieldsolve::ElementWork& E, const fieldsolve::FieldResults& R, Model& m) {
  ResultSet r;
  r.label = "problem " + std::to_string(P.NPROB);
  Field value{kValue, 1, {}}, vx{kPairX, 1, {}}, vy{kPairY, 1, {}};
  for (int n = 1; n <= P.NUMNP; ++n) value.values.push_back(S.RHS[n]);
  for (int e = 1; e <= P.NUMEL; ++e) {
    vx.values.push_back(R.VX[e]);
    vy.values.push_back(R.VY[e]);
  }
  r.nodeFields.push_back(value);
  r.elementFields = {vx, vy};
  if (P.NTYPE == 1) {
    r.scalars.push_back({"torque", R.TORQUE});
    r.scalars.push_back({"torque_constant", fieldsolve::torqueConstant(P, E.MTYPE, R.TORQUE)});
  }
  if (P.NQYES > 0)
    for (int l = 1; l <= P.NLINE; ++l) {
      FlowLine& f = m.flowLines[l - 1];
      for (int k = 1; k <= P.NELINE[l]; ++k) f.flows.push_back(R.FLOW[l][k]);
      f.total = R.TOTAL[l];
      r.scalars.push_back({"line_flow_" + std::to_string(l), R.TOTAL[l]});
    }
  return r;
}

// stage - where the run stands, kept until the first problem left unsolved.
void stage(Watch& w, std::string at) {
  if (w.allSolved) w.capture->stoppedAt = std::move(at);
}

void deckRead(void* context, const fieldsolve::FieldProblem& P, fieldsolve::DeckStatus deck) {
  Watch& w = *static_cast<Watch*>(context);
  if (deck == fieldsolve::DeckStatus::DeckClosed) w.capture->finished = w.allSolved;
  if (deck != fieldsolve::DeckStatus::ProblemRead) return;
  w.capture->models.push_back(meshOf(P));
  stage(w, "problem " + std::to_string(P.NPROB));
}

void assembled(void* context, const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S) {
  static_cast<Watch*>(context)->capture->models.back().system = tessanSystem(P, S);
}

// imposed - the prescribed values are part of the problem's stages; what follows is its solution.
void imposed(void* context, const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem&) {
  stage(*static_cast<Watch*>(context), "the band solution of problem " + std::to_string(P.NPROB));
}

void solved(void* context, const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S,
            const fieldsolve::ElementWork& E, const fieldsolve::FieldResults& R,
            const fieldsolve::ShadowResults& W) {
  Model& m = static_cast<Watch*>(context)->capture->models.back();
  m.results.push_back(resultsOf(P, S, E, R, m));
  keepTessanShadow(P, S, R, W, m.results.back());
}

// problemEnded - a problem reported in full (its results usable or not) leaves the run at the
// deck; any other end leaves it where it stopped.
void problemEnded(void* context, const fieldsolve::FieldProblem&, fieldsolve::SolveStatus status) {
  Watch& w = *static_cast<Watch*>(context);
  if (status == fieldsolve::SolveStatus::Solved || status == fieldsolve::SolveStatus::Unusable)
    stage(w, "the deck");
  else
    w.allSolved = false;
}

}  // namespace

int runTessanCapture(int argc, char** argv) {
  Capture& c = capture();
  c.stoppedAt = "the deck";
  Watch watch{&c, true};
  const fieldsolve::Observer observer{.context = &watch,
                                      .deckRead = deckRead,
                                      .assembled = assembled,
                                      .imposed = imposed,
                                      .solved = solved,
                                      .problemEnded = problemEnded};
  const fieldsolve::Files files{c.deck, c.report};
  return fieldsolve::runObserved(argc, argv, observer, &files);
}

}  // namespace femtool
