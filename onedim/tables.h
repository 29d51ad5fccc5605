// onedim/tables.h - the limits and fixed tables of umbrik, shared by all its stages.
// Every table is 1-based (size N+1, entry 0 unused) and lives for the whole run; a node,
// element or material number of the deck indexes its table directly. Nothing is allocated.
// Invariant: no stage indexes a table beyond its limit; the deck checks guard every number.
#pragma once
#include <cstdint>  // int32_t

namespace onedim {

constexpr int MAXNP = 101;   // nodes
constexpr int MAXEL = 100;   // elements (always nodes - 1)
constexpr int MAXMAT = 100;  // materials
constexpr int MAXTC = 100;   // traction cards
constexpr int MAXOUT = 50;   // output time levels
constexpr int MAXBW = 3;     // band columns of the global matrices

// Problem parameters, deck record 2, in deck order.
extern int32_t NUMNP;   // number of nodes
extern int32_t NUMMAT;  // number of material cards
extern int32_t NUMTC;   // number of traction cards, 0 none
extern int32_t NBODY;   // 1 applies the body force
extern int32_t NTYPE;   // 1 (or below) stress-deformation, 2 flow, 3 temperature, 4 consolidation
extern int32_t MBAND;   // band columns the solution uses, 2 or 3
extern int32_t NTIME;   // number of output times (types 3 and 4)
extern int32_t IAREA;   // area option: 2 linear, 3 one per element, else one for all
extern char TITLE[104];  // deck record 1

// Material table, row m = material m.
extern float K[MAXMAT + 1];        // modulus, permeability or conductivity
extern float C_MV[MAXMAT + 1];     // specific heat or coefficient of volume compressibility
extern float RO_DEN[MAXMAT + 1];   // density or unit weight of water
extern float MATDENS[MAXMAT + 1];  // body force per unit volume

// Node table.
extern int32_t KODE[MAXNP + 1];     // 0 free (DISP_FORCE a load), else prescribed
extern float Y[MAXNP + 1];          // coordinate
extern float DISP_FORCE[MAXNP + 1]; // nodal load or prescribed value
extern float ELEN[MAXEL + 1];       // Y(e+1) - Y(e), signed

// Element table.
extern int32_t NODE_I[MAXEL + 1];  // first node (echoed; time-dependent element length)
extern int32_t NODE_J[MAXEL + 1];  // second node
extern int32_t MTYPE[MAXEL + 1];   // material number
extern float AREA[MAXEL + 1];      // cross-section area

// Traction table.
extern int32_t TRELEM[MAXTC + 1];  // element loaded
extern float TRAC[MAXTC + 1];      // load per unit length

// Time data, output times and initial values (types 3 and 4).
extern float DT;                 // time increment
extern float TTOTAL;             // total solution time
extern int32_t INIOPT;           // initial value option: 2 linear, 3 one per node, else one
extern float TOUT[MAXOUT + 1];   // output times
extern float VINIT[MAXNP + 1];   // initial temperature or pore pressure

// Global matrices and vectors, upper band storage row-major: entry (r, b) at [(r-1)*MAXBW + b-1].
extern float SKBAND[MAXNP * MAXBW];  // stiffness or conductance
extern float CPBAND[MAXNP * MAXBW];  // capacity (types 3 and 4)
extern float WKBAND[MAXNP * MAXBW];  // matrix of the current pass, then its factors
extern float RHS[MAXNP + 1];         // right-hand side, then the solution u
extern float UPREV[MAXNP + 1];       // nodal values of the last pass

// Time stepping scalars (types 3 and 4).
extern float STEPS;    // TTOTAL / DT, not rounded
extern int32_t ISTEP;  // passes made
extern float TELAPS;   // time of the current pass
extern float CVAVG;    // mean coefficient of consolidation of the elements
extern float HALFH;    // half the layer thickness
extern float TFCOEF;   // CVAVG / HALFH^2
extern float TFACT;    // time factor of the current pass
extern float USUM0;    // sum of the initial values
extern float DEGCON;   // degree of consolidation at the last printed step

// clearTables - sets every table and scalar above to zero, as at the start of a run.
void clearTables();

}  // namespace onedim
