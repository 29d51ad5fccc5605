// companion/deck/deck_file.h - reading a deck file and telling its program: the --program option when
// given, else the shape of the deck.
#pragma once
#include <ostream>  // std::ostream
#include <string>   // std::string

#include "companion/deck/deck_text.h"
#include "companion/model/program.h"

namespace femtool {

// loadDeck - the lines of the file; false, with a one-line message on out, when it cannot be read.
bool loadDeck(const std::string& path, DeckText& deck, std::ostream& out);

// resolveProgram - the program named by option (may be empty) or recognised from the deck;
// false, with a message, when neither tells.
bool resolveProgram(const std::string& option, const DeckText& deck, Program& program, std::ostream& err);

}  // namespace femtool
