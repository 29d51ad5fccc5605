// companion/deck/deck_text.h - the deck as numbered lines, read statement by statement by the
// record layer's own list-directed scanner (recordio::scanList), keeping the line of every value.
// readStatement never fails: what the program would refuse (a value of the wrong form, the end
// of the deck) comes back in the Statement, and so do the values a program silently skips.
#pragma once
#include <cstdint>      // int32_t
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

namespace femtool {

struct DeckText {
  std::vector<std::string> lines;  // lines[k] is line k + 1, without its line end
};

// splitLines - the lines of a deck text; CR LF and LF both end a line.
DeckText splitLines(std::string_view text);

// One value as it stands on its line; a null value has isNull set and no text.
struct Item {
  std::string text;
  int line = 0;
  bool isNull = false;
};

// One value taken by a target of the statement.
struct Taken {
  Item item;
  bool valid = true;   // the text has the form of its target (integer or real)
  int32_t integer = 0;
  double real = 0;     // the value as the program stores it (a 32-bit real), widened
};

struct Statement {
  std::vector<Taken> values;  // one per target given a value or a null, in order, up to an error
  size_t leftover = 0;        // values on the last record that no target took (at most 100000)
  std::string firstLeftover;  // the text of the first of them
  int firstLine = 0, lastLine = 0;
  bool endOfDeck = false;     // the deck ended before the targets were satisfied
  bool slash = false;         // a slash ended the statement early
  int errorNumber = 0;        // the READ error the program would stop with, 0 if none
  int errorLine = 0;
  std::string errorText;      // the value (or repeat count) it would stop at
};

struct DeckCursor {
  const DeckText* deck = nullptr;
  int next = 0;  // index of the next unread line
};

// readStatement - one list-directed read of targets.size() values; targets holds 'I' for an
// integer and 'R' for a real target. Leaves the cursor at the line after the last one used.
Statement readStatement(DeckCursor& cursor, std::string_view targets);

// readLine - one format-directed read: the next line whole (empty at the end of the deck).
std::string readLine(DeckCursor& cursor, int& line);

// given - the value of target k when it received one, else fallback (the target unchanged).
int32_t givenInteger(const Statement& s, size_t k, int32_t fallback = 0);
double givenReal(const Statement& s, size_t k, double fallback = 0);

}  // namespace femtool
