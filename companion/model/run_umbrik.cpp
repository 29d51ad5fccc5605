// companion/model/run_umbrik.cpp - umbrik's own run in-process, watched: onedim::runObserved on the
// deck and the scratch report, with an observer that fills the model from the program's structs.
// Each step the report prints becomes one result set, with the program's double shadow beside it
// (umbrik_shadow.h); the steady types also keep the shadow's system, for the reactions. Every
// message and status is the program's.
#include <cstdio>  // std::snprintf
#include <string>  // std::string

#include "companion/model/derived.h"
#include "companion/model/node_codes.h"
#include "companion/model/run_deck.h"
#include "companion/model/umbrik_shadow.h"
#include "onedim/driver.h"
#include "onedim/elements.h"
#include "onedim/observer.h"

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
    m.elements.push_back({{d.NODE_I[e], d.NODE_J[e], 0, 0}, onedim::kElementNodes, d.MTYPE[e]});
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
  Field u{kValue, 1, {}};
  for (int n = 1; n <= d.NUMNP; ++n) u.values.push_back(S.RHS[n]);
  r.nodeFields.push_back(u);
  return r;
}

void deckRead(void* context, const onedim::Deck& deck) {
  Capture& c = captureOf(context);
  c.models.push_back(meshOf(deck));
  c.stoppedAt = "the band solution";
}

void assembled(void* context, const onedim::Deck& deck, const onedim::System& system) {
  if (deck.NTYPE < 3) captureOf(context).models.back().system = umbrikSystem(deck, system);
}

// stepPrinted - a printed step of types 3 and 4: its nodal values, the consolidation summary,
// and the shadow's values with the loss of the step.
void stepPrinted(void* context, const onedim::Deck& d, const onedim::System& S, const onedim::TimeState& t) {
  char label[32];
  std::snprintf(label, sizeof label, "t = %.6g", double(t.TELAPS));
  ResultSet r = valuesOf(d, S, label, t.TELAPS);
  if (d.NTYPE == 4) {
    r.scalars.push_back({"time_factor", t.TFACT});
    r.scalars.push_back({"degree", t.DEGCON});
  }
  keepUmbrikStep(d, S, t, r);
  captureOf(context).models.back().results.push_back(r);
}

// solved - the end of the results: the steady pass's set, with its shadow and loss; the time
// steps have been kept as they were printed.
void solved(void* context, const onedim::Deck& d, const onedim::System& S, const onedim::TimeState&,
            const onedim::RunLoss& loss) {
  Capture& c = captureOf(context);
  if (d.NTYPE < 3) {
    ResultSet r = valuesOf(d, S, "steady", 0);
    r.elementFields.push_back(umbrikElementResults(d, S));
    keepUmbrikSteady(d, S, loss, r);
    c.models.back().results.push_back(r);
  }
  c.finished = true;
}

}  // namespace

int runUmbrikCapture(int argc, char** argv) {
  Capture& c = capture();
  c.stoppedAt = "the deck";
  const onedim::Observer observer{
      .context = &c, .deckRead = deckRead, .assembled = assembled, .stepPrinted = stepPrinted, .solved = solved};
  const onedim::Files files{c.deck, c.report};
  return onedim::runObserved(argc, argv, observer, &files);
}

}  // namespace femtool
