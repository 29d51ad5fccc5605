// companion/mesh/write_decks.h - the text of the three decks.
// Every node and element gets its own card, so no generation rule of the programs comes into
// play; free-form cards end in CR LF like the decks the programs write about.
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/mesh/decks.h"

namespace femtool::mesh {

std::string korvelText(const KorvelDeck& deck);
std::string tessanText(const TessanDeck& deck);
std::string umbrikText(const UmbrikDeck& deck);

// realsFit - false, with the line in `errors`, when a real of the deck's text is beyond what the
// programs' 32-bit reals hold (a load summed from large values): its program could not read it.
bool realsFit(const std::string& text, std::vector<std::string>& errors);

// writeText - writes `text` to `path` under a temporary name, renamed when it is complete;
// false, and no file left, when it cannot be written.
bool writeText(const std::string& path, const std::string& text);

}  // namespace femtool::mesh
