// companion/solve/tessan_element.cpp - a tessan element of a large model as a one-element problem
// of the program: corners 1 to 4 are its nodes 1 to 4, its material is material 1, and the
// program's templates do the rest in double.
#include "companion/solve/tessan_element.h"

#include "fieldsolve/element.h"
#include "fieldsolve/results.h"

namespace femtool::solve {

namespace {

// loadMaterial - the three properties of material `material` of m into row 1 of P.PROP.
void loadMaterial(const Model& m, int material, fieldsolve::FieldProblem& P) {
  const size_t first = static_cast<size_t>(material - 1) * 3;
  for (int k = 1; k <= 3; ++k) P.PROP[1][k] = static_cast<float>(m.materialValues[first + k - 1]);
}

}  // namespace

std::unique_ptr<TessanElement> makeTessanElement() { return std::make_unique<TessanElement>(); }

void loadTessanElement(const Model& m, int e, TessanElement& t) {
  fieldsolve::FieldProblem& P = t.P;
  const Element& el = m.elements[static_cast<size_t>(e - 1)];
  P.NTYPE = m.NTYPE;
  P.NUMNP = 4;
  P.NUMEL = 1;
  P.NUMMAT = 1;
  for (int k = 1; k <= 4; ++k) {
    const Point& p = m.nodes[static_cast<size_t>(el.corners[k - 1] - 1)];
    P.X[k] = static_cast<float>(p.x);
    P.Y[k] = static_cast<float>(p.y);
    P.NODES[1][k] = k;
  }
  P.MAT[1] = 1;
  loadMaterial(m, el.material, P);
}

bool tessanMatrix(TessanElement& t) {
  fieldsolve::elementMatrix(t.P, t.E, 1);
  return t.E.C0 > 0.0;
}

double tessanPair(const Model& m, int e, const std::vector<double>& u, TessanElement& t) {
  const Element& el = m.elements[static_cast<size_t>(e - 1)];
  for (int k = 1; k <= 4; ++k) t.phi[k] = u[static_cast<size_t>(el.corners[k - 1] - 1)];
  t.R.TORQUE = 0.0;
  fieldsolve::centroidPair(t.P, t.phi, t.E, t.R, 1);
  return t.R.TORQUE;
}

double tessanFlow(TessanElement& t, double VX, double VY) {
  return fieldsolve::segmentFlow(t.P, 1, VX, VY);
}

double tessanTorqueConstant(const Model& m, int MTYPE, double TORQUE) {
  const auto P = std::make_unique<fieldsolve::FieldProblem>();
  loadMaterial(m, MTYPE, *P);
  return fieldsolve::torqueConstant(*P, 1, TORQUE);
}

}  // namespace femtool::solve
