// companion/model/run_korvel.cpp - korvel's stages in-process: its reader, band width check, assembly,
// band solution and centroid stresses, run on its own structs with the report and trace on
// scratch units. The derived results come from the program's double shadow (korvel_shadow.h).
#include <string>  // std::string

#include "companion/model/korvel_shadow.h"
#include "companion/model/node_codes.h"
#include "companion/model/result_fields.h"
#include "companion/model/run_deck.h"
#include "recordio/recordio.h"
#include "stress/assembly.h"
#include "stress/deck.h"
#include "stress/driver.h"
#include "stress/element.h"
#include "stress/results.h"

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
  for (int e = 1; e <= d.NUMEL; ++e)
    m.elements.push_back({{d.NOD[e][1], d.NOD[e][2], d.NOD[e][3], d.NOD[e][4]},
                          d.NOD[e][4] == d.NOD[e][3] ? 3 : 4, d.NOD[e][5]});
  for (int l = 1; l <= d.NUMSL; ++l)
    m.edgeLoads.push_back({d.NODI[l], d.NODJ[l], d.XI[l], d.XJ[l], d.YI[l], d.YJ[l], 0});
  m.nodeLine.assign(m.nodes.size(), 0);
  m.elementLine.assign(m.elements.size(), 0);
  return m;
}

void keepResults(const korvel::Deck& d, const korvel::System& S, const korvel::ElementWork& w) {
  Model& m = capture().models.back();
  ResultSet r;
  r.label = "steady";
  Field u{"displacement", 2, {}};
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

}  // namespace

int runKorvelCapture(int argc, char** argv) {
  recordio::startRun(argc, argv);
  Capture& c = capture();
  korvel::Deck deck{};
  korvel::System system{};
  korvel::ElementWork work{};
  korvel::Shadow shadow{};
  recordio::openUnit(5, c.deck, "OLD");
  recordio::openUnit(6, c.report, "REPLACE");
  recordio::openUnit(7, c.trace, "REPLACE");
  c.stoppedAt = "the deck";
  if (!korvel::readDeck(deck)) recordio::stopRun(2);
  c.models.push_back(meshOf(deck));
  c.stoppedAt = "the band width check";
  if (!korvel::checkBandwidth(deck, system)) recordio::stopRun(2);
  c.stoppedAt = "the assembly";
  if (!korvel::assembleSystem(deck, system, work)) recordio::stopRun(2);
  c.stoppedAt = "the band solution";
  if (!korvel::solveSystem(deck, system, shadow)) recordio::stopRun(2);
  korvel::writeDisplacements(deck, system, work.LIST);
  c.stoppedAt = "the centroid stresses";
  if (!korvel::centroidStresses(deck, system, work)) recordio::stopRun(2);
  keepResults(deck, system, work);
  c.stoppedAt = "the double-precision solution";
  if (!keepKorvelShadow(deck, system, work, shadow, c.models.back())) recordio::stopRun(2);
  c.finished = true;
  return recordio::endRun();
}

}  // namespace femtool
