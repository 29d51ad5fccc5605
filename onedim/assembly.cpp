// onedim/assembly.cpp - set-up, element loop and the solution passes of every problem type.
// Exports the stages of assembly.h. Element e always joins the global nodes e and e + 1; band
// entry (r, b) couples equation r with variable r + b - 1, and only the upper band is stored.
// Invariant: every entry is summed in the same order in every pass, so each bit is fixed.
#include "onedim/assembly.h"

#include <algorithm>  // std::max, std::min
#include <cstdint>    // int32_t

#include "onedim/elements.h"
#include "onedim/formats.h"
#include "recordio/recordio.h"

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

// addNodalLoads - the loads of the free nodes into RHS, as formPass adds them.
void addNodalLoads(const Deck& deck, System& system) {
  for (int i = 1; i <= deck.NUMNP; ++i)
    if (deck.KODE[i] == 0) system.RHS[i] += deck.DISP_FORCE[i];
}

// formPass - WK = stiffness + capacity (zero for the steady types, added all the same), the
// loads of the free nodes into RHS, then the prescribed values imposed.
void formPass(const Deck& deck, System& system) {
  bandsolve::BandMatrix SK = system.stiffness();
  bandsolve::BandMatrix CP = system.capacity();
  bandsolve::BandMatrix WK = system.work();
  for (int i = 1; i <= deck.NUMNP; ++i)
    for (int b = 1; b <= deck.MBAND; ++b) WK.at(i, b) = SK.at(i, b);
  addNodalLoads(deck, system);
  for (int i = 1; i <= deck.NUMNP; ++i)
    for (int b = 1; b <= deck.MBAND; ++b) WK.at(i, b) += CP.at(i, b);
  system.NIMPOSED = 0;
  for (int n = 1; n <= deck.NUMNP; ++n)
    if (deck.KODE[n] != 0)
      bandsolve::imposeValueRecorded(WK, system.RHS, deck.NUMNP, deck.MBAND, n,
                                     deck.DISP_FORCE[n], system.IMPOSED, system.NIMPOSED);
}

// capacityTerm - the sum s of node i: (a) the rows c = i-MBAND+1..i-1 above, then (b) the band
// columns b = 1..last of row i; first and last as addCapacityTerms bounds them.
float capacityTerm(const float* CP, const float* UPREV, int i, int first, int last) {
  float s = 0.0f;
  for (int c = first; c <= i - 1; ++c) s = s + CP[(c - 1) * MAXBW + (i - c)] * UPREV[c];
  for (int b = 1; b <= last; ++b) s = s + CP[(i - 1) * MAXBW + (b - 1)] * UPREV[i + b - 1];
  return s;
}

// edgeTerms - capacityTerm of the nodes lo..hi, each bounded by the ends of the system.
void edgeTerms(const Deck& deck, System& system, int lo, int hi) {
  for (int i = lo; i <= hi; ++i) {
    const int first = std::max(1, i - deck.MBAND + 1);
    const int last = std::min(deck.MBAND, deck.NUMNP - i + 1);
    const float s = capacityTerm(system.CPBAND, system.UPREV, i, first, last);
    system.RHS[i] += deck.KODE[i] != 0 ? 0.0f : s;
  }
}

// interiorTerms - capacityTerm of the nodes lo..hi, whose rows all reach MBAND columns both
// ways: bounds fixed at compile time.
template <int MBAND>
void interiorTerms(const float* CP, const float* UPREV, const int32_t* KODE, float* RHS, int lo,
                   int hi) {
  for (int i = lo; i <= hi; ++i) {
    const float s = capacityTerm(CP, UPREV, i, i - MBAND + 1, MBAND);
    RHS[i] += KODE[i] != 0 ? 0.0f : s;
  }
}

