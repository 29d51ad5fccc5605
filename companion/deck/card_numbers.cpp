// companion/deck/card_numbers.cpp - numbering findings shared by the card readers: gaps that
// generation fills, numbers out of order or repeated, numbers above the count, numbers that
// name no card at all.
#include <algorithm>  // std::max
#include <string>  // std::to_string

#include "companion/deck/card_rules.h"
#include "companion/deck/deck_cards.h"

namespace femtool {

// Holds a sequence of numbered cards to the order that generation needs. readNumberedCard reads
// one card and decides whether its number is usable; checkCardNumber then sets such a number
// against the one due next and the deck's count, both supplied by the caller. Findings gather in
// one shared list, and false means the sequence cannot go on. countMismatch words the case where
// the cards run out before the count does.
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
  // Not a stop: the card still counts as read, so one card can be reported both as above the count
  // and as the end of a generated gap.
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
    // With 4 due and 7 read the text is "nodes 4-6"; with 5 read the gap is one card, "node 4".
    std::string range = number - 1 == expected ? k + " " + std::to_string(expected)
                                               : k + "s " + std::to_string(expected) + "-" + std::to_string(number - 1);
    addFinding(out, line, Severity::Note, "generated", range + " will be generated", "");
    // The gap is also kept as numbers on the note just added, so these lines must directly follow
    // addFinding.
    out.back().first = expected;
    out.back().last = number - 1;
  }
  return true;
}

namespace {

// countMismatch - the card read as number expected belongs to what follows the sequence, or the
// deck has ended: the count is larger than the cards given.
void countMismatch(const Statement& card, const CardSequence& q, int expected, const DeckText& deck,
                   Findings& out) {
  std::string k = q.kind, count = std::string(q.countName) + " = " + std::to_string(q.count);
  std::string last = k + " " + std::to_string(expected - 1);
  // The deck line is quoted only when the deck has not ended: a record was then read, so firstLine
  // is at least 1 and the index is valid.
  std::string what = card.endOfDeck
      ? "they end at " + last + " and so does the deck"
      : "they end at " + last + ", and line " + std::to_string(card.firstLine) + " ('" +
            deck.lines[card.firstLine - 1] + "'), read as " + k + " card " + std::to_string(expected) +
            ", is no " + k + " card";
  addFinding(out, card.firstLine, Severity::Error, "count-mismatch", count + " does not match the " + k +
             " cards: " + what + "; the run stops with error F" + std::to_string(card.errorNumber),
             "make " + std::string(q.countName) + " the number of " + k + "s, or add the missing cards");
}

}  // namespace

bool readNumberedCard(DeckCursor& cursor, std::string_view targets, const CardSequence& q,
                      int expected, Statement& card, int& number, Findings& out) {
  card = readStatement(cursor, targets);
  number = givenInteger(card, 0, number);  // a null number keeps the card before's
  const std::string k = q.kind;
  bool unread = card.endOfDeck || card.errorNumber != 0;
  // A valid first value at or above the number due marks a real card of this sequence with a fault
  // further on, so checkStatement reports that fault instead of a wrong count.
  bool numberDue = !card.values.empty() && card.values[0].valid && !card.values[0].item.isNull &&
                   number >= expected;
  // With expected at 1 there is no earlier card for the sequence to end at, so the first card's
  // failure also goes to checkStatement.
  if (unread && expected > 1 && !numberDue) {
    countMismatch(card, q, expected, *cursor.deck, out);
    return false;
  }
  if (!checkStatement(card, Shape::Card, k + " card " + std::to_string(number), "", out)) return false;
  // A number above the count passes here up to 100000, leaving checkCardNumber to report it; a
  // count of 250000 raises the limit to 250000.
  if (number >= 1 && number <= std::max(kLargestNumber, q.count)) return true;
  const char* article = k == "element" ? "an " : "a ";
  addFinding(out, card.firstLine, Severity::Error, "bad-number",
             k + " number " + std::to_string(number) + " is not " + article + k, q.hint);
  return false;
}

}  // namespace femtool
