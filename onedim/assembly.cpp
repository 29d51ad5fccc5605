// onedim/assembly.cpp - set-up, element loop and the solution passes of every problem type.
// Exports the stages of assembly.h. Element e always joins the global nodes e and e + 1; band
// entry (r, b) couples equation r with variable r + b - 1, and only the upper band is stored.
// Invariant: every entry is summed in the same order in every pass, so each bit is fixed.
#include "onedim/assembly.h"

#include <algorithm>  // std::max, std::min
#include <cstdint>    // int32_t

#include "onedim/elements.h"
#include "onedim/formats.h"
#include "onedim/singular.h"
#include "recordio/recordio.h"

namespace onedim {

namespace {

using bandsolve::Band;

// scatter - adds element e's loads to RHS and its matrices to the stiffness (and the capacity).
template <class Real>
void scatter(const Deck& deck, BandSystem<Real>& system, int e, const Element<Real>& M) {
  int LM[kElementNodes + 1];  // the equations of the element's rows
  elementEquations(e, LM);
  for (int k = 1; k <= kElementNodes; ++k) system.RHS[LM[k]] += M.EF[k];
  bandsolve::Band<Real> SK = system.stiffness();
  bandsolve::addElementMatrix(SK, LM, M.ESM);
  if (deck.NTYPE < 3) return;
  bandsolve::Band<Real> CP = system.capacity();
  bandsolve::addElementMatrix(CP, LM, M.ECM);
}

// assembleTables - the element loop in one precision.
template <class Real>
void assembleTables(const Deck& deck, BandSystem<Real>& system) {
  for (int e = 1; e <= deck.NUMNP - 1; ++e) {
    Element<Real> M = {};
    if (deck.NTYPE >= 3) transientElement(deck, e, M);
    else steadyElement(deck, e, M);
    scatter(deck, system, e, M);
  }
}

// clearTables - RHS zero, UPREV the initial values (types 3 and 4), the band tables zero.
template <class Real>
void clearTables(const Deck& deck, BandSystem<Real>& system) {
  bandsolve::Band<Real> SK = system.stiffness();
  bandsolve::Band<Real> CP = system.capacity();
  bandsolve::Band<Real> WK = system.work();
  for (int i = 1; i <= deck.NUMNP; ++i) {
    system.UPREV[i] = deck.NTYPE >= 3 ? Real(deck.VINIT[i]) : Real(0);
    system.RHS[i] = 0;
    for (int b = 1; b <= deck.MBAND; ++b) {
      CP.at(i, b) = 0;
      SK.at(i, b) = 0;
      WK.at(i, b) = 0;
    }
  }
}

// addNodalLoads - the loads of the free nodes into RHS, as formPass adds them.
template <class Real>
void addNodalLoads(const Deck& deck, BandSystem<Real>& system) {
  for (int i = 1; i <= deck.NUMNP; ++i)
    if (deck.KODE[i] == 0) system.RHS[i] += Real(deck.DISP_FORCE[i]);
}

// formPass - WK = stiffness + capacity (zero for the steady types, added all the same), the
// loads of the free nodes into RHS, then the prescribed values imposed.
template <class Real>
void formPass(const Deck& deck, BandSystem<Real>& system) {
  bandsolve::Band<Real> SK = system.stiffness();
  bandsolve::Band<Real> CP = system.capacity();
  bandsolve::Band<Real> WK = system.work();
  for (int i = 1; i <= deck.NUMNP; ++i)
    for (int b = 1; b <= deck.MBAND; ++b) WK.at(i, b) = SK.at(i, b);
  addNodalLoads(deck, system);
  for (int i = 1; i <= deck.NUMNP; ++i)
    for (int b = 1; b <= deck.MBAND; ++b) WK.at(i, b) += CP.at(i, b);
  system.NIMPOSED = 0;
  for (int n = 1; n <= deck.NUMNP; ++n)
    if (deck.KODE[n] != 0)
      bandsolve::imposeValueRecorded(WK, system.RHS, deck.NUMNP, deck.MBAND, n,
                                     Real(deck.DISP_FORCE[n]), system.IMPOSED, system.NIMPOSED);
}

// capacityTerm - the sum s of node i: (a) the rows c = i-MBAND+1..i-1 above, then (b) the band
// columns b = 1..last of row i; first and last as addCapacityTerms bounds them.
template <class Real>
Real capacityTerm(const Real* CP, const Real* UPREV, int i, int first, int last) {
  Real s = 0;
  for (int c = first; c <= i - 1; ++c) s = s + CP[(c - 1) * MAXBW + (i - c)] * UPREV[c];
  for (int b = 1; b <= last; ++b) s = s + CP[(i - 1) * MAXBW + (b - 1)] * UPREV[i + b - 1];
  return s;
}

// edgeTerms - capacityTerm of the nodes lo..hi, each bounded by the ends of the system.
template <class Real>
void edgeTerms(const Deck& deck, BandSystem<Real>& system, int lo, int hi) {
  for (int i = lo; i <= hi; ++i) {
    const int first = std::max(1, i - deck.MBAND + 1);
    const int last = std::min(deck.MBAND, deck.NUMNP - i + 1);
    const Real s = capacityTerm(system.CPBAND, system.UPREV, i, first, last);
    system.RHS[i] += deck.KODE[i] != 0 ? Real(0) : s;
  }
}

// interiorTerms - capacityTerm of the nodes lo..hi, whose rows all reach MBAND columns both
// ways: bounds fixed at compile time.
template <int MBAND, class Real>
void interiorTerms(const Real* CP, const Real* UPREV, const int32_t* KODE, Real* RHS, int lo,
                   int hi) {
  for (int i = lo; i <= hi; ++i) {
    const Real s = capacityTerm(CP, UPREV, i, i - MBAND + 1, MBAND);
    RHS[i] += KODE[i] != 0 ? Real(0) : s;
  }
}

// addCapacityTerms - RHS += capacity times the previous values, for every free node (a
// prescribed node adds 0.0). Each sum s starts at 0.0 and takes (a) the rows above whose band
// reaches node i, then (b) row i itself inside the system, so every RHS entry is the same sum in
// the same order; the interior nodes, whose bounds are fixed, go through interiorTerms.
template <class Real>
void addCapacityTerms(const Deck& deck, BandSystem<Real>& system) {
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

// formStep - the right-hand side of a time step in one precision: the loads anew, then (the
// first step) the pass's matrix and its impositions, or (every later step) the impositions'
// recorded changes of RHS, then the capacity terms.
template <class Real>
void formStep(const Deck& deck, BandSystem<Real>& system, bool factored) {
  for (int i = 1; i <= deck.NUMNP; ++i) system.RHS[i] = 0;  // the loads are added anew
  if (factored) {
    addNodalLoads(deck, system);
    bandsolve::replayImposition(system.IMPOSED, system.NIMPOSED, system.RHS);
  } else {
    formPass(deck, system);
  }
  addCapacityTerms(deck, system);
}

// kChainSingular - the fraction of its diagonal as assembled and imposed below which a pivot of
// the shadow's elimination is taken for zero; 2^-40, below the 2^-36 of the band solver, as the
// bound of roundingPivot catches the free chains that a fraction of the diagonal cannot tell
// (docs/umbrik.md, the singular test).
constexpr double kChainSingular = 0x1p-40;

// singularNode - the shadow's elimination with the two singular tests: a pivot at most
// kChainSingular of its diagonal as assembled and imposed, or one that the rounding of the
// elimination could have left from zero (roundingPivot); the first failing node, or 0.
int singularNode(const Deck& deck, System& system) {
  bandsolve::Band<double> WK64 = system.shadow.work();
  bandsolve::keepDiagonal(WK64, deck.NUMNP, system.DIAG);
  for (int i = 1; i < deck.NUMNP; ++i) system.COUPLE[i] = WK64.at(i, 2);
  if (const int node =
          bandsolve::factorBand(WK64, deck.NUMNP, deck.MBAND, system.DIAG, kChainSingular))
    return node;
  return roundingPivot(WK64, deck.NUMNP, system.DIAG, system.COUPLE);
}

// factorBoth - the shadow's elimination first, with the singular tests: a failing pivot writes
// its node to the report and the console and returns false. The system is regular, so the
// report's elimination runs without a test (an exactly zero 32-bit pivot divides, and the trap
// reports it).
bool factorBoth(const Deck& deck, System& system) {
  if (const int32_t node = singularNode(deck, system)) {
    for (int unit : {6, recordio::consoleUnit}) recordio::writeFormatted(unit, kSingular, {node});
    return false;
  }
  bandsolve::BandMatrix WK = system.work();
  bandsolve::factorBand<float>(WK, deck.NUMNP, deck.MBAND, nullptr);
  return true;
}

// substituteBoth - u of the report and of the shadow, kept in UPREV.
void substituteBoth(const Deck& deck, System& system) {
  bandsolve::substitutePair(system.work(), system.RHS, system.shadow.work(), system.shadow.RHS,
                            deck.NUMNP, deck.MBAND);
  for (int i = 1; i <= deck.NUMNP; ++i) {
    system.UPREV[i] = system.RHS[i];
    system.shadow.UPREV[i] = system.shadow.RHS[i];
  }
}

}  // namespace

void setUpSystem(const Deck& deck, System& system) {
  system.FACTORED = false;
  clearTables<float>(deck, system);
  clearTables(deck, system.shadow);
}

void assembleSystem(const Deck& deck, System& system) {
  system.FACTORED = false;  // the matrices change: the next step factors anew
  assembleTables<float>(deck, system);
  assembleTables(deck, system.shadow);
}

bool solveSteady(const Deck& deck, System& system) {
  formPass<float>(deck, system);
  formPass(deck, system.shadow);
  if (!factorBoth(deck, system)) return false;
  substituteBoth(deck, system);
  return true;
}

bool solveTimeStep(const Deck& deck, System& system) {
  formStep<float>(deck, system, system.FACTORED);
  formStep(deck, system.shadow, system.FACTORED);
  if (!system.FACTORED) {  // the first step factors the matrix of every step, and tests it
    if (!factorBoth(deck, system)) return false;
    system.FACTORED = true;
  }
  substituteBoth(deck, system);
  return true;
}

}  // namespace onedim
