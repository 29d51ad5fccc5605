// stress/element.h - the four-node isoparametric quadrilateral: geometry, [B], [C], [C][B] and
// the 8 x 8 stiffness QK by 2 x 2 Gauss integration, into the ElementWork. The form functions
// only compute; the trace functions only write their block to the trace (unit 7); the stage
// functions call them in the order the trace shows. Only elementGeometry can refuse an element.
#pragma once

#include <string_view>  // std::string_view

#include "stress/tables.h"

namespace korvel {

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

// shapeFunctions - N1..N4 at (s, t) into N[1..4].
template <class Real>
void shapeFunctions(Real s, Real t, Real N[5]);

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
