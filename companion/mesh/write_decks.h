// companion/mesh/write_decks.h - the text of the three decks.
// Every node and element gets its own card, so no generation rule of the programs comes into
// play; free-form cards end in CR LF like the decks the programs write about.
#pragma once
#include <string>  // std::string

#include "companion/mesh/decks.h"

namespace femtool::mesh {

std::string korvelText(const KorvelDeck& deck);
std::string tessanText(const TessanDeck& deck);
std::string umbrikText(const UmbrikDeck& deck);

// writeText - writes `text` to `path`; false when the file cannot be written.
bool writeText(const std::string& path, const std::string& text);

}  // namespace femtool::mesh
