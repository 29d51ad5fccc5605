// companion/solve/tessan_element.h - one element of a tessan model of any size, formed by tessan's
// own formulas in double (fieldsolve/element.h, fieldsolve/results.h). The element is loaded into
// a problem of its own (nodes 1 to 4, element 1, material 1) holding the deck's values as the
// program holds them, 32-bit reals, so every number agrees with the program's double shadow.
#pragma once
#include <memory>  // std::unique_ptr
#include <vector>  // std::vector

#include "companion/model/model.h"
#include "fieldsolve/tables.h"

namespace femtool::solve {

// TessanElement - the one-element problem and the program's double work for it.
struct TessanElement {
  fieldsolve::FieldProblem P{};
  fieldsolve::ElementWorkOf<double> E{};
  fieldsolve::FieldResultsOf<double> R{};
  double phi[5] = {};  // the nodal values of corners 1 to 4 (entry 0 unused)
};

// makeTessanElement - a zeroed work struct (too large for the stack of a deep caller).
std::unique_ptr<TessanElement> makeTessanElement();

// loadTessanElement - element e (1-based) of m with its corners, its material and m's NTYPE;
// the model's numbers are rounded to 32 bits as the program reads them. The caller has checked
// that the material lies within the model's materials.
void loadTessanElement(const Model& m, int e, TessanElement& t);

// tessanMatrix - ESM and EF of the loaded element into t.E; false when its C0 (twice the area) is
// not positive, as the program refuses it.
bool tessanMatrix(TessanElement& t);

// tessanPair - the centroid pair of the loaded element e from the nodal values u (u[n - 1] of
// node n) into t.R.VX[1], t.R.VY[1]; its share of the torque (torsion) is returned.
double tessanPair(const Model& m, int e, const std::vector<double>& u, TessanElement& t);

// tessanFlow - the flow across the segment of the loaded element of the pair (VX, VY).
double tessanFlow(TessanElement& t, double VX, double VY);

// tessanTorqueConstant - TORQUE divided by THETA times G of material MTYPE of m (rounded to 32 bits
// as the program holds them).
double tessanTorqueConstant(const Model& m, int MTYPE, double TORQUE);

}  // namespace femtool::solve