// addCapacityTerms - RHS += capacity times the previous values, for every free node (a
// prescribed node adds 0.0). Each sum s starts at 0.0 and takes (a) the rows above whose band
// reaches node i, then (b) row i itself inside the system, so every RHS entry is the same sum in
// the same order; the interior nodes, whose bounds are fixed, go through interiorTerms.
void addCapacityTerms(const Deck& deck, System& system) {
  const int MBAND = deck.MBAND;
  const int NUMNP = deck.NUMNP;
  const int lo = MBAND, hi = NUMNP - MBAND + 1;  // the interior nodes
  if ((MBAND != 2 && MBAND != 3) || lo > hi) {
    edgeTerms(deck, system, 1, NUMNP);
    return;
  }
  edgeTerms(deck, system, 1, lo - 1);
  if (MBAND == 2) interiorTerms<2>(system.CPBAND, system.UPREV, deck.KODE, system.RHS, lo, hi);
  else interiorTerms<3>(system.CPBAND, system.UPREV, deck.KODE, system.RHS, lo, hi);
  edgeTerms(deck, system, hi + 1, NUMNP);
}

// warnAccuracy - the first pass of a run whose estimated relative error exceeds the limit (the
// time steps after the first reuse the first step's factors and are not checked again: their
// matrix is the same).
void warnAccuracy(System& system, double error) {
  if (error <= bandsolve::kErrorWarning || system.WARNED) return;
  system.WARNED = true;
  recordio::writeWarning("umbrik", "estimated relative error of the nodal values " +
                                       recordio::percentText(error) +
                                       " from 32-bit rounding; try a finer mesh or elements of "
                                       "more even length and stiffness");
}

// solveAndKeep - factors WK (keeping it and RHS for the checks), solves for u in RHS and keeps
// it in UPREV. A pivot that rounding cannot tell from zero writes its node to the report and the
// console and returns false.
bool solveAndKeep(const Deck& deck, System& system) {
  bandsolve::BandMatrix WK = system.work();
  bandsolve::BandMatrix KEPT = system.kept();
  if (const int32_t node = bandsolve::keepAndFactor(WK, KEPT, system.RHS, system.RHSKEPT,
                                                    deck.NUMNP, deck.MBAND)) {
    for (int unit : {6, recordio::consoleUnit}) recordio::writeFormatted(unit, kSingular, {node});
    return false;
  }
  warnAccuracy(system, bandsolve::substituteAndEstimate(KEPT, system.RHSKEPT, WK, system.RHS,
                                                        system.CORR, deck.NUMNP, deck.MBAND));
  for (int i = 1; i <= deck.NUMNP; ++i) system.UPREV[i] = system.RHS[i];
  return true;
}

}  // namespace

void setUpSystem(const Deck& deck, System& system) {
  system.FACTORED = false;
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
  system.FACTORED = false;  // the matrices change: the next step factors anew
  for (int e = 1; e <= deck.NUMNP - 1; ++e) {
    ElementMatrices M = {};
    if (deck.NTYPE >= 3) transientElement(deck, e, M);
    else steadyElement(deck, e, M);
    scatter(deck, system, e, M);
  }
}

bool solveSteady(const Deck& deck, System& system) {
  formPass(deck, system);
  return solveAndKeep(deck, system);
}

bool solveTimeStep(const Deck& deck, System& system) {
  for (int i = 1; i <= deck.NUMNP; ++i) system.RHS[i] = 0.0f;  // the loads are added anew
  if (!system.FACTORED) {  // the first step forms, imposes and factors the matrix, and checks it
    formPass(deck, system);
    addCapacityTerms(deck, system);
    if (!solveAndKeep(deck, system)) return false;
    system.FACTORED = true;
    return true;
  }
  // Every later step: the same right-hand side operations, in the same order, on the same factors.
  addNodalLoads(deck, system);
  bandsolve::replayImposition(system.IMPOSED, system.NIMPOSED, system.RHS);
  addCapacityTerms(deck, system);
  bandsolve::BandMatrix WK = system.work();
  bandsolve::substituteBand(WK, system.RHS, deck.NUMNP, deck.MBAND);
  for (int i = 1; i <= deck.NUMNP; ++i) system.UPREV[i] = system.RHS[i];
  return true;
}

}  // namespace onedim
