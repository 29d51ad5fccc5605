// companion/model/run_korvel.cpp - korvel's own run in-process (korvel::runObserved), on the
// capture's scratch files, with an observer that fills the model from the program's tables: the
// mesh once the deck is read, the results and the double shadow (korvel_shadow.h) once the
// report's results are printed and measured. The stages, their messages and the status are the
// program's, because they are its code; the observer only names the stage the run has reached.
#include <string>  // std::string

#include "companion/model/derived.h"
#include "companion/model/korvel_shadow.h"
#include "companion/model/node_codes.h"
#include "companion/model/result_fields.h"
#include "companion/model/run_deck.h"
#include "stress/driver.h"
#include "stress/element.h"
#include "stress/observer.h"

namespace femtool {

namespace {

Model meshOf(const korvel::Deck& d) {
  Model m;
  m.program = Program::Korvel;
  m.title = std::string(d.TITLE, sizeof d.TITLE);
  m.NTYPE = d.NTYPE;
  m.bodyForce = d.NBODY == 1;
  m.materialStride = 4;
  for (int k = 1; k <= d.NUMMAT; ++k)
    for (double v : {d.E[k], d.PR[k], d.RHO[k], d.THICK[k]}) m.materialValues.push_back(v);
  for (int n = 1; n <= d.NUMNP; ++n) {
    m.nodes.push_back({d.X[n], d.Y[n]});
    addKorvelCode(m, n, d.KODE[n], d.UX[n], d.UY[n]);
  }
  for (int e = 1; e <= d.NUMEL; ++e) {
    Element el{{}, korvel::cornersInUse(d, e), d.NOD[e][korvel::kElementMaterial]};
    for (int c = 1; c <= korvel::kCorners; ++c) el.corners[static_cast<size_t>(c - 1)] = d.NOD[e][c];
    m.elements.push_back(el);
  }
  for (int l = 1; l <= d.NUMSL; ++l)
    m.edgeLoads.push_back({d.NODI[l], d.NODJ[l], d.XI[l], d.XJ[l], d.YI[l], d.YJ[l], 0});
  m.nodeLine.assign(m.nodes.size(), 0);
  m.elementLine.assign(m.elements.size(), 0);
  return m;
}

void keepResults(const korvel::Deck& d, const korvel::System& S, const korvel::ElementWork& w, Model& m) {
  ResultSet r;
  r.label = "steady";
  Field u{kDisplacement, 2, {}};
  for (int k = 1; k <= S.NEQ; ++k) u.values.push_back(S.R[k]);
  r.nodeFields.push_back(u);
  for (int k = 0; k < 7; ++k) {  // SIG 1 to 7 under the idealisation's names; no hoop stress in the plane
    const char* name = stressName(d.NTYPE, kStressFields[k].stress);
    if (!name) continue;
    Field f{name, 1, {}};
    for (int e = 1; e <= d.NUMEL; ++e) f.values.push_back(w.SIG[e][k + 1]);
    r.elementFields.push_back(f);
  }
  m.results.push_back(r);
}

// The observer's calls: each names the stage the run goes on to, so that a run that ends before
// its results says where.

void deckRead(void* context, const korvel::Deck& deck) {
  Capture& c = captureOf(context);
  c.models.push_back(meshOf(deck));
  c.stoppedAt = "the band width check";
}

void bandChecked(void* context, const korvel::Deck&, const korvel::System&) {
  captureOf(context).stoppedAt = "the assembly";
}

void assembled(void* context, const korvel::Deck&, const korvel::System&) {
  captureOf(context).stoppedAt = "the band solution";
}

void solved(void* context, const korvel::Deck&, const korvel::System&, const korvel::Shadow&) {
  captureOf(context).stoppedAt = "the centroid stresses";
}

// resultsPrinted - the results and the shadow's; a shadow that failed leaves the run unfinished
// (the program has said why on standard error and ends with status 2).
void resultsPrinted(void* context, const korvel::Deck& deck, const korvel::System& S,
                    const korvel::ElementWork& work, const korvel::Shadow& H, const korvel::RunLoss& loss) {
  Capture& c = captureOf(context);
  keepResults(deck, S, work, c.models.back());
  c.stoppedAt = "the double-precision solution";
  c.finished = keepKorvelShadow(deck, S, H, loss, c.models.back());
}

}  // namespace

int runKorvelCapture(int argc, char** argv) {
  Capture& c = capture();
  const korvel::Observer observer{.context = &c,
                                  .deckRead = deckRead,
                                  .bandChecked = bandChecked,
                                  .assembled = assembled,
                                  .solved = solved,
                                  .resultsPrinted = resultsPrinted};
  const korvel::Files files{c.deck, c.report, c.trace};
  c.stoppedAt = "the deck";
  return korvel::runObserved(argc, argv, observer, &files);
}

}  // namespace femtool
