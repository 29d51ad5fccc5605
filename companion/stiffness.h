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

}  // namespace femtool
