// companion/deck/deck_cards.h - each program's deck read from its text, card by card, in the order
// and with the generation rules of the program's own reader, keeping the line of every card.
// The result is the neutral model of each problem (before any solution) and the findings about
// counts and numbering; the mesh rules (mesh_rules.h) add what the geometry shows.
#pragma once
#include <climits>      // INT_MAX
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "companion/deck/deck_text.h"
#include "companion/deck/findings.h"
#include "companion/model/model.h"
#include "companion/model/program.h"

namespace femtool {

struct DeckRead {
  std::vector<Model> models;  // one per problem (tessan), else one
  bool complete = false;      // every record was read without a fatal finding
};

// The counts a reader takes: those the program's tables hold (check, plot, export), or any up to
// kUnlimitedCount (femtool solve; there umbrik's problem types below 1 are read as the
// stress-deformation umbrik runs them as).
enum class Counts { WithinTables, Unlimited };

DeckRead readKorvelCards(const DeckText& deck, Findings& out, Counts counts = Counts::WithinTables);
DeckRead readTessanCards(const DeckText& deck, Findings& out, Counts counts = Counts::WithinTables);
DeckRead readUmbrikCards(const DeckText& deck, Findings& out, Counts counts = Counts::WithinTables);

// readDeckCards - the reader of the given program.
inline DeckRead readDeckCards(const DeckText& deck, Program program, Findings& out) {
  return program == Program::Korvel   ? readKorvelCards(deck, out)
         : program == Program::Tessan ? readTessanCards(deck, out)
                                      : readUmbrikCards(deck, out);
}

// Shared by the three readers: the numbering findings of one card of a generated sequence.
// kind is "node" or "element"; expected is the number the program expects next, count the
// deck's count. Returns false when the card is out of order or repeated.
bool checkCardNumber(int number, int expected, int count, const char* kind, const char* countName,
                     int line, Findings& out);

// A sequence of numbered cards: kind "node" or "element", the count that sizes it and its name
// ("NUMEL"), and how to number its cards.
struct CardSequence {
  const char* kind;
  const char* countName;
  int count;
  const char* hint;
};

// CollapseGenerated - at the end of a sequence of cards, its "generated" notes become one.
struct CollapseGenerated {
  Findings& out;
  size_t from;
  explicit CollapseGenerated(Findings& findings) : out(findings), from(findings.size()) {}
  ~CollapseGenerated() { collapseGenerated(out, from); }
};

// readNumberedCard - reads the card of a sequence on which number expected is due, its first
// value its number (a null number, as in the programs, leaves number as the card before's):
// false, with the findings, when the program would stop at the card or the number lies outside
// 1 to kLargestNumber. A card that cannot be read after the first, and whose number is not the
// one due, says that the count does not match the cards.
bool readNumberedCard(DeckCursor& cursor, std::string_view targets, const CardSequence& sequence,
                      int expected, Statement& card, int& number, Findings& out);

// readQuadElements - korvel's and tessan's NUMEL element cards (number, four corners, material)
// with generation into m.elements and m.elementLine; a triangle repeats its third corner.
bool readQuadElements(DeckCursor& cursor, int NUMEL, Model& m, Findings& out);

// readMaterialCards - korvel's and umbrik's NUMMAT material cards of four reals each.
bool readMaterialCards(DeckCursor& cursor, int NUMMAT, Model& m, Findings& out);

// nextCorner - a corner of a generated umbrik element: one above the corner of the element before;
// umbrik refuses an element outside its node table before it adds, so the sum is kept from wrapping.
inline int nextCorner(int before) { return before < INT_MAX ? before + 1 : before; }

// storeAt - grows v so that v[index] exists (index < limit) and returns it.
template <class T>
T& storeAt(std::vector<T>& v, int index) {
  if (index >= static_cast<int>(v.size())) v.resize(static_cast<size_t>(index) + 1);
  return v[static_cast<size_t>(index)];
}

constexpr int kLargestNumber = 100000;  // card numbers beyond this (or the count) are refused, not stored
constexpr int kUnlimitedCount = 100000000;  // the largest count read without the table limits

// countLimit - the largest count a reader takes where the program's table holds `table` entries.
constexpr int countLimit(Counts counts, int table) {
  return counts == Counts::WithinTables ? table : kUnlimitedCount;
}

}  // namespace femtool
