// onedim/elements.h - the matrices and loads of one two-node element.
// Exports ElementMatrices, steadyElement and transientElement. Index 1 is node e, index 2 node
// e + 1 (entry 0 unused); the steady types form a stiffness and the element loads, the
// time-dependent types a conductance and a consistent capacity. Neither writes the deck.
#pragma once

#include "onedim/tables.h"

namespace onedim {

struct ElementMatrices {
  float ESM[3][3];  // stiffness or conductance
  float ECM[3][3];  // capacity (types 3 and 4), the time increment divided in
  float EF[3];      // nodal loads (types 1 and 2)
};

// steadyElement - stiffness AREA*K/ELEN, traction and body-force loads of element e.
void steadyElement(const Deck& deck, int e, ElementMatrices& M);

// transientElement - conductance and capacity of element e for NTYPE 3 or 4.
void transientElement(const Deck& deck, int e, ElementMatrices& M);

}  // namespace onedim
