// companion/mesh/card_text.h - the pieces of a free-form deck: integers, reals and cards.
// A real of the mesh or the setup enters the program's deck struct as the 32-bit value the
// program reads from it written to 8 significant digits (the decks' precision), converted by the
// record layer's own reader; a value that would lie beyond the program's reals is refused with
// the deck line its card takes. The text of a stored real is the shortest that the record
// layer reads back as the same value, so the program reads exactly what the struct holds.
#pragma once
#include <initializer_list>  // std::initializer_list
#include <string>            // std::string
#include <vector>            // std::vector

namespace femtool::mesh {

// The reals of one deck as they are stored: the first refused one leaves its message.
struct DeckReals {
  std::vector<std::string>& errors;
  bool ok = true;

  // real - `value` as the program holds it, or 0 with the message when it is beyond its reals.
  float real(double value, int line);

  // row - values[k] into *slots[k], in order, every one stored at `line` (a material card).
  void row(const std::vector<double>& values, int line, std::initializer_list<float*> slots);
};

// realText - the shortest text the record layer reads as `value`, laid out as %.8g lays out
// those digits (1.5, -2e-05, 200000).
std::string realText(float value);

// integerText - a deck integer.
std::string integerText(long value);

// card - the fields of one card separated by blanks, with the deck's line end (CR LF).
std::string card(const std::vector<std::string>& fields);

// spread - the values of one free-form read, `perLine` to a card (one empty card for none).
std::string spread(const std::vector<std::string>& values, std::size_t perLine);

// spreadLines - the cards spread() makes of `count` values.
int spreadLines(int count, int perLine);

// title - a blank-padded title field of the program's struct without its trailing blanks.
std::string titleText(const char* field, std::size_t size);

// fillTitle - `text` into a title field, blank-padded (the setup keeps it within the field).
void fillTitle(const std::string& text, char* field, std::size_t size);

}  // namespace femtool::mesh
