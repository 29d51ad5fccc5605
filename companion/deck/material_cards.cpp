// companion/deck/material_cards.cpp - the material cards korvel and umbrik read alike: one card of
// four reals per material.
#include <string>  // std::to_string

#include "companion/deck/card_rules.h"
#include "companion/deck/deck_cards.h"

namespace femtool {

bool readMaterialCards(DeckCursor& cur, int NUMMAT, Model& m, Findings& out) {
  m.materialStride = 4;
  for (int k = 1; k <= NUMMAT; ++k) {
    Statement s = readStatement(cur, "RRRR");
    if (!checkStatement(s, Shape::Card, "material card " + std::to_string(k), "", out)) return false;
    for (size_t j = 0; j < 4; ++j) m.materialValues.push_back(givenReal(s, j));
  }
  return true;
}

}  // namespace femtool
