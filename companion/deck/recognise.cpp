// companion/deck/recognise.cpp - the deck-shape recogniser: the first two lines decide.
#include "companion/deck/recognise.h"

#include <cctype>  // std::isdigit

namespace femtool {

namespace {

// headerShape - columns 1 to 5 hold a right-justified positive integer and a title follows.
bool headerShape(const std::string& line) {
  if (line.size() < 5) return false;
  bool digits = false;
  for (size_t k = 0; k < 5; ++k) {
    char c = line[k];
    if (std::isdigit(static_cast<unsigned char>(c))) digits = true;
    else if (c != ' ' || digits) return false;
  }
  return digits && std::isdigit(static_cast<unsigned char>(line[4]));
}

}  // namespace

bool recogniseDeck(const DeckText& deck, Program& program) {
  if (deck.lines.size() < 2) return false;
  if (headerShape(deck.lines[0])) {
    program = Program::Tessan;
    return true;
  }
  DeckCursor cur{&deck, 1};
  Statement counts = readStatement(cur, "IIIIIII");
  size_t onLine = 0;
  for (const Taken& t : counts.values) onLine += t.item.line == 2 && t.valid;
  if (counts.firstLine != 2) return false;
  if (onLine == 7 && counts.leftover == 0) {
    program = Program::Umbrik;
    return true;
  }
  if (onLine == 6) {
    program = Program::Korvel;
    return true;
  }
  return false;
}

}  // namespace femtool
