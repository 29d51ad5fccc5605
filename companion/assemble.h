// companion/assemble.h - each program's system rebuilt in double precision from the model, with
// the program's own element formulas, load rules and prescribed values, so that reactions and
// refinement work on the system the program solved (to within its 32-bit rounding).
#pragma once
#include "companion/linear_system.h"
#include "companion/model.h"

namespace femtool {

// assembleModel - the system of the model; n = 0 when the program type has no single system
// (the transient umbrik types).
LinearSystem assembleModel(const Model& m);

LinearSystem assembleKorvel(const Model& m);
LinearSystem assembleTessan(const Model& m);
LinearSystem assembleUmbrik(const Model& m);

// Shared by the 2-D programs: the bilinear shape functions of corner k at (s, t), their
// derivatives in x and y, and the Jacobian determinant.
struct ShapeAt {
  double N[4], dx[4], dy[4], det;
};
ShapeAt shapeAt(const double x[4], const double y[4], double s, double t);

// The 2 x 2 Gauss points in the programs' order.
constexpr double kGaussSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

}  // namespace femtool
