// companion/deck/deck_text.cpp - the deck's lines as the records of the record layer's scanner,
// and each statement's values with their lines from the positions it reports.
#include "companion/deck/deck_text.h"

#include <memory>  // std::unique_ptr

#include "recordio/read_list.h"

namespace femtool {

DeckText splitLines(std::string_view text) {
  DeckText deck;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    line = line.substr(0, line.find('\r'));  // as the record layer reads: a CR ends the record
    deck.lines.emplace_back(line);
    start = end + 1;
  }
  return deck;
}

namespace {

constexpr int errEndOfFile = 6501;  // the record layer's number for the end of the records

// The values left over on a line that are counted: repeat counts such as 99999*1 would
// otherwise make millions of them from a few bytes.
constexpr int kMostLeftover = 100000;

// nextLine - the deck's next line as the scanner's next record.
bool nextLine(void* source, std::string_view& record) {
  DeckCursor& cursor = *static_cast<DeckCursor*>(source);
  if (cursor.next >= static_cast<int>(cursor.deck->lines.size())) return false;
  record = cursor.deck->lines[static_cast<size_t>(cursor.next++)];
  return true;
}

// textAt - the characters of the statement's record at a position; firstLine is the line of
// its first record.
std::string textAt(const DeckText& deck, int firstLine, const recordio::ValuePosition& at) {
  if (at.record == 0 || at.column == 0) return "";
  const std::string& line = deck.lines[static_cast<size_t>(firstLine + at.record - 2)];
  return line.substr(static_cast<size_t>(at.column - 1), static_cast<size_t>(at.length));
}

// Where the targets of one statement live while it is read.
struct TargetStore {
  std::vector<int32_t> integers;
  std::vector<float> reals;
  std::vector<recordio::Target> targets;
  std::unique_ptr<bool[]> given;
  std::vector<recordio::ValuePosition> positions;

  explicit TargetStore(std::string_view kinds)
      : integers(kinds.size()), reals(kinds.size()), given(new bool[kinds.size()]()),
        positions(kinds.size()) {
    for (size_t k = 0; k < kinds.size(); ++k)
      targets.push_back(kinds[k] == 'I' ? recordio::Target(&integers[k]) : recordio::Target(&reals[k]));
  }
};

// takenValues - one Taken per target that met an item, in order; the one an error stopped at
// is not valid.
std::vector<Taken> takenValues(const TargetStore& t, std::string_view kinds, const DeckText& deck,
                               int firstLine) {
  std::vector<Taken> values;
  for (size_t k = 0; k < kinds.size() && t.positions[k].record != 0; ++k) {
    const recordio::ValuePosition& at = t.positions[k];
    Taken taken{{textAt(deck, firstLine, at), firstLine + at.record - 1, at.length == 0}};
    taken.valid = t.given[k] || taken.item.isNull;
    if (kinds[k] == 'I') taken.integer = t.integers[k], taken.real = t.integers[k];
    else taken.real = t.reals[k];
    values.push_back(taken);
  }
  return values;
}

}  // namespace

Statement readStatement(DeckCursor& cursor, std::string_view targets) {
  TargetStore t(targets);
  const int firstLine = cursor.next + 1;
  const recordio::ListReport r =
      recordio::scanList(nextLine, &cursor, t.targets, {t.given.get(), targets.size()}, t.positions,
                         kMostLeftover);
  Statement s;
  const DeckText& deck = *cursor.deck;
  s.firstLine = r.records > 0 ? firstLine : static_cast<int>(deck.lines.size());
  s.lastLine = r.records > 0 ? firstLine + r.records - 1 : s.firstLine;
  s.values = takenValues(t, targets, deck, firstLine);
  s.leftover = static_cast<size_t>(r.dropped);
  if (r.dropped > 0) s.firstLeftover = textAt(deck, firstLine, r.firstDropped);
  s.endOfDeck = r.error == errEndOfFile;
  s.slash = r.slash;
  s.errorNumber = r.error;
  if (r.error != 0 && !s.endOfDeck) {
    s.errorLine = firstLine + r.errorAt.record - 1;
    s.errorText = textAt(deck, firstLine, r.errorAt);
  }
  return s;
}

std::string readLine(DeckCursor& cursor, int& line) {
  const std::vector<std::string>& lines = cursor.deck->lines;
  if (cursor.next >= static_cast<int>(lines.size())) {
    line = 0;
    return {};
  }
  line = ++cursor.next;
  return lines[line - 1];
}

int32_t givenInteger(const Statement& s, size_t k, int32_t fallback) {
  if (k < s.values.size() && !s.values[k].item.isNull && s.values[k].valid) return s.values[k].integer;
  return fallback;
}

double givenReal(const Statement& s, size_t k, double fallback) {
  if (k < s.values.size() && !s.values[k].item.isNull && s.values[k].valid) return s.values[k].real;
  return fallback;
}

}  // namespace femtool
