// stress/element.h - the four-node isoparametric quadrilateral: geometry, [B], [C], [C][B] and
// the 8 x 8 stiffness QK by 2 x 2 Gauss integration. Each operation fills the current-element
// tables of tables.h and writes its matrices to the trace (unit 7).
#pragma once

namespace korvel {

// elementGeometry - corners, coordinate differences, centroid and AREA of element e into GEOM;
// an AREA not above 0 (clockwise corners, zero area) writes the messages and stops the run.
void elementGeometry(int e);

// computeStrainMatrix - B, DET (and RADIUS when axisymmetric) at (s, t) of the current GEOM,
// without trace.
void computeStrainMatrix(float s, float t);

// strainMatrix - computeStrainMatrix, then the [B] block of the trace.
void strainMatrix(int e, float s, float t);

// constitutiveMatrix - MAT and C of element e for NTYPE, then the [C] block of the trace.
void constitutiveMatrix(int e);

// stressStrainProduct - CB = C x B over rows 1..NSTR, then the [C][B] block of the trace.
void stressStrainProduct(int e);

// elementStiffness - QK of element e: sum over the four Gauss points of B^T CB |J| (times the
// radius when axisymmetric), traced, then times the thickness, traced again.
void elementStiffness(int e);

// gaussPoint - (s, t) of integration point g = 1..4 of the 2 x 2 rule, in the order of the sign
// pairs (-1,-1), (1,-1), (1,1), (-1,1), each sign over sqrt(3); every weight is 1.
void gaussPoint(int g, float& s, float& t);

// shapeFunctions - N1..N4 at (s, t) into N[1..4].
void shapeFunctions(float s, float t, float N[5]);

}  // namespace korvel
