// onedim/deck.h - the deck and its echo: input tables 1A to 5C.
// Exports readDeck, which fills the deck from unit 8 and writes the echo to unit 6. A card error
// or a deck beyond the tables writes its message line and makes readDeck return false; the
// caller then writes nothing more before the job end.
#pragma once

#include "onedim/tables.h"

namespace onedim {

// readDeck - reads every record the problem type needs and echoes it; derives ELEN, the areas
// and the initial values. False after a message that ends the run.
bool readDeck(Deck& deck, DeckWork& work);

}  // namespace onedim
