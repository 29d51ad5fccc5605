// onedim/elements.h - umbrik's element, the two-node bar, in one place: the number of its nodes,
// the equations of its rows, and the matrices and loads of one element in either precision.
// Exports kElementNodes, elementEquations, Element, ElementMatrices, steadyElement and
// transientElement. Index 1 is node e, index 2 node e + 1 (entry 0 unused); the steady types form
// a stiffness and the element loads, the time-dependent types a conductance and a consistent
// capacity. Each formula is written once on the scalar type: float is the report's arithmetic,
// double the shadow's, which takes the deck's values widened. Neither writes the deck. The
// assembly and femtool take the element's size from kElementNodes, never from a literal.
#pragma once

#include "onedim/tables.h"

namespace onedim {

// kElementNodes - the nodes of an element, rows 1..kElementNodes of its matrices: element e of
// the chain joins node e (row 1) and node e + 1 (row 2), so NUMNP nodes make NUMNP - 1 elements.
constexpr int kElementNodes = 2;

// elementEquations - LM(1..kElementNodes), the equations of the rows of element e (LM(0) unused).
inline void elementEquations(int e, int (&LM)[kElementNodes + 1]) {
  LM[0] = 0;
  for (int k = 1; k <= kElementNodes; ++k) LM[k] = e + k - 1;
}

template <class Real>
struct Element {
  Real ESM[kElementNodes + 1][kElementNodes + 1];  // stiffness or conductance
  Real ECM[kElementNodes + 1][kElementNodes + 1];  // capacity (types 3 and 4), the time increment divided in
  Real EF[kElementNodes + 1];                      // nodal loads (types 1 and 2)
};

using ElementMatrices = Element<float>;  // the report's element

// steadyElement - stiffness AREA*K/ELEN, traction and body-force loads of element e.
template <class Real>
void steadyElement(const Deck& deck, int e, Element<Real>& M);

// transientElement - conductance and capacity of element e for NTYPE 3 or 4.
template <class Real>
void transientElement(const Deck& deck, int e, Element<Real>& M);

}  // namespace onedim
