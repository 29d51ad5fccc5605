// recordio/read_list.cpp - readList: one list-directed read statement.
// A scanner walks the records of the unit: separators are blanks, tabs, a comma with blanks
// around it, a slash and the record end; values may stand on any number of records. A value is
// the run of characters up to the next separator, and it is a number only if the whole run is
// one. When the targets are filled the rest of the record is dropped. A plain decimal number for
// an integer or real target, nearly every value of a deck, is converted where it stands.
// The scanner takes its records from a source (a unit for readList, the caller's for scanList)
// and keeps the first error it meets; the statement stops there, and readList reports it.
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
  NextRecord next = nullptr;
  void* source = nullptr;
  std::string_view record;  // the record being scanned, valid until the next is read
  size_t pos = 0;
  After after = After::Start;
  int records = 0;          // read by the statement so far
  int error = 0;            // the first error met, 0 while there is none
  ValuePosition errorAt;
};

// A unit as the source of readList's records.
struct UnitSource {
  int unit = 0;
  std::string& storage;  // for a record that does not lie whole in the unit's input block
};

bool nextUnitRecord(void* source, std::string_view& record) {
  UnitSource& u = *static_cast<UnitSource*>(source);
  return getRecord(u.unit, u.storage, record);
}

enum class ItemKind { Value, Null, Slash };

// One item of the input: a value or a null, with its repeat count, or the slash. The text of a
// value lies in the record, or for a quoted value in the statement scratch (its quoted); either
// stays until the scanner takes the next item. at is where it stood (ValuePosition).
struct Item {
  ItemKind kind = ItemKind::Null;
  int repeat = 1;
  std::string_view text;
  bool quoted = false;
  ValuePosition at;
};

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool endsValue(char ch) { return isBlank(ch) || ch == ',' || ch == '/'; }

// positionOf - the position of the characters from start to end of the current record.
ValuePosition positionOf(const Scanner& s, size_t start, size_t end) {
  return {s.records, static_cast<int>(start + 1), static_cast<int>(end - start)};
}

// runEnd - the end of the unquoted run of characters that starts at pos.
size_t runEnd(std::string_view record, size_t pos) {
  while (pos < record.size() && !endsValue(record[pos])) ++pos;
  return pos;
}

// failRead - keeps the first error of the statement and where it stood; the statement's loop
// stops at it.
void failRead(Scanner& s, int number, ValuePosition at) {
  if (s.error != 0) return;
  s.error = number;
  s.errorAt = at;
}

bool nextRecord(Scanner& s) {
  if (!s.next(s.source, s.record)) {
    s.record = {};
    s.pos = 0;
    failRead(s, errEndOfFile, {s.records, 0, 0});
    return false;
  }
  ++s.records;
  s.pos = 0;
  return true;
}

