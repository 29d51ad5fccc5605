// companion/model/tessan_shadow.h - what femtool keeps of tessan's double shadow, problem by problem:
// the double system as the program assembles it (its element matrices and loads in double, before
// the prescribed values) for the reactions, and after the output tables the double nodal values
// and centroid pairs with the measured loss of each printed kind. Every number comes from tessan's own formulas
// instantiated for double (fieldsolve/element.h, fieldsolve/results.h).
#pragma once
#include "companion/model/model.h"
#include "fieldsolve/tables.h"

namespace femtool {

// tessanSystem - the shadow's band and load vector of problem P after assembleSystem and before
// any prescribed value, with P's prescribed values.
LinearSystem tessanSystem(const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S);

// keepTessanShadow - after the output tables of P and its measured loss (R and W as the program
// left them): the shadow's results of P into r.shadow, with the loss of each printed kind.
void keepTessanShadow(const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S,
                      const fieldsolve::FieldResults& R, const fieldsolve::ShadowResults& W, ResultSet& r);

}  // namespace femtool
