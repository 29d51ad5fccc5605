// onedim/assembly.cpp - set-up, element loop and the solution passes of every problem type.
// Exports the stages of assembly.h. Element e always joins the global nodes e and e + 1; band
// entry (r, b) couples equation r with variable r + b - 1, and only the upper band is stored.
// Invariant: every entry is summed in the same order in every pass, so each bit is fixed.
#include "onedim/assembly.h"

#include <algorithm>  // std::max, std::min

#include "onedim/elements.h"

namespace onedim {

namespace {

// scatter - adds element e's loads to RHS and its matrices to the stiffness (and the capacity).
void scatter(const Deck& deck, System& system, int e, const ElementMatrices& M) {
  const int LM[3] = {0, e, e + 1};  // the equations of the element's two rows
  system.RHS[e] += M.EF[1];
  system.RHS[e + 1] += M.EF[2];
  bandsolve::BandMatrix SK = system.stiffness();
  bandsolve::addElementMatrix(SK, LM, M.ESM);
  if (deck.NTYPE < 3) return;
  bandsolve::BandMatrix CP = system.capacity();
  bandsolve::addElementMatrix(CP, LM, M.ECM);
}

// formPass - WK = stiffness + capacity (zero for the steady types, added all the same), the
// loads of the free nodes into RHS, then the prescribed values imposed.
void formPass(const Deck& deck, System& system) {
  bandsolve::BandMatrix SK = system.stiffness();
  bandsolve::BandMatrix CP = system.capacity();
  bandsolve::BandMatrix WK = system.work();
  for (int i = 1; i <= deck.NUMNP; ++i)
    for (int b = 1; b <= deck.MBAND; ++b) WK.at(i, b) = SK.at(i, b);
  for (int i = 1; i <= deck.NUMNP; ++i)
    if (deck.KODE[i] == 0) system.RHS[i] += deck.DISP_FORCE[i];  // nodal loads of the free nodes
  for (int i = 1; i <= deck.NUMNP; ++i)
    for (int b = 1; b <= deck.MBAND; ++b) WK.at(i, b) += CP.at(i, b);
  for (int n = 1; n <= deck.NUMNP; ++n)
    if (deck.KODE[n] != 0)
      bandsolve::imposeValue(WK, system.RHS, deck.NUMNP, deck.MBAND, n, deck.DISP_FORCE[n]);
}

// addCapacityTerms - RHS += capacity times the previous values, for every free node (a
// prescribed node adds 0.0).
void addCapacityTerms(const Deck& deck, System& system) {
  const bandsolve::BandMatrix CP = system.capacity();
  const int MBAND = deck.MBAND;
  const int NUMNP = deck.NUMNP;
  for (int i = 1; i <= NUMNP; ++i) {
    float s = 0.0f;
    const int first = std::max(1, i - MBAND + 1);  // (a) the rows above whose band reaches i
    for (int c = first; c <= i - 1; ++c) s = s + CP.at(c, i - c + 1) * system.UPREV[c];
    const int last = std::min(MBAND, NUMNP - i + 1);  // (b) row i itself, inside the system
    for (int b = 1; b <= last; ++b) s = s + CP.at(i, b) * system.UPREV[i + b - 1];
    if (deck.KODE[i] != 0) s = 0.0f;
    system.RHS[i] += s;
  }
}

// solveAndKeep - factors WK, solves for u in RHS and keeps it in UPREV.
void solveAndKeep(const Deck& deck, System& system) {
  bandsolve::BandMatrix WK = system.work();
  bandsolve::factorBand(WK, deck.NUMNP, deck.MBAND);
  bandsolve::substituteBand(WK, system.RHS, deck.NUMNP, deck.MBAND);
  for (int i = 1; i <= deck.NUMNP; ++i) system.UPREV[i] = system.RHS[i];
}

}  // namespace

void setUpSystem(const Deck& deck, System& system) {
  bandsolve::BandMatrix SK = system.stiffness();
  bandsolve::BandMatrix CP = system.capacity();
  bandsolve::BandMatrix WK = system.work();
  for (int i = 1; i <= deck.NUMNP; ++i) {
    system.UPREV[i] = deck.NTYPE >= 3 ? deck.VINIT[i] : 0.0f;
    system.RHS[i] = 0.0f;
    for (int b = 1; b <= deck.MBAND; ++b) {
      CP.at(i, b) = 0.0f;
      SK.at(i, b) = 0.0f;
      WK.at(i, b) = 0.0f;
    }
  }
}

void assembleSystem(const Deck& deck, System& system) {
  for (int e = 1; e <= deck.NUMNP - 1; ++e) {
    ElementMatrices M = {};
    if (deck.NTYPE >= 3) transientElement(deck, e, M);
    else steadyElement(deck, e, M);
    scatter(deck, system, e, M);
  }
}

void solveSteady(const Deck& deck, System& system) {
  formPass(deck, system);
  solveAndKeep(deck, system);
}

void solveTimeStep(const Deck& deck, System& system) {
  for (int i = 1; i <= deck.NUMNP; ++i) system.RHS[i] = 0.0f;  // the loads are added anew
  formPass(deck, system);
  addCapacityTerms(deck, system);
  solveAndKeep(deck, system);
}

}  // namespace onedim