// readQuoted - from the opening delimiter to the matching one; a doubled delimiter is one
// character. A value left open at the record end ends there.
std::string_view readQuoted(Scanner& s) {
  char delimiter = s.record[s.pos++];
  std::string& text = statementScratch().quoted;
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

// readRepeat - takes "r*" at the position when it stands there; returns r, or 0 for none. A count
// of zero is an error (kept with its item, from itemStart) and counts as one.
int readRepeat(Scanner& s, size_t itemStart) {
  size_t end = digitsEnd(s.record, s.pos);
  if (end == s.pos || end == s.record.size() || s.record[end] != '*') return 0;
  long long count = 0;
  for (size_t k = s.pos; k < end; ++k)
    if (count <= 2147483647LL) count = count * 10 + (s.record[k] - '0');
  if (count == 0) failRead(s, errRepeatZero, positionOf(s, itemStart, runEnd(s.record, itemStart)));
  s.pos = end + 1;
  if (count == 0) return 1;
  return count > 2147483647LL ? 2147483647 : static_cast<int>(count);
}

// readValue - [r*] then a quoted or unquoted value; r* before a separator is r nulls.
Item readValue(Scanner& s) {
  Item item;
  s.after = After::Value;
  const size_t start = s.pos;
  if (int repeat = readRepeat(s, start)) {
    item.repeat = repeat;
    if (s.pos == s.record.size() || endsValue(s.record[s.pos])) {  // r nulls
      item.at = positionOf(s, start, start);
      return item;
    }
    if (readRepeat(s, start) != 0)
      failRead(s, errRepeatTwice, positionOf(s, start, runEnd(s.record, start)));
  }
  item.kind = ItemKind::Value;
  const size_t valueStart = s.pos;
  char first = s.record[s.pos];
  if (first == '\'' || first == '"') {
    item.quoted = true;
    item.text = readQuoted(s);
  } else {
    s.pos = runEnd(s.record, s.pos);
    item.text = s.record.substr(valueStart, s.pos - valueStart);
  }
  item.at = positionOf(s, valueStart, s.pos);
  return item;
}

// skipSeparators - past blanks, record ends and a comma that separates a value from the next,
// to the start of the next item: a value, a null comma or the slash. False at the end of the
// records (an error), or with oneRecord at the end of the current record.
bool skipSeparators(Scanner& s, bool oneRecord = false) {
  for (;;) {
    if (s.pos == s.record.size()) {  // also before the first record
      if (oneRecord || !nextRecord(s)) return false;
      continue;
    }
    const char ch = s.record[s.pos];
    if (isBlank(ch)) {
      ++s.pos;
    } else if (ch == ',' && s.after == After::Value) {
      ++s.pos;
      s.after = After::Comma;
    } else {
      return true;
    }
  }
}

// nextItem - a comma after a value is its separator, any other comma (first in the statement,
// or after a comma) is a null value.
// The scanner stands at an item (skipSeparators has passed what comes before it).
Item nextItem(Scanner& s) {
  const char ch = s.record[s.pos];
  if (ch == ',') {
    Item null;
    null.at = positionOf(s, s.pos, s.pos);
    ++s.pos;
    s.after = After::Comma;
    return null;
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
                        std::span<ValuePosition> positions, size_t k) {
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
    if (k < positions.size())
      positions[k] = positionOf(s, static_cast<size_t>(start - begin), static_cast<size_t>(end - begin));
    p = end;
  }
  s.pos = static_cast<size_t>(p - begin);
  if (k > first) s.after = After::Value;
  return k;
}

// store - puts one value into its target; a text is cut to the target or filled with blanks.
// False, with the error kept, for a value its target cannot take.
bool store(Scanner& s, const Target& target, const Item& item) {
  if (target.kind == ValueKind::Text) {
    size_t n = std::min(item.text.size(), target.text.size());
    std::copy_n(item.text.begin(), n, target.text.begin());
    std::fill(target.text.begin() + static_cast<long>(n), target.text.end(), ' ');
    return true;
  }
  int error = errQuotedNumber;
  if (!item.quoted)
    error = target.kind == ValueKind::Integer ? readInteger(item.text, *target.integer)
                                              : readReal(item.text, *target.real);
  if (error != 0) failRead(s, error, item.at);
  return error == 0;
}

// countDropped - the items from the scanner's position to the end of its record, after those
// of item still to be copied (copiesLeft), at most most of them, up to a slash.
void countDropped(Scanner& s, const Item& item, int copiesLeft, int most, ListReport& report) {
  auto add = [&](const Item& dropped, int count) {
    if (report.dropped == 0) report.firstDropped = dropped.at;
    report.dropped += std::min(count, most - report.dropped);
  };
  if (copiesLeft > 0) add(item, copiesLeft);
  while (report.dropped < most && skipSeparators(s, true)) {
    Item next = nextItem(s);
    if (next.kind == ItemKind::Slash) break;
    add(next, next.repeat);
  }
}

// fillTargets - the statement's loop: an item for each target in turn, until the targets are
// filled, a slash or an error. copiesLeft is left with the copies of item not yet taken.
void fillTargets(Scanner& s, std::span<const Target> targets, std::span<bool> given,
                 std::span<ValuePosition> positions, Item& item, int& copiesLeft,
                 ListReport& report) {
  for (size_t k = 0; k < targets.size();) {
    if (copiesLeft == 0) {
      if (!skipSeparators(s)) return;
      if (const size_t next = takePlainNumbers(s, targets, given, positions, k); next > k) {
        k = next;
        continue;
      }
      item = nextItem(s);
      if (s.error != 0) return;
      if (item.kind == ItemKind::Slash) {
        report.slash = true;  // the rest keep their contents
        return;
      }
      copiesLeft = item.repeat;
    }
    --copiesLeft;
    if (k < positions.size()) positions[k] = item.at;
    if (item.kind == ItemKind::Value) {  // a null leaves the target as it is
      if (!store(s, targets[k], item)) return;
      if (k < given.size()) given[k] = true;
    }
    ++k;
  }
}

}  // namespace

ListReport scanList(NextRecord next, void* source, std::span<const Target> targets,
                    std::span<bool> given, std::span<ValuePosition> positions, int droppedMost) {
  std::fill(given.begin(), given.end(), false);
  std::fill(positions.begin(), positions.end(), ValuePosition{});
  Scanner s;  // no record yet: the first item reads one
  s.next = next;
  s.source = source;
  ListReport report;
  Item item;
  int copiesLeft = 0;  // of the current item, from a repeat count
  if (targets.empty()) {
    nextRecord(s);  // a statement without targets skips one record
  } else {
    fillTargets(s, targets, given, positions, item, copiesLeft, report);
  }
  if (s.error == 0 && !report.slash && droppedMost > 0) {
    countDropped(s, item, copiesLeft, droppedMost, report);
    s.error = 0;  // the dropped items are never read: their errors do not count
    s.errorAt = {};
  }
  report.error = s.error;
  report.errorAt = s.errorAt;
  report.records = s.records;
  return report;
}

void readList(int unit, std::span<const Target> targets, std::span<bool> given,
              std::span<ValuePosition> positions) {
  UnitSource source{unit, statementScratch().listRecord};
  const ListReport report = scanList(nextUnitRecord, &source, targets, given, positions);
  if (report.error != 0) reportRuntimeError(report.error, StatementKind::Read, unitName(unit));
}

void readList(int unit, std::initializer_list<Target> targets, std::span<bool> given,
              std::span<ValuePosition> positions) {
  readList(unit, std::span<const Target>(targets.begin(), targets.size()), given, positions);
}

}  // namespace recordio
