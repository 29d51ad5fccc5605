// companion/deck/recognise.h - tells the program of a deck from its shape, for decks given without
// --program: a tessan deck opens with a problem number in columns 1 to 5 and a title; the
// second line of korvel has six counts, of umbrik seven.
#pragma once
#include "companion/deck/deck_text.h"
#include "companion/model/program.h"

namespace femtool {

// recogniseDeck - true and the program when the shape tells one; false when it does not.
bool recogniseDeck(const DeckText& deck, Program& program);

}  // namespace femtool
