// stress/element.h - korvel's element, the four-node isoparametric quadrilateral, in one place:
// its number of corners and of equations, the element's own work (geometry and matrices), and
// its formulas: geometry, [B], [C], [C][B] and the 8 x 8 stiffness QK by 2 x 2 Gauss
// integration. The form functions only compute; the trace functions only write their block to
// the trace (unit 7); the stage functions call them in the order the trace shows. Only
// elementGeometry can refuse an element. The driver, the assembly, the band rule, the results
// and femtool take the element's size from kCorners and kElementEquations, never from a literal.
#pragma once

#include <string_view>  // std::string_view

namespace korvel {

struct Deck;         // stress/tables.h
struct ElementWork;  // stress/tables.h

// kCorners - the corners of an element, columns 1..kCorners of the deck's NOD table; a triangle
// is a quadrilateral whose corner 4 repeats corner 3.
constexpr int kCorners = 4;

// kElementMaterial - the column of NOD that holds the element's material, after its corners.
constexpr int kElementMaterial = kCorners + 1;

// kElementEquations - the equations of an element, two per corner (R/X, then Z/Y): the rows and
// columns of its stiffness QK and [B].
constexpr int kElementEquations = 2 * kCorners;

// The corners of the current element and what follows from them alone, in the scalar type of
// the arithmetic (float for the report, double for the shadow).
template <class Real>
struct GeometryOf {
  int I[kCorners + 1];              // global node numbers of corners 1..4
  Real XE[kCorners + 1], YE[kCorners + 1];  // their R/X and Z/Y coordinates
  Real X12, X13, X14, X23, X24, X34;  // coordinate differences Xi - Xj
  Real Y12, Y13, Y14, Y23, Y24, Y34;  // coordinate differences Yi - Yj
  Real XC, YC;                      // centroid, the repeated corner of a triangle counted twice
  Real AREA;                        // positive for counter-clockwise corners
};
using ElementGeometry = GeometryOf<float>;

// The matrices of the current element (overwritten element by element).
template <class Real>
struct ElementMatrices {
  GeometryOf<Real> GEOM;            // the element last given to elementGeometry
  Real C[5][5];                     // constitutive matrix, rows and columns 1..4
  Real B[5][kElementEquations + 1];  // strain-displacement matrix at one point, 4 x 8
  Real DET;                         // Jacobian determinant at that point
  Real RADIUS;                      // radius at that point (axisymmetric only)
  Real CB[5][kElementEquations + 1];  // C x B, rows 1..NSTR
  Real QK[kElementEquations + 1][kElementEquations + 1];  // element stiffness, 8 x 8
  int MAT;                          // material of the element last given to constitutiveMatrix
  Real Q[kElementEquations + 1];    // displacements of the current element's corners
};

// cornersInUse - the distinct corners of element e: 3 for a triangle (corner 4 repeats
// corner 3), else kCorners.
int cornersInUse(const Deck& deck, int e);

// stressRows - NSTR, the strain and stress rows in use: 4 when axisymmetric, else 3.
int stressRows(int ntype);

// The forms, on the scalar type of the arithmetic (float: the report; double: the shadow).
// formGeometry - corners, coordinate differences, centroid and AREA of element e.
template <class Real>
GeometryOf<Real> formGeometry(const Deck& deck, int e);

// formStrainMatrix - B, DET (and RADIUS when axisymmetric) at (s, t) of the current GEOM.
template <class Real>
void formStrainMatrix(int ntype, Real s, Real t, ElementMatrices<Real>& work);

// formConstitutiveMatrix - MAT and C of element e for NTYPE.
template <class Real>
void formConstitutiveMatrix(const Deck& deck, int e, ElementMatrices<Real>& work);

// formStressStrainProduct - CB = C x B over rows 1..NSTR, the other rows zero.
template <class Real>
void formStressStrainProduct(int ntype, ElementMatrices<Real>& work);

// addPointStiffness - QK += B^T CB |J| at one Gauss point (times the radius when axisymmetric).
template <class Real>
void addPointStiffness(int ntype, ElementMatrices<Real>& work);

// scaleStiffness - QK times the thickness h.
template <class Real>
void scaleStiffness(Real h, ElementMatrices<Real>& work);

// shapeFunctions - N1..N4 at (s, t) into N[1..kCorners].
template <class Real>
void shapeFunctions(Real s, Real t, Real N[kCorners + 1]);

// formStiffness - QK of element e as elementStiffness forms it, without the trace and the area
// test (the 32-bit stage has passed every element); instantiated for double, the shadow.
template <class Real>
void formStiffness(const Deck& deck, int e, ElementMatrices<Real>& work);

// The trace blocks of element e, each closed by an empty record.
void traceStrainMatrix(int ntype, int e, float s, float t, const ElementWork& work);
void traceConstitutiveMatrix(int ntype, int e, const ElementWork& work);
void traceStressStrainProduct(int ntype, int e, const ElementWork& work);
void traceStiffness(std::string_view heading, std::string_view title, int e,
                    const ElementWork& work);

// elementGeometry - GEOM of element e; an AREA not above 0 (clockwise corners, zero area)
// writes the messages on the report, the trace and the console and returns false.
bool elementGeometry(const Deck& deck, int e, ElementMatrices<float>& work);

// strainMatrix, constitutiveMatrix, stressStrainProduct - each matrix formed, then traced.
void strainMatrix(const Deck& deck, int e, float s, float t, ElementWork& work);
void constitutiveMatrix(const Deck& deck, int e, ElementWork& work);
void stressStrainProduct(const Deck& deck, int e, ElementWork& work);

// elementStiffness - QK of element e: sum over the four Gauss points of B^T CB |J| (times the
// radius when axisymmetric), traced, then times the thickness, traced again. False when the
// element is refused by elementGeometry.
bool elementStiffness(const Deck& deck, int e, ElementWork& work);

}  // namespace korvel
