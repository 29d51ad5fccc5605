// companion/model/run_umbrik.cpp - umbrik's stages in-process: its reader, the system set-up, the
// element loop and either the steady pass or the time steps, on its own structs with the report
// on a scratch unit. Each printed step (the one the report prints: within 0.45 DT of an output
// time, not past TTOTAL) becomes one result set, with the program's double shadow beside it
// (umbrik_shadow.h); the steady types also keep the shadow's system, for the reactions.
#include <cmath>   // std::fabs
#include <cstdio>  // std::snprintf
#include <string>  // std::string

#include "companion/model/node_codes.h"
#include "companion/model/run_deck.h"
#include "companion/model/umbrik_shadow.h"
#include "onedim/assembly.h"
#include "onedim/deck.h"
#include "onedim/elements.h"
#include "onedim/results.h"
#include "onedim/timestep.h"
#include "recordio/recordio.h"

namespace femtool {

namespace {

Model meshOf(const onedim::Deck& d) {
  Model m;
  m.program = Program::Umbrik;
  m.components = 1;
  m.title = std::string(d.TITLE, sizeof d.TITLE);
  m.NTYPE = d.NTYPE;
  m.bodyForce = d.NBODY == 1;
  m.materialStride = 4;
  for (int k = 1; k <= d.NUMMAT; ++k)
    for (double v : {d.K[k], d.C_MV[k], d.RO_DEN[k], d.MATDENS[k]}) m.materialValues.push_back(v);
  for (int n = 1; n <= d.NUMNP; ++n) {
    m.nodes.push_back({0, d.Y[n]});
    addUmbrikCode(m, n, d.KODE[n], d.DISP_FORCE[n]);
  }
  for (int e = 1; e < d.NUMNP; ++e) {
    m.elements.push_back({{d.NODE_I[e], d.NODE_J[e], 0, 0}, 2, d.MTYPE[e]});
    m.elementArea.push_back(d.AREA[e]);
  }
  for (int k = 1; k <= d.NUMTC; ++k)
    m.edgeLoads.push_back({d.TRELEM[k], d.TRELEM[k] + 1, d.TRAC[k], d.TRAC[k], 0, 0, 0});
  if (d.NTYPE >= 3)
    for (int k = 1; k <= d.NTIME; ++k) m.outputTimes.push_back(d.TOUT[k]);
  m.DT = d.DT;
  m.TTOTAL = d.TTOTAL;
  if (d.NTYPE >= 3) m.initialValues.assign(d.VINIT + 1, d.VINIT + 1 + d.NUMNP);
  m.nodeLine.assign(m.nodes.size(), 0);
  m.elementLine.assign(m.elements.size(), 0);
  return m;
}

ResultSet valuesOf(const onedim::Deck& d, const onedim::System& S, const std::string& label, double time) {
  ResultSet r;
  r.label = label;
  r.time = time;
  Field u{"value", 1, {}};
  for (int n = 1; n <= d.NUMNP; ++n) u.values.push_back(S.RHS[n]);
  r.nodeFields.push_back(u);
  return r;
}

void keepSteady(const onedim::Deck& d, const onedim::System& S) {
  ResultSet r = valuesOf(d, S, "steady", 0);
  r.elementFields.push_back(umbrikElementResults(d, S));
  keepUmbrikSteady(d, S, r);
  capture().models.back().results.push_back(r);
}

// printed - the step is one the report prints.
bool printed(const onedim::Deck& d, const onedim::TimeState& t) {
  if (t.TELAPS > d.TTOTAL) return false;
  for (int i = 1; i <= d.NTIME; ++i)
    if (std::fabs(t.TELAPS - d.TOUT[i]) < d.DT * 0.45f) return true;
  return false;
}

void keepStep(const onedim::Deck& d, const onedim::System& S, const onedim::TimeState& t) {
  char label[32];
  std::snprintf(label, sizeof label, "t = %.6g", double(t.TELAPS));
  ResultSet r = valuesOf(d, S, label, t.TELAPS);
  if (d.NTYPE == 4) {
    r.scalars.push_back({"time_factor", t.TFACT});
    r.scalars.push_back({"degree", t.DEGCON});
  }
  keepUmbrikStep(d, S, t, r);
  capture().models.back().results.push_back(r);
}

}  // namespace

int runUmbrikCapture(int argc, char** argv) {
  recordio::startRun(argc, argv);
  Capture& c = capture();
  onedim::Deck deck{};
  onedim::System system{};
  onedim::TimeState time{};
  onedim::DeckWork work{};
  recordio::openUnit(8, c.deck, "OLD");
  recordio::openUnit(6, c.report, "UNKNOWN");
  c.stoppedAt = "the deck";
  if (!onedim::readDeck(deck, work)) recordio::stopRun(2);
  c.models.push_back(meshOf(deck));
  c.stoppedAt = "the band solution";
  if (deck.NTYPE >= 3) {
    onedim::setUpTime(deck, time);
    onedim::warnUnmatchedOutputTimes(deck, time);  // as umbrik warns, on the run's standard error
  }
  onedim::setUpSystem(deck, system);
  if (deck.NTYPE == 4) onedim::consolidationConstants(deck, time);
  onedim::assembleSystem(deck, system);
  if (deck.NTYPE < 3) {
    c.models.back().system = umbrikSystem(deck, system);
    if (!onedim::solveSteady(deck, system)) recordio::stopRun(2);
    onedim::writeSteadyResults(deck, system);
    keepSteady(deck, system);
  } else {
    bool goOn = true;
    while (goOn) {
      onedim::beginStep(deck, time);
      if (!onedim::solveTimeStep(deck, system)) recordio::stopRun(2);
      bool kept = printed(deck, time);
      goOn = onedim::reportStep(deck, system, time);
      if (kept) keepStep(deck, system, time);
    }
  }
  c.finished = true;
  return recordio::endRun();
}

}  // namespace femtool
