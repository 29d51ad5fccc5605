// onedim/tables.h - the limits and the plain structs of umbrik: the deck, the banded system with
// its double shadow, the time-stepping state and the deck's work lists, owned by run and passed
// to each stage.
// Every table is 1-based (size N+1, entry 0 unused); a node, element or material number of the
// deck indexes its table directly. Nothing is allocated; run value-initialises each struct, so
// every stage may rely on zero starts. Invariant: no stage indexes a table beyond its limit; the
// deck checks guard every number.
#pragma once
#include <cstdint>  // int32_t

#include "bandsolve/band.h"
#include "bandsolve/loss.h"
#include "recordio/recordio.h"

namespace onedim {

constexpr int MAXNP = 101;   // nodes
constexpr int MAXEL = 100;   // elements (always nodes - 1)
constexpr int MAXMAT = 100;  // materials
constexpr int MAXTC = 100;   // traction cards
constexpr int MAXOUT = 50;   // output time levels
constexpr int MAXBW = 3;     // band columns of the global matrices
constexpr double MAXSTEPS = 1000000.0;  // time steps TTOTAL / DT of types 3 and 4

// The deck as read, with what is derived from it (ELEN, the areas and initial values).
struct Deck {
  // Problem parameters, deck record 2, in deck order.
  int32_t NUMNP;   // number of nodes
  int32_t NUMMAT;  // number of material cards
  int32_t NUMTC;   // number of traction cards, 0 none
  int32_t NBODY;   // 1 applies the body force
  int32_t NTYPE;   // 1 (or below) stress-deformation, 2 flow, 3 temperature, 4 consolidation
  int32_t MBAND;   // band columns the solution uses, 2 or 3
  int32_t NTIME;   // number of output times (types 3 and 4)
  int32_t IAREA;   // area option: 2 linear, 3 one per element, else one for all
  char TITLE[104];  // deck record 1

  // Material table, row m = material m.
  float K[MAXMAT + 1];        // modulus, permeability or conductivity
  float C_MV[MAXMAT + 1];     // specific heat or coefficient of volume compressibility
  float RO_DEN[MAXMAT + 1];   // density or unit weight of water
  float MATDENS[MAXMAT + 1];  // body force per unit volume

  // Node table.
  int32_t KODE[MAXNP + 1];      // 0 free (DISP_FORCE a load), else prescribed
  float Y[MAXNP + 1];           // coordinate
  float DISP_FORCE[MAXNP + 1];  // nodal load or prescribed value
  float ELEN[MAXEL + 1];        // Y(e+1) - Y(e), signed

  // Element table.
  int32_t NODE_I[MAXEL + 1];  // first node (echoed; time-dependent element length)
  int32_t NODE_J[MAXEL + 1];  // second node
  int32_t MTYPE[MAXEL + 1];   // material number
  float AREA[MAXEL + 1];      // cross-section area

  // Traction table.
  int32_t TRELEM[MAXTC + 1];  // element loaded
  float TRAC[MAXTC + 1];      // load per unit length

  // Time data, output times and initial values (types 3 and 4).
  float DT;                // time increment
  float TTOTAL;            // total solution time
  int32_t INIOPT;          // initial value option: 2 linear, 3 one per node, else one
  float TOUT[MAXOUT + 1];  // output times
  float VINIT[MAXNP + 1];  // initial temperature or pore pressure
};

// The global matrices and vectors of one precision; upper band storage row-major, entry (r, b)
// at [(r-1)*MAXBW + b-1], viewed through stiffness(), capacity() and work().
template <class Real>
struct BandSystem {
  Real SKBAND[MAXNP * MAXBW];  // stiffness or conductance
  Real CPBAND[MAXNP * MAXBW];  // capacity (types 3 and 4)
  Real WKBAND[MAXNP * MAXBW];  // matrix of the current pass, then its factors
  Real RHS[MAXNP + 1];         // right-hand side, then the solution u
  Real UPREV[MAXNP + 1];       // nodal values of the last pass
  // Kept from the first time step: the matrix of every step is SKBAND + CPBAND with the same
  // values imposed, bit for bit the same, so its factors stay in WKBAND and the steps after the
  // first only replay what the imposition does to RHS.
  int32_t NIMPOSED;                                        // terms in IMPOSED
  bandsolve::Imposed<Real> IMPOSED[MAXNP * (2 * MAXBW - 1)];  // the imposition's changes of RHS

  bandsolve::Band<Real> stiffness() { return bandsolve::Band<Real>{SKBAND, MAXNP, MAXBW}; }
  bandsolve::Band<Real> capacity() { return bandsolve::Band<Real>{CPBAND, MAXNP, MAXBW}; }
  bandsolve::Band<Real> work() { return bandsolve::Band<Real>{WKBAND, MAXNP, MAXBW}; }
  // stiffnessEntry - stiffness().at(r, b), read from a system that is only looked at.
  Real stiffnessEntry(int r, int b) const {
    return bandsolve::Band<const Real>{SKBAND, MAXNP, MAXBW}.at(r, b);
  }
};

// The system of the report (32-bit) and its double shadow: the same system formed, imposed and
// solved in double from the deck's values widened, beside it at every pass. The shadow's
// elimination holds the singular test; its results measure what 32-bit rounding cost the report.
struct System : BandSystem<float> {
  BandSystem<double> shadow;  // the same tables in double
  double DIAG[MAXNP + 1];     // the shadow's diagonal as assembled and imposed (the pivot tests)
  double COUPLE[MAXNP + 1];   // its band column 2 likewise, A(i, i+1) (the pivots' rounding bound)
  bool FACTORED;              // WKBAND of both holds the step matrix's factors; setUpSystem clears it
};

// The time terms of types 3 and 4 in one precision.
template <class Real>
struct TimeTerms {
  Real STEPS;   // TTOTAL / DT, not rounded
  Real TELAPS;  // time of the current pass
  Real CVAVG;   // mean coefficient of consolidation of the elements
  Real HDR;     // drainage path: the whole layer when one end drains, else half of it
  Real TFCOEF;  // CVAVG / HDR^2
  Real TFACT;   // time factor of the current pass
  Real USUM0;   // integral of the initial values over the layer (trapezoid rule)
  Real DEGCON;  // degree of consolidation at the last printed step
};

// The measured loss of each kind of printed result, in the order of the kinds in the report;
// over the printed times of types 3 and 4, the worst of each kind (loss 0 before, and for a kind
// the problem type does not print).
struct RunLoss {
  bandsolve::ResultLoss nodal;    // displacements, potentials, temperatures or pore pressures
  bandsolve::ResultLoss element;  // stresses or velocities (types 1 and 2)
  bandsolve::ResultLoss summary;  // time factor and degree of consolidation (type 4)
};

// The time stepping of types 3 and 4: the report's terms, their double shadow, and the worst
// loss of each kind of the printed results so far.
struct TimeState : TimeTerms<float> {
  int32_t ISTEP;             // passes made
  bool PRINTED;              // reportStep printed the results of pass ISTEP
  TimeTerms<double> shadow;  // the same terms in double
  RunLoss LOSS;              // the worst loss of each kind over the steps printed so far
};

// The deck's work: the target list of a read statement that fills a whole table.
struct DeckWork {
  recordio::TargetList<MAXNP> targets;  // entries 1..count of AREA, TOUT or VINIT
};

}  // namespace onedim
