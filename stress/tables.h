// stress/tables.h - the limits and the fixed tables of korvel, shared by every stage.
// All tables are 1-based (size N+1, index 1..N, entry 0 unused) and live for the whole run; the
// deck fills the mesh tables, the element stage the element matrices, the solution AK and R.
// Nothing is allocated later; no stage reads or writes outside these bounds.
#pragma once

namespace korvel {

constexpr int MAXNP = 220;          // largest number of nodal points
constexpr int MAXEL = 220;          // largest number of elements
constexpr int MAXMAT = 10;          // largest number of materials
constexpr int MAXSL = 20;           // largest number of surface loads
constexpr int MAXBW = 35;           // columns of the band storage, the largest IBAND
constexpr int MAXEQ = 2 * MAXNP;    // rows of the band storage and entries of R
constexpr int MAXLIST = 3 * MAXNP;  // values of the largest statement: output table 1

// The deck.
extern char TITLE[104];             // first line of the deck, blank-padded
extern int NUMNP;                   // number of nodal points
extern int NUMEL;                   // number of elements
extern int NUMMAT;                  // number of materials
extern int NUMSL;                   // number of surface loads
extern int NTYPE;                   // 1 plane strain, 2 plane stress, 3 axisymmetric
extern int NBODY;                   // 1 self-weight in -Z/Y, anything else none
extern float E[MAXMAT + 1];         // modulus of elasticity of each material
extern float PR[MAXMAT + 1];        // Poisson's ratio
extern float RHO[MAXMAT + 1];       // density, weight per unit volume
extern float THICK[MAXMAT + 1];     // thickness
extern float X[MAXNP + 1];          // R/X coordinate of each node
extern float Y[MAXNP + 1];          // Z/Y coordinate
extern int KODE[MAXNP + 1];         // node type: 0 loads, 1 R/X fixed, 2 Z/Y fixed, 3 both
extern float UX[MAXNP + 1];         // R/X prescribed displacement or nodal load
extern float UY[MAXNP + 1];         // Z/Y prescribed displacement or nodal load
extern int NOD[MAXEL + 1][6];       // corners 1..4 (counter-clockwise), then the material (5)
extern int NODI[MAXSL + 1];         // first end node I of each loaded edge
extern int NODJ[MAXSL + 1];         // second end node J
extern float XI[MAXSL + 1];         // R/X intensity at I (per unit area of the edge)
extern float XJ[MAXSL + 1];         // R/X intensity at J
extern float YI[MAXSL + 1];         // Z/Y intensity at I
extern float YJ[MAXSL + 1];         // Z/Y intensity at J
extern int NERR;                    // card errors found in the deck

// The system.
extern int IBAND;                   // band columns in use: 2 x largest node difference + 2
extern int NEQ;                     // number of equations, 2 x NUMNP
extern float AK[MAXEQ * MAXBW];     // upper band of the stiffness, viewed by bandsolve (row-major)
extern float R[MAXEQ + 1];          // loads, then right-hand side, then displacements

// The current element (overwritten element by element).
struct ElementGeometry {
  int I[5];                         // global node numbers of corners 1..4
  float XE[5], YE[5];               // their R/X and Z/Y coordinates
  float X12, X13, X14, X23, X24, X34;  // coordinate differences Xi - Xj
  float Y12, Y13, Y14, Y23, Y24, Y34;  // coordinate differences Yi - Yj
  float XC, YC;                     // centroid, the repeated corner of a triangle counted twice
  float AREA;                       // positive for counter-clockwise corners
};
extern ElementGeometry GEOM;        // the element last given to elementGeometry
extern float C[5][5];               // constitutive matrix, rows and columns 1..4
extern float B[5][9];               // strain-displacement matrix at one point, 4 x 8
extern float DET;                   // Jacobian determinant at that point
extern float RADIUS;                // radius at that point (axisymmetric only)
extern float CB[5][9];              // C x B, rows 1..NSTR
extern float QK[9][9];              // element stiffness, 8 x 8
extern int MAT;                     // material of the element last given to constitutiveMatrix

// The results.
extern float Q[9];                  // displacements of the current element's corners
extern float SIG[MAXEL + 1][8];     // per element: sx, sy, txy, hoop, s1, s2, angle (degrees)

}  // namespace korvel
