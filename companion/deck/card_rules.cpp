// companion/deck/card_rules.cpp - the statement findings that list-directed reading hides.
#include "companion/deck/card_rules.h"

namespace femtool {

namespace {

// Turns what readStatement recorded about one statement into findings. checkStatement goes from
// fatal to harmless: end of deck, then a bad value, each returning false, then leftover values and
// a slash, which let reading continue. describeError and plural supply parts of its messages.
// checkUnreadLines looks instead at what lies beyond the cursor, so it is meaningful only once the
// last record has been read.
std::string describeError(int number) {
  switch (number) {
    case 6100: return "is out of the 32-bit integer range";
    case 6101: return "is not an integer (a decimal point or another character)";
    case 6102:
    case 6104: return "is beyond the range of a 32-bit real";
    case 6103: return "is not a real number";
    case 6502: return "has a repeat count of zero";
    case 6503: return "has two repeat counts";
    case 6504: return "is a quoted text where a number is read";
  }
  return "cannot be read";
}

std::string plural(size_t n, const char* word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace

bool checkStatement(const Statement& s, Shape shape, const std::string& what,
                    const std::string& countName, Findings& out) {
  // Must come before the errorNumber test: readStatement sets errorNumber at the end of the deck
  // too, but leaves errorLine at 0 and errorText empty.
  if (s.endOfDeck) {
    addFinding(out, s.lastLine, Severity::Error, "end-of-deck",
               "the deck ends while " + what + " is being read; the run stops with error F6501",
               countName.empty() ? "complete the card" : "add the missing values or lower " + countName);
    return false;
  }
  bool spans = s.lastLine > s.firstLine;
  // Reported before the bad-value test, because a card that runs on often meets a value of the
  // wrong form on the next line; both findings are then given. Without such a value the function
  // still returns true.
  if (shape == Shape::Card && spans) {
    addFinding(out, s.firstLine, Severity::Error, "short-card",
               what + " has too few values: reading went on to line " +
                   std::to_string(s.lastLine) + " and took values meant for the next card",
               "give the card all its values on one line");
  }
  if (s.errorNumber != 0) {
    addFinding(out, s.errorLine, Severity::Error, "bad-value",
               "value '" + s.errorText + "' of " + what + " " + describeError(s.errorNumber) +
                   "; the run stops with error F" + std::to_string(s.errorNumber),
               "write the value in the form of its field");
    return false;
  }
  // The empty branch keeps a short card from getting a second, misleading finding about the next
  // card's values.
  if (shape == Shape::Card && spans) {
    // reported above: the values left over belong to the card that was eaten
  } else if (s.leftover > 0 && spans) {
    // A group over several lines with values to spare on its last one points to a wrong count: 6
    // values due, given 4 to a line, end in the middle of the second line with 2 dropped.
    addFinding(out, s.lastLine, Severity::Error, "group-count",
               what + " ends in the middle of line " + std::to_string(s.lastLine) + ": " +
                   plural(s.leftover, "value") + " there are dropped, so " +
                   (countName.empty() ? "its count" : countName) + " does not match the values given",
               "make " + (countName.empty() ? std::string("the count") : countName) +
                   " match the values, one group per line");
  } else if (s.leftover > 0) {
    addFinding(out, s.lastLine, Severity::Error, "leftover-values",
               plural(s.leftover, "value") + " left over at the end of " + what +
                   " (from '" + s.firstLeftover + "'), which list-directed reading drops",
               countName.empty() ? "remove them or move them to a card of their own"
                                 : "raise " + countName + " or remove the extra values");
  }
  if (s.slash) {
    addFinding(out, s.lastLine, Severity::Note, "slash",
               "a slash ends " + what + " early; the fields after it keep their earlier contents", "");
  }
  // True means only that the program would read on; errors may have been added above.
  return true;
}

// Gives at most one finding, placed at the first line after the cursor that is not blank; if only
// blank lines remain, nothing is added.
void checkUnreadLines(const DeckCursor& cursor, Findings& out) {
  const std::vector<std::string>& lines = cursor.deck->lines;
  for (int k = cursor.next; k < static_cast<int>(lines.size()); ++k) {
    if (lines[k].find_first_not_of(" \t") == std::string::npos) continue;
    int unread = 0;
    for (int j = k; j < static_cast<int>(lines.size()); ++j)
      unread += lines[j].find_first_not_of(" \t") != std::string::npos;
    addFinding(out, k + 1, Severity::Warning, "unread-lines",
               std::to_string(unread) + " line(s) from here on are never read: a count is lower "
               "than the cards given, or a card is left over",
               "raise the count of these cards or remove them");
    return;
  }
}

}  // namespace femtool
