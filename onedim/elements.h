// onedim/elements.h - the matrices and loads of one two-node element, in either precision.
// Exports Element, ElementMatrices, steadyElement and transientElement. Index 1 is node e,
// index 2 node e + 1 (entry 0 unused); the steady types form a stiffness and the element loads,
// the time-dependent types a conductance and a consistent capacity. Each formula is written once
// on the scalar type: float is the report's arithmetic, double the shadow's, which takes the
// deck's values widened. Neither writes the deck.
#pragma once

#include "onedim/tables.h"

namespace onedim {

template <class Real>
struct Element {
  Real ESM[3][3];  // stiffness or conductance
  Real ECM[3][3];  // capacity (types 3 and 4), the time increment divided in
  Real EF[3];      // nodal loads (types 1 and 2)
};

using ElementMatrices = Element<float>;  // the report's element

// steadyElement - stiffness AREA*K/ELEN, traction and body-force loads of element e.
template <class Real>
void steadyElement(const Deck& deck, int e, Element<Real>& M);

// transientElement - conductance and capacity of element e for NTYPE 3 or 4.
template <class Real>
void transientElement(const Deck& deck, int e, Element<Real>& M);

}  // namespace onedim
