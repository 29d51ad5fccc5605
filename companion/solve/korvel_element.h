// companion/solve/korvel_element.h - one element of a korvel model at a time, as korvel itself
// forms it: the element is put in a deck of its own (its distinct corners as nodes 1.., its
// material as material 1, the surface loads it carries), and the program's double shadow
// assembles that deck (korvel::assembleShadow) and derives its stresses
// (korvel::shadowStresses, femtool's korvelGaussStresses). So every number comes from korvel's
// formulas instantiated for double, on the model's values held as korvel holds them (32-bit).
#pragma once
#include <memory>  // std::unique_ptr
#include <vector>  // std::vector

#include "companion/model/model.h"
#include "stress/tables.h"

namespace femtool::solve {

// KorvelElement - the deck of one element and the shadow's tables, allocated once and reused.
struct KorvelElement {
  korvel::Deck deck;
  korvel::System system;
  korvel::Shadow shadow;
  int nodes[4] = {};  // the model's node of each local node 1..NUMNP
  int count = 0;      // NUMNP: the element's distinct corners
};

std::unique_ptr<KorvelElement> makeKorvelElement(const Model& m);

// placeKorvelElement - element e (0-based) of m with the surface loads `loads` (indices into
// m.edgeLoads) on it; false when the element's AREA in korvel's 32-bit arithmetic is not above 0.
bool placeKorvelElement(const Model& m, size_t e, const std::vector<int>& loads, KorvelElement& k);

// korvelElementSystem - the element's stiffness (count*2 square, row-major, local dof
// 2 (node - 1) + component) and load vector (self-weight and surface loads) in double.
void korvelElementSystem(KorvelElement& k, std::vector<double>& ke, std::vector<double>& fe);

// korvelElementStresses - from the model's displacements u (2 per node) the seven centroid
// stresses SIG(1..7) into sig[0..6] and the stresses at the 2 x 2 Gauss points.
void korvelElementStresses(KorvelElement& k, const std::vector<double>& u, double sig[7],
                           GaussStresses& gauss);

}  // namespace femtool::solve
