// companion/stiffness.h - the element matrices of korvel and tessan formed again in double
// precision, with the programs' formulas (2 x 2 Gauss, korvel's radius factor about the axis and
// every corner of a degenerate element), so that the rigid motions and the constant field lie
// in the assembled matrix's null space to double rounding: the reactions then balance the loads.
#pragma once
#include "companion/linear_system.h"
#include "companion/model.h"

namespace femtool {

// addKorvelStiffness - every element's stiffness into s (2 equations per node).
void addKorvelStiffness(const Model& m, LinearSystem& s);

// addFieldConductance - every element's matrix of tessan into s (1 equation per node):
// KX and KY weight the terms for seepage and heat (NTYPE 4, 5), unit weights otherwise.
void addFieldConductance(const Model& m, LinearSystem& s);

// The bilinear shape functions of the four corners at (s, t), their x and y derivatives and the
// Jacobian determinant.
struct ShapeAt {
  double N[4], dx[4], dy[4], det;
};
ShapeAt shapeAt(const double x[4], const double y[4], double s, double t);

// corners - the coordinates of the element's four corners (a repeated corner twice).
void corners(const Model& m, const Element& e, double x[4], double y[4]);

// gaussPoint - the k-th (0..3) of the 2 x 2 Gauss points, in the order of the corners.
void gaussPoint(int k, double& s, double& t);

// elasticity - korvel's constitutive matrix for NTYPE 1, 2, 3: rows and columns R/X, Z/Y,
// shear and (about the axis) hoop.
void elasticity(int NTYPE, double E, double nu, double C[4][4]);

// The strain matrix of korvel at (s, t) with NSTR rows (4 about the axis, the hoop strain u/r),
// the shape functions, the point (x, y) and its integration weight (det J, times r about the axis).
struct StrainAt {
  double B[4][8], N[4], x, y, weight;
};
StrainAt strainAt(const double x[4], const double y[4], double s, double t, int NSTR);

}  // namespace femtool
