// companion/model/umbrik_shadow.cpp - umbrik's double system copied from the shadow's band, and the
// shadow's results and losses of a kept result set.
#include "companion/model/umbrik_shadow.h"

#include "companion/model/result_fields.h"
#include "onedim/measure.h"
#include "onedim/results.h"

namespace femtool {

namespace {

const char* elementResultName(const onedim::Deck& deck) { return deck.NTYPE == 2 ? kUmbrikVelocity : kUmbrikStress; }

// lossesOf - the kinds the report printed, in its order: the nodal values and the element results
// under the program's names of them, the consolidation summary (the worse of its time factor and
// degree) under one name whichever of the two it is.
std::vector<Loss> lossesOf(const onedim::RunLoss& run) {
  std::vector<Loss> losses;
  for (const bandsolve::ResultLoss* l : {&run.nodal, &run.element})
    if (l->kind) losses.push_back({l->kind, l->place, l->loss, l->at});
  if (run.summary.kind) losses.push_back({"consolidation summary", run.summary.place, run.summary.loss, run.summary.at});
  return losses;
}

}  // namespace

LinearSystem umbrikSystem(const onedim::Deck& deck, const onedim::System& system) {
  LinearSystem s = makeSystem(deck.NUMNP);
  for (int i = 1; i <= deck.NUMNP; ++i) {
    s.f[i - 1] = system.shadow.RHS[i];
    if (deck.KODE[i] == 0) s.f[i - 1] += double(deck.DISP_FORCE[i]);
    else {
      s.prescribed[i - 1] = 1;
      s.value[i - 1] = deck.DISP_FORCE[i];
    }
    for (int j = 1; j <= deck.MBAND && i + j - 1 <= deck.NUMNP; ++j) {
      s.K[static_cast<size_t>(i - 1) * s.n + (i + j - 2)] = system.shadow.stiffnessEntry(i, j);
      s.K[static_cast<size_t>(i + j - 2) * s.n + (i - 1)] = system.shadow.stiffnessEntry(i, j);
    }
  }
  return s;
}

Field umbrikElementResults(const onedim::Deck& deck, const onedim::System& system) {
  Field f{elementResultName(deck), 1, {}};
  for (int e = 1; e < deck.NUMNP; ++e) f.values.push_back(onedim::elementResult(deck, system.RHS, e));
  return f;
}

void keepUmbrikSteady(const onedim::Deck& deck, const onedim::System& system, const onedim::RunLoss& loss,
                      ResultSet& r) {
  r.shadow.values.assign(system.shadow.RHS + 1, system.shadow.RHS + 1 + deck.NUMNP);
  Field f{elementResultName(deck), 1, {}};
  for (int e = 1; e < deck.NUMNP; ++e) f.values.push_back(onedim::elementResult(deck, system.shadow.RHS, e));
  r.shadow.elementFields = {f};
  r.shadow.losses = lossesOf(loss);
}

void keepUmbrikStep(const onedim::Deck& deck, const onedim::System& system, const onedim::TimeState& time,
                    ResultSet& r) {
  r.shadow.values.assign(system.shadow.RHS + 1, system.shadow.RHS + 1 + deck.NUMNP);
  r.shadow.losses = lossesOf(onedim::printedStepLoss(deck, system, time));
}

}  // namespace femtool
