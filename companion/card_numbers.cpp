// companion/card_numbers.cpp - numbering findings shared by the card readers: gaps that
// generation fills, numbers out of order or repeated, numbers above the count, numbers that
// name no card at all.
#include <string>  // std::to_string

#include "companion/card_rules.h"
#include "companion/deck_cards.h"

namespace femtool {

// Compares a card's number with expected, the one after the previous card's. False is returned
// only for a number that goes backwards or repeats; the other findings return true, so the caller
// can tell a card it may still use.
bool checkCardNumber(int number, int expected, int count, const char* kind, const char* countName,
                     int line, Findings& out) {
  std::string k = kind;
  if (number < expected) {
    addFinding(out, line, Severity::Error, "out-of-order",
               k + " card " + std::to_string(number) + " comes after " + k + " " +
                   std::to_string(expected - 1) + ": repeated or out of order, a card error",
               "number the " + k + " cards in increasing order, each once");
    return false;
  }
  // No return here: a number above the count can also leave a gap, and then both findings are
  // added.
  if (number > count) {
    addFinding(out, line, Severity::Error, "above-count",
               k + " number " + std::to_string(number) + " is above " + countName + " = " +
                   std::to_string(count),
               "raise " + std::string(countName) + " or renumber the card");
  }
  if (number > expected && expected == 1) {
    addFinding(out, line, Severity::Error, "first-card",
               "the first " + k + " card is " + std::to_string(number) +
                   ": generation has no " + k + " 0 to start from",
               "begin with " + k + " 1");
  } else if (number > expected) {
    // With expected = 4 and number = 7 the note names 4 to 6; with number = 5 it names 4 alone.
    std::string range = number - 1 == expected ? k + " " + std::to_string(expected)
                                               : k + "s " + std::to_string(expected) + " to " + std::to_string(number - 1);
    addFinding(out, line, Severity::Note, "generated", range + " will be generated", "");
  }
  return true;
}

// Reads one card and hands back its first value as number. On false, number may lie outside 1 to
// kLargestNumber, so it must not be used as an index.
bool readNumberedCard(DeckCursor& cursor, std::string_view targets, const char* kind,
                      const char* hint, Statement& card, int& number, Findings& out) {
  card = readStatement(cursor, targets);
  number = givenInteger(card, 0);
  const std::string k = kind;
  // A card that merely ran on into the next line passes this check, so its number is still tested
  // below.
  if (!checkStatement(card, Shape::Card, k + " card " + std::to_string(number), "", out)) return false;
  if (number >= 1 && number <= kLargestNumber) return true;
  const char* article = k == "element" ? "an " : "a ";
  addFinding(out, card.firstLine, Severity::Error, "bad-number",
             k + " number " + std::to_string(number) + " is not " + article + k, hint);
  return false;
}

}  // namespace femtool
