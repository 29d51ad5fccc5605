// companion/mesh/program_limits.h - the table limits of the programs, checked before writing.
// Each check leaves one message per limit exceeded, saying which limit and by how much; the
// limits come from the programs' own tables.
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/mesh/decks.h"

namespace femtool::mesh {

bool checkKorvelLimits(const KorvelDeck& deck, std::vector<std::string>& errors);
bool checkTessanLimits(const TessanDeck& deck, std::vector<std::string>& errors);
bool checkUmbrikLimits(const UmbrikDeck& deck, std::vector<std::string>& errors);

}  // namespace femtool::mesh
