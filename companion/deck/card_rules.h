// companion/deck/card_rules.h - findings about one statement of the deck: values left over at the end
// of its last line, a card that runs on into the next line, a group whose count does not match
// its values, a value of the wrong form, the end of the deck.
#pragma once
#include <string>  // std::string

#include "companion/deck/deck_text.h"
#include "companion/deck/findings.h"

namespace femtool {

enum class Shape { Card, Group };  // Card: meant to stand on one line; Group: may span lines

// checkStatement - adds the findings of one statement read for what (a noun phrase such as
// "node card 7"); countName names the count that sizes a group ("NBC"), empty for a card.
// Returns false when the program would stop at this statement (end of deck, bad value).
bool checkStatement(const Statement& s, Shape shape, const std::string& what,
                    const std::string& countName, Findings& out);

// checkUnreadLines - a note, or a warning when they hold values, for the lines after the last
// record that the program reads.
void checkUnreadLines(const DeckCursor& cursor, Findings& out);

}  // namespace femtool
