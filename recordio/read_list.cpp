// recordio/read_list.cpp - readList: one list-directed read statement.
// A scanner walks the records of the unit: separators are blanks, tabs, a comma with blanks
// around it, a slash and the record end; values may stand on any number of records. A value is
// the run of characters up to the next separator, and it is a number only if the whole run is
// one. When the targets are filled the rest of the record is dropped. A plain decimal number for
// an integer or real target, nearly every value of a deck, is converted where it stands.
#include "recordio/read_list.h"

#include <algorithm>  // std::copy_n, std::fill
#include <string>     // std::string
#include <string_view>  // std::string_view

#include "recordio/internal/error_numbers.h"
#include "recordio/internal/plain_number.h"
#include "recordio/internal/statement_scratch.h"
#include "recordio/read_number.h"
#include "recordio/run_end.h"
#include "recordio/units.h"

namespace recordio {
namespace {

// What stood before the scanner's position: a comma there turns the next comma into a null.
enum class After { Start, Value, Comma };

struct Scanner {
  int unit = 0;
  std::string& storage;     // for a record that does not lie whole in the unit's input block
  std::string_view record;  // the record being scanned, valid until the next is read
  size_t pos = 0;
  After after = After::Start;
};

// recordStorage - kept from statement to statement for its storage, in the unit table.
std::string& recordStorage() { return statementScratch().listRecord; }

enum class ItemKind { Value, Null, Slash };

// One item of the input: a value or a null, with its repeat count, or the slash. The text of a
// value lies in the record, or for a quoted value in quotedStorage(); either stays until the
// scanner takes the next item.
struct Item {
  ItemKind kind = ItemKind::Null;
  int repeat = 1;
  std::string_view text;
  bool quoted = false;
};

std::string& quotedStorage() { return statementScratch().quoted; }

[[noreturn]] void failRead(const Scanner& s, int number) {
  reportRuntimeError(number, StatementKind::Read, unitName(s.unit));
}

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool endsValue(char ch) { return isBlank(ch) || ch == ',' || ch == '/'; }

void nextRecord(Scanner& s) {
  if (!getRecord(s.unit, s.storage, s.record)) failRead(s, errEndOfFile);
  s.pos = 0;
}

// readQuoted - from the opening delimiter to the matching one; a doubled delimiter is one
// character. A value left open at the record end ends there.
std::string_view readQuoted(Scanner& s) {
  char delimiter = s.record[s.pos++];
  std::string& text = quotedStorage();
  text.clear();
  while (s.pos < s.record.size()) {
    char ch = s.record[s.pos++];
    if (ch != delimiter) {
      text.push_back(ch);
    } else if (s.pos < s.record.size() && s.record[s.pos] == delimiter) {
      text.push_back(delimiter);
      ++s.pos;
    } else {
      break;
    }
  }
  return text;
}

// digitsEnd - the end of the run of decimal digits that starts at pos.
size_t digitsEnd(std::string_view record, size_t pos) {
  while (pos < record.size() && isDecimalDigit(record[pos])) ++pos;
  return pos;
}

// readRepeat - takes "r*" at the position when it stands there; returns r, or 0 for none.
int readRepeat(Scanner& s) {
  size_t end = digitsEnd(s.record, s.pos);
  if (end == s.pos || end == s.record.size() || s.record[end] != '*') return 0;
  long long count = 0;
  for (size_t k = s.pos; k < end; ++k)
    if (count <= 2147483647LL) count = count * 10 + (s.record[k] - '0');
  if (count == 0) failRead(s, errRepeatZero);
  s.pos = end + 1;
  return count > 2147483647LL ? 2147483647 : static_cast<int>(count);
}

// readValue - [r*] then a quoted or unquoted value; r* before a separator is r nulls.
Item readValue(Scanner& s) {
  Item item;
  s.after = After::Value;
  if (int repeat = readRepeat(s)) {
    item.repeat = repeat;
    if (s.pos == s.record.size() || endsValue(s.record[s.pos])) return item;  // r nulls
    if (readRepeat(s) != 0) failRead(s, errRepeatTwice);
  }
  item.kind = ItemKind::Value;
  char first = s.record[s.pos];
  if (first == '\'' || first == '"') {
    item.quoted = true;
    item.text = readQuoted(s);
    return item;
  }
  size_t start = s.pos;
  while (s.pos < s.record.size() && !endsValue(s.record[s.pos])) ++s.pos;
  item.text = s.record.substr(start, s.pos - start);
  return item;
}

// skipSeparators - past blanks, record ends and a comma that separates a value from the next,
// to the start of the next item: a value, a null comma or the slash.
void skipSeparators(Scanner& s) {
  for (;;) {
    if (s.pos == s.record.size()) {  // also before the first record
      nextRecord(s);
      continue;
    }
    const char ch = s.record[s.pos];
    if (isBlank(ch)) {
      ++s.pos;
    } else if (ch == ',' && s.after == After::Value) {
      ++s.pos;
      s.after = After::Comma;
    } else {
      return;
    }
  }
}

// nextItem - a comma after a value is its separator, any other comma (first in the statement,
// or after a comma) is a null value.
Item nextItem(Scanner& s) {
  skipSeparators(s);
  const char ch = s.record[s.pos];
  if (ch == ',') {
    ++s.pos;
    s.after = After::Comma;
    return Item{};
  }
  if (ch == '/') {
    ++s.pos;
    Item slash;
    slash.kind = ItemKind::Slash;
    return slash;
  }
  return readValue(s);
}

// takePlainNumbers - reads targets from k on where their values stand, for as long as each is an
// integer or real target and its value a plain decimal number (plain_number.h) after blanks in
// this record, that a separator or the record end follows. Returns the first target not so read,
// with the scanner before it. It relies on such a run holding no quote, no '*' and no separator:
// the general way would take it whole as the value, without a repeat count, and readInteger and
// readReal give the plain reading's number for it.
size_t takePlainNumbers(Scanner& s, std::span<const Target> targets, std::span<bool> given,
                        size_t k) {
  const char* const begin = s.record.data();
  const char* const last = begin + s.record.size();
  const char* p = begin + s.pos;
  const size_t first = k;
  for (; k < targets.size(); ++k) {
    const char* start = p;
    while (start < last && isBlank(*start)) ++start;
    const Target& target = targets[k];
    const char* end = nullptr;
    int32_t integer = 0;
    float real = 0.0f;
    if (target.kind == ValueKind::Integer) end = plainInteger(start, last, integer);
    else if (target.kind == ValueKind::Real) end = plainReal(start, last, real);
    if (end == nullptr || (end != last && !endsValue(*end))) break;
    if (target.kind == ValueKind::Integer) *target.integer = integer;
    else *target.real = real;
    if (k < given.size()) given[k] = true;
    p = end;
  }
  s.pos = static_cast<size_t>(p - begin);
  if (k > first) s.after = After::Value;
  return k;
}

// store - puts one value into its target; a text is cut to the target or filled with blanks.
void store(const Scanner& s, const Target& target, const Item& item) {
  if (target.kind == ValueKind::Text) {
    size_t n = std::min(item.text.size(), target.text.size());
    std::copy_n(item.text.begin(), n, target.text.begin());
    std::fill(target.text.begin() + static_cast<long>(n), target.text.end(), ' ');
    return;
  }
  if (item.quoted) failRead(s, errQuotedNumber);
  int error = target.kind == ValueKind::Integer ? readInteger(item.text, *target.integer)
                                                : readReal(item.text, *target.real);
  if (error != 0) failRead(s, error);
}

}  // namespace

void readList(int unit, std::span<const Target> targets, std::span<bool> given) {
  std::fill(given.begin(), given.end(), false);
  Scanner s{unit, recordStorage(), {}};  // no record yet: the first item reads one
  if (targets.empty()) {
    nextRecord(s);  // a statement without targets skips one record
    return;
  }
  Item item;
  int copiesLeft = 0;  // of the current item, from a repeat count
  for (size_t k = 0; k < targets.size();) {
    if (copiesLeft == 0) {
      skipSeparators(s);
      if (const size_t next = takePlainNumbers(s, targets, given, k); next > k) {
        k = next;
        continue;
      }
      item = nextItem(s);
      if (item.kind == ItemKind::Slash) return;  // the rest keep their contents
      copiesLeft = item.repeat;
    }
    --copiesLeft;
    if (item.kind == ItemKind::Value) {  // a null leaves the target as it is
      store(s, targets[k], item);
      if (k < given.size()) given[k] = true;
    }
    ++k;
  }
}

void readList(int unit, std::initializer_list<Target> targets, std::span<bool> given) {
  readList(unit, std::span<const Target>(targets.begin(), targets.size()), given);
}

}  // namespace recordio
