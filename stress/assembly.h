// stress/assembly.h - the global system AK q = R: assembly of the element stiffnesses into the
// band, the load vector and the prescribed displacements, with their trace. The driver solves
// the system with the band solver's two phases. Only a refused element (its messages written)
// makes a stage here return false.
#pragma once

#include <string_view>  // std::string_view

#include "stress/tables.h"

namespace korvel {

// assembleSystem - zeroes AK, adds every element's QK (all eight rows and columns, so the
// repeated corner of a triangle merges into its third node), forms R, imposes every prescribed
// displacement and traces AK and R. False once an element is refused.
bool assembleSystem(const Deck& deck, System& system, ElementWork& work);

// formLoadVector - zeroes R, adds body force, nodal loads and surface loads; traces R. About the
// axis the surface load intensities are scaled by the radius of their node.
bool formLoadVector(const Deck& deck, System& system, ElementWork& work);

// assembleShadow - the same system in double, from the deck's values widened: every element's
// stiffness, the load vector and the prescribed displacements, in the order assembleSystem takes
// them, and the diagonal as assembled for the singular test. Nothing is traced; every element has
// passed the area test of assembleSystem, whose IBAND and NEQ it takes.
void assembleShadow(const Deck& deck, const System& system, Shadow& shadow);

// imposeDisplacement - equation n of AK q = R states q(n) = V.
void imposeDisplacement(System& system, float V, int n);

// traceVector - R on the trace, two records per node: k and R(2k-1) with the format fx, k and
// R(2k) with fy; then the list-directed text end.
void traceVector(const System& system, std::string_view fx, std::string_view fy,
                 std::string_view end);

}  // namespace korvel
