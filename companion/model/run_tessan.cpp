// companion/model/run_tessan.cpp - tessan's stages in-process, problem after problem: its reader,
// band width, assembly, prescribed values, band solution and output tables, on its own structs
// with the report on a scratch unit. The derived results come from the program's double shadow
// (tessan_shadow.h).
#include <string>  // std::string

#include "companion/model/run_deck.h"
#include "companion/model/tessan_shadow.h"
#include "fieldsolve/assembly.h"
#include "fieldsolve/deck.h"
#include "fieldsolve/element.h"
#include "fieldsolve/results.h"
#include "recordio/recordio.h"

namespace femtool {

namespace {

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
  for (int e = 1; e <= P.NUMEL; ++e)
    m.elements.push_back({{P.NODES[e][1], P.NODES[e][2], P.NODES[e][3], P.NODES[e][4]},
                          P.NODES[e][4] == P.NODES[e][3] ? 3 : 4, P.MAT[e]});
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

void keepResults(const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S,
                 const fieldsolve::ElementWork& E, const fieldsolve::FieldResults& R) {
  Model& m = capture().models.back();
  ResultSet r;
  r.label = "problem " + std::to_string(P.NPROB);
  Field value{"value", 1, {}}, vx{"vx", 1, {}}, vy{"vy", 1, {}};
  for (int n = 1; n <= P.NUMNP; ++n) value.values.push_back(S.RHS[n]);
  for (int e = 1; e <= P.NUMEL; ++e) {
    vx.values.push_back(R.VX[e]);
    vy.values.push_back(R.VY[e]);
  }
  r.nodeFields.push_back(value);
  r.elementFields = {vx, vy};
  if (P.NTYPE == 1) {
    r.scalars.push_back({"torque", R.TORQUE});
    float GT = P.PROP[E.MTYPE][2] * P.PROP[E.MTYPE][1];
    if (GT != 0) r.scalars.push_back({"torque_constant", R.TORQUE / GT});
  }
  if (P.NQYES > 0)
    for (int l = 1; l <= P.NLINE; ++l) {
      FlowLine& f = m.flowLines[l - 1];
      float total = 0;
      for (int k = 1; k <= P.NELINE[l]; ++k) {
        float q = fieldsolve::elementFlow(P, R, P.LINEEL[l][k]);
        f.flows.push_back(q);
        total += q;
      }
      f.total = total;
      r.scalars.push_back({"line_flow_" + std::to_string(l), total});
    }
  m.results.push_back(r);
}

}  // namespace

int runTessanCapture(int argc, char** argv) {
  recordio::startRun(argc, argv);
  Capture& c = capture();
  fieldsolve::FieldProblem P{};
  fieldsolve::FieldSystem S{};
  fieldsolve::ElementWork E{};
  fieldsolve::FieldResults R{};
  fieldsolve::ShadowResults W{};
  fieldsolve::StatementLists L{};
  int32_t NERR = 0;
  bool allSolved = true;
  recordio::openUnit(5, c.deck, "OLD");
  recordio::openUnit(6, c.report, "UNKNOWN");
  c.stoppedAt = "the deck";
  // the stage is that of the first problem left unsolved, whatever later problems reach
  auto stage = [&c, &allSolved](std::string at) { if (allSolved) c.stoppedAt = std::move(at); };
  fieldsolve::DeckStatus status;
  while ((status = fieldsolve::readProblem(P, L, NERR)) == fieldsolve::DeckStatus::ProblemRead) {
    c.models.push_back(meshOf(P));
    stage("problem " + std::to_string(P.NPROB));
    if (!fieldsolve::computeBandWidth(P, S) || NERR > 0) {
      allSolved = false;
      continue;
    }
    fieldsolve::clearSystem(P, S);
    if (!fieldsolve::assembleSystem(P, S, E)) recordio::stopRun(2);
    c.models.back().system = tessanSystem(P, S);
    for (int i = 1; i <= P.NBC; ++i) fieldsolve::imposeNodalValue(P, S, P.BCNODE[i], P.BCVAL[P.BCNODE[i]]);
    stage("the band solution of problem " + std::to_string(P.NPROB));
    if (!fieldsolve::solveBand(P, S)) {  // a singular system: its message, then the next problem
      allSolved = false;
      continue;
    }
    fieldsolve::printNodalValues(P, S, L);
    fieldsolve::printCentroidResults(P, S, E, R);
    keepResults(P, S, E, R);
    keepTessanShadow(P, S, R, W, c.models.back().results.back());
    stage("the deck");
  }
  c.finished = status == fieldsolve::DeckStatus::DeckClosed && allSolved;
  return recordio::endRun();
}

}  // namespace femtool
