// onedim/assembly.cpp - set-up, element loop and solution pass of every problem type.
// Element e always joins the global nodes e and e + 1; band entry (r, b) couples equation r
// with variable r + b - 1, and only the upper band is stored. Types 3 and 4 run the pass once
// per time step with the time and capacity terms of timestep.cpp.
#include "onedim/assembly.h"

#include "bandsolve/band.h"
#include "onedim/elements.h"
#include "onedim/tables.h"
#include "onedim/timestep.h"

namespace onedim {

namespace {

bandsolve::BandMatrix SK{SKBAND, MAXNP, MAXBW};
bandsolve::BandMatrix CP{CPBAND, MAXNP, MAXBW};
bandsolve::BandMatrix WK{WKBAND, MAXNP, MAXBW};

// scatter - adds element e's loads to RHS and its upper-band coefficients to SK (and CP).
void scatter(int e, const ElementMatrices& M) {
  for (int i = 1; i <= 2; ++i) {
    const int r = e + i - 1;
    RHS[r] += M.EF[i];
    for (int j = 1; j <= 2; ++j) {
      const int b = (e + j - 1) - r + 1;  // band column of global node c = e + j - 1
      if (b <= 0) continue;              // the lower-triangle coefficient is not stored
      SK.at(r, b) += M.ESM[i][j];
      if (NTYPE >= 3) CP.at(r, b) += M.ECM[i][j];
    }
  }
}

}  // namespace

void setUpSystem() {
  for (int i = 1; i <= NUMNP; ++i) {
    UPREV[i] = NTYPE >= 3 ? VINIT[i] : 0.0f;
    RHS[i] = 0.0f;
    for (int b = 1; b <= MBAND; ++b) WK.at(i, b) = SK.at(i, b) = CP.at(i, b) = 0.0f;
  }
}

void assembleSystem() {
  if (NTYPE == 4) consolidationConstants();  // the same at every element's turn: formed once
  for (int e = 1; e <= NUMNP - 1; ++e) {
    ElementMatrices M = {};
    if (NTYPE >= 3) transientElement(e, M);
    else steadyElement(e, M);
    scatter(e, M);
  }
}

void solvePass() {
  ++ISTEP;
  if (NTYPE >= 3) timeOfPass();
  for (int i = 1; i <= NUMNP; ++i) {
    if (NTYPE >= 3) RHS[i] = 0.0f;
    for (int b = 1; b <= MBAND; ++b) WK.at(i, b) = SK.at(i, b);
  }
  for (int i = 1; i <= NUMNP; ++i)
    if (KODE[i] == 0) RHS[i] += DISP_FORCE[i];  // nodal loads of the free nodes
  for (int i = 1; i <= NUMNP; ++i)
    for (int b = 1; b <= MBAND; ++b) WK.at(i, b) += CP.at(i, b);
  for (int n = 1; n <= NUMNP; ++n)
    if (KODE[n] != 0) bandsolve::imposeValue(WK, RHS, NUMNP, MBAND, n, DISP_FORCE[n]);
  if (NTYPE >= 3) addCapacityTerms();
  bandsolve::factorBand(WK, NUMNP, MBAND);
  bandsolve::substituteBand(WK, RHS, NUMNP, MBAND);
  for (int i = 1; i <= NUMNP; ++i) UPREV[i] = RHS[i];
}

}  // namespace onedim
