// fieldsolve/tables.h - the limits and fixed tables of Tessan, and the statement lists.
// Every table is 1-based (size N+1, index 1..N, entry 0 unused) and indexed by the numbers of the
// deck directly. run() owns one of each struct, zeroed at its start, for the whole deck: nothing
// is cleared between problems, each problem overwrites only what it reads or generates.
// Nothing here allocates.
#pragma once
#include <cstdint>  // int32_t

#include "bandsolve/band.h"
#include "fieldsolve/element.h"  // kCorners
#include "recordio/recordio.h"

namespace fieldsolve {

constexpr int MAXNP = 300;     // nodal points
constexpr int MAXEL = 250;     // elements
constexpr int MAXMAT = 10;     // materials
constexpr int MAXBC = 50;      // entries of the prescribed-value list
constexpr int MAXLINE = 10;    // lines of flow
constexpr int MAXLINEEL = 20;  // elements on one line of flow
constexpr int MAXBW = 20;      // band width, the columns of BAND
constexpr int MAXLIST = 2 * MAXNP + 16;  // values of the largest statement: output table 1

// bandOfDifference - MBAND of a mesh whose largest node-number difference within an element is
// difference: one equation a node, so difference + 1 (the band-width rule, for femtool too).
constexpr long long bandOfDifference(long long difference) { return difference + 1; }

// The problem being read or solved, as the deck gives it.
struct FieldProblem {
  int32_t NPROB;                           // problem number of the header card
  char TITLE[104];                         // problem title, blank-filled
  int32_t NUMNP, NUMEL, NUMMAT;            // counts of nodes, elements, materials
  int32_t NTYPE;                           // 1 torsion, 2 potential, 3 stream, 4 seepage, 5 heat
  int32_t NBC;                             // entries of the prescribed-value list
  int32_t NQYES;                           // not 0: lines of flow in the deck; above 0: computed
  float X[MAXNP + 1], Y[MAXNP + 1];        // nodal coordinates
  float BCVAL[MAXNP + 1];                  // prescribed value, by node
  int32_t BCNODE[MAXBC + 1];               // nodes of the prescribed-value list, deck order
  int32_t NODES[MAXEL + 1][kCorners + 1];  // corner nodes 1..kCorners of each element, counterclockwise
  int32_t MAT[MAXEL + 1];                  // material number of each element
  float PROP[MAXMAT + 1][4];               // properties 1..3 of each material (G THETA LENGTH or KX KY THICKNESS)
  int32_t NLINE;                           // lines of flow
  int32_t NELINE[MAXLINE + 1];             // elements on each line
  int32_t LINEEL[MAXLINE + 1][MAXLINEEL + 1];  // element numbers of each line, deck order
};

// The double shadow of the banded system: the same system formed again in double from the
// deck's 32-bit values widened, with the same prescribed values. Its elimination is the singular
// test; its solution is what the report's nodal values are measured against.
struct ShadowSystem {
  double BAND[MAXNP * MAXBW];  // upper band, row-major, as BAND of FieldSystem
  double RHS[MAXNP + 1];       // right-hand side; the nodal values in double after solveBand
  double DIAG[MAXNP + 1];      // the diagonal after the prescribed values, for the pivot test

  bandsolve::Band<double> matrix() { return bandsolve::Band<double>{BAND, MAXNP, MAXBW}; }
  // entry - matrix().at(i, j), read from a system that is only looked at.
  double entry(int i, int j) const {
    return bandsolve::Band<const double>{BAND, MAXNP, MAXBW}.at(i, j);
  }
};

// The banded system of one problem and its double shadow.
struct FieldSystem {
  float BAND[MAXNP * MAXBW];  // upper band, row-major, viewed through matrix()
  float RHS[MAXNP + 1];       // right-hand side; the nodal values after solveBand
  int32_t MBAND;              // band width in use, at most MAXBW
  ShadowSystem D;             // the same system in double

  bandsolve::BandMatrix matrix() { return bandsolve::BandMatrix{BAND, MAXNP, MAXBW}; }
};

// Working values of the element operation, left for its callers; Real is float for the report
// and double for the shadow.
template <class Real>
struct ElementWorkOf {
  int32_t MTYPE;                         // current material: that of the last element formed
  Real C0;                               // twice the element area (counterclockwise corners)
  Real ESM[kCorners + 1][kCorners + 1];  // element matrix, by corner (elementMatrix)
  Real EF[kCorners + 1];                 // element right-hand side (elementMatrix)
  Real BX[kCorners + 1], BY[kCorners + 1];  // derivatives at the centroid (centroidDerivatives)
  Real W[kCorners + 1];                  // torsion area weights of the corners (centroidDerivatives)
};
using ElementWork = ElementWorkOf<float>;

// The per-element results kept from output table 2 for the line flows, and the line flows.
template <class Real>
struct FieldResultsOf {
  Real VX[MAXEL + 1], VY[MAXEL + 1];        // the pair printed in output table 2
  Real TORQUE;                              // twice the integral of the stress function
  Real FLOW[MAXLINE + 1][MAXLINEEL + 1];    // the flow of each element of each line of flow
  Real TOTAL[MAXLINE + 1];                  // the total flow through each line
};
using FieldResults = FieldResultsOf<float>;

// The double results of a solved problem, derived from the shadow's nodal values by the same
// formulas as the printed ones, and the names its warning line gives the kinds.
struct ShadowResults {
  ElementWorkOf<double> E;   // the element operation in double
  FieldResultsOf<double> R;  // the pairs, torque and line flows in double
  double TERMS[MAXEL + 1];   // the terms of each pair: |B phi| summed over the corners, times K
  double PAIRSCALE;          // the largest of TERMS
  double TORQUESCALE;        // the torque of |phi|: 2 sum |phi W| over corners and elements
  double FLOWSCALE;          // the largest sum over a line of TERMS times segment length
  char KIND[3][40];          // "nodal values of problem 1", "centroid pairs ...", "line-flow ..."
};

// The lists of the statements that carry a whole table; each statement clears its list first.
struct StatementLists {
  recordio::ValueList<MAXLIST> values;     // one write: input tables 2, 5 and 6, output table 1
  recordio::TargetList<MAXLIST> targets;   // one read: the materials or the prescribed values
  recordio::TargetList<MAXLIST> counts;    // the read of NELINE, one count per line of flow
  recordio::TargetList<MAXLIST> elements;  // the read of the elements of one line of flow
};

}  // namespace fieldsolve
