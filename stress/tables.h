// stress/tables.h - the limits of korvel and the plain structs of one run: the deck, the system,
// the current element's work and the double shadow of the system. run() owns one of each,
// value-initialised, and passes them to the stages. Every table is 1-based (size N+1, index
// 1..N, entry 0 unused) and starts at zero, which the stages rely on (for instance row 4 of CB
// in plane work); nothing is allocated later.
#pragma once

#include "bandsolve/band.h"
#include "recordio/recordio.h"
#include "stress/element.h"

namespace korvel {

constexpr int MAXNP = 220;          // largest number of nodal points
constexpr int MAXEL = 220;          // largest number of elements
constexpr int MAXMAT = 10;          // largest number of materials
constexpr int MAXSL = 20;           // largest number of surface loads
constexpr int MAXBW = 35;           // columns of the band storage, the largest IBAND
constexpr int MAXEQ = 2 * MAXNP;    // rows of the band storage and entries of R
constexpr int MAXLIST = 3 * MAXNP;  // values of the largest statement: output table 1

// bandOfDifference - IBAND of a mesh whose largest node-number difference within an element is
// MAXDIF: two equations a node, so 2 x MAXDIF + 2 (the band-width rule, for femtool too).
constexpr int bandOfDifference(int MAXDIF) { return 2 * MAXDIF + 2; }

// The values of one whole-table write statement (output table 1, a row of the AK trace).
using StatementValues = recordio::ValueList<MAXLIST>;

// The deck, as its cards give it and generation completes it.
struct Deck {
  char TITLE[104];                  // first line of the deck, blank-padded
  int NUMNP;                        // number of nodal points
  int NUMEL;                        // number of elements
  int NUMMAT;                       // number of materials
  int NUMSL;                        // number of surface loads
  int NTYPE;                        // 1 plane strain, 2 plane stress, 3 axisymmetric
  int NBODY;                        // 1 self-weight in -Z/Y, anything else none
  float E[MAXMAT + 1];              // modulus of elasticity of each material
  float PR[MAXMAT + 1];             // Poisson's ratio
  float RHO[MAXMAT + 1];            // density, weight per unit volume
  float THICK[MAXMAT + 1];          // thickness
  float X[MAXNP + 1];               // R/X coordinate of each node
  float Y[MAXNP + 1];               // Z/Y coordinate
  int KODE[MAXNP + 1];              // node type: 0 loads, 1 R/X fixed, 2 Z/Y fixed, 3 both
  float UX[MAXNP + 1];              // R/X prescribed displacement or nodal load
  float UY[MAXNP + 1];              // Z/Y prescribed displacement or nodal load
  int NOD[MAXEL + 1][kElementMaterial + 1];  // corners 1..kCorners (counter-clockwise), then the material
  int NODI[MAXSL + 1];              // first end node I of each loaded edge
  int NODJ[MAXSL + 1];              // second end node J
  float XI[MAXSL + 1];              // R/X intensity at I (per unit area of the edge)
  float XJ[MAXSL + 1];              // R/X intensity at J
  float YI[MAXSL + 1];              // Z/Y intensity at I
  float YJ[MAXSL + 1];              // Z/Y intensity at J
  int NERR;                         // card errors found in the deck
};

// The global system AK q = R.
struct System {
  float AK[MAXEQ * MAXBW];          // upper band of the stiffness, row-major, viewed by matrix()
  float R[MAXEQ + 1];               // loads, then right-hand side, then displacements
  int NEQ;                          // number of equations, 2 x NUMNP
  int IBAND;                        // band columns in use: 2 x largest node difference + 2

  // matrix - the view of AK that the band solver works on: MAXEQ rows, MAXBW columns.
  bandsolve::BandMatrix matrix() { return bandsolve::BandMatrix{AK, MAXEQ, MAXBW}; }
};

// The report's element work: the matrices in 32 bits and the results.
struct ElementWork : ElementMatrices<float> {
  float SIG[MAXEL + 1][8];          // per element: sx, sy, txy, hoop, s1, s2, angle (degrees)
  StatementValues LIST;             // the values of the statement being written
};

// kPrintedStresses - the stresses of output table 2 that the shadow measures, per element: sx,
// sy, txy, hoop, s1, s2 (the angle is not measured; the hoop stress is 0 in plane work).
constexpr int kPrintedStresses = 6;

// The double shadow of a run: the same system formed, solved and derived in double from the
// deck's values as they were read, beside the report's 32-bit one (see docs/korvel.md, Accuracy).
struct Shadow {
  double AK[MAXEQ * MAXBW];         // the band in double, viewed by matrix()
  double R[MAXEQ + 1];              // loads, then right-hand side, then displacements
  double DIAG[MAXEQ + 1];           // the diagonal as assembled, for the singular test
  ElementMatrices<double> WORK;     // the current element in double
  double SIG[MAXEL + 1][8];         // per element, as ElementWork::SIG, in double
  float STRESS32[MAXEL * kPrintedStresses];   // the printed stresses, element by element, 32-bit
  double STRESS64[MAXEL * kPrintedStresses];  // the same from SIG
  bool FAILED;                      // an operation of the shadow divided by zero or overflowed

  bandsolve::Band<double> matrix() { return bandsolve::Band<double>{AK, MAXEQ, MAXBW}; }
};

}  // namespace korvel
