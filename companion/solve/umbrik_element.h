// companion/solve/umbrik_element.h - one element of an umbrik chain of any length, formed by
// umbrik's own formulas in double (onedim/elements.h, onedim/results.h). The element is loaded
// into a deck of its own (nodes 1 and 2, element 1, material 1, at most one traction card) holding
// the deck's values as the program holds them, 32-bit reals, so every number agrees with the
// program's double shadow.
#pragma once
#include <memory>  // std::unique_ptr
#include <vector>  // std::vector

#include "companion/model/model.h"
#include "onedim/elements.h"

namespace femtool::solve {

// UmbrikElement - the one-element deck and the program's double matrices for it.
struct UmbrikElement {
  onedim::Deck D{};
  onedim::Element<double> M{};
};

// UmbrikChain - what the elements of a chain take from the model beyond their own card: the
// first traction card of each element (its index in m.edgeLoads, -1 for none), as the program
// takes the first card that names an element.
struct UmbrikChain {
  std::vector<int> traction;
};

// makeUmbrikChain - the traction of every element of m.
UmbrikChain makeUmbrikChain(const Model& m);

// makeUmbrikElement - a zeroed work struct.
std::unique_ptr<UmbrikElement> makeUmbrikElement();

// loadUmbrikElement - element e (1-based) of m: ELEN from nodes e and e + 1 (the nodes the
// assembly joins), the length of the time-dependent types from the nodes of its card, its
// material, area and traction, and m's NTYPE, NBODY and DT. The caller has checked the element's
// material and nodes.
void loadUmbrikElement(const Model& m, const UmbrikChain& chain, int e, UmbrikElement& t);

// umbrikMatrices - ESM and EF (types 1 and 2) or ESM and ECM (types 3 and 4) into t.M.
void umbrikMatrices(UmbrikElement& t);

// umbrikElementResult - the stress or velocity of the loaded element from the nodal values ui
// of node e and uj of node e + 1.
double umbrikElementResult(const UmbrikElement& t, double ui, double uj);

}  // namespace femtool::solve
