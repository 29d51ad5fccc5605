// companion/deck/deck_file.cpp - the deck file and the program it belongs to.
#include "companion/deck/deck_file.h"

#include <fstream>   // std::ifstream
#include <iterator>  // std::istreambuf_iterator

#include "companion/deck/recognise.h"

namespace femtool {

// Gets a deck from disk into numbered lines and then settles which program it belongs to, from the
// option or from those lines, so loadDeck has to come first.
bool loadDeck(const std::string& path, DeckText& deck, std::ostream& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    out << "femtool: cannot read " << path << '\n';
    return false;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  deck = splitLines(text);
  return true;
}

bool resolveProgram(const std::string& option, const DeckText& deck, Program& program, std::ostream& err) {
  // A name that does not parse is an error; recognition is not tried as a fallback.
  if (!option.empty()) {
    if (parseProgram(option, program)) return true;
    err << "femtool: --program must be korvel, tessan or umbrik, not " << option << '\n';
    return false;
  }
  if (recogniseDeck(deck, program)) return true;
  err << "femtool: cannot tell the program of this deck; give --program korvel|tessan|umbrik\n";
  return false;
}

}  // namespace femtool
