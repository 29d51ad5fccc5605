// recordio/format_items.h - the parsed form of a format text and its parser.
// parseFormat reads "(...)" up to the matching parenthesis (text after it is ignored) into a
// FormatSpec of items; describeFormat gives a canonical text of it for tests. A FormatSpec holds
// no output state, so one parse serves every write statement that uses the same text.
#pragma once
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "recordio/descriptors.h"

namespace recordio {

// Limits of one statement, checked as it is performed (a run-time count may bring a number that
// the text does not show). Beyond any of them the statement ends with the format error 6201.
constexpr int maxRecordLength = 65535;            // columns of one record, written or read
constexpr long long maxStatementItems = 1000000;  // items performed, each repetition counted
constexpr size_t maxStatementChars = 1 << 20;     // characters of a write statement's records

// A number of the notation: a literal count, or a caret that takes a run-time count. The carets
// of a text are numbered from the left: for a caret, value is its index into the counts (from 0).
struct Count {
  int value = 1;
  bool runtime = false;
};

enum class ItemKind {
  Literal,   // 'text' or "text"
  SkipRight, // nX, TRn: n more pending blanks
  SkipLeft,  // TLn
  Column,    // Tn
  Slash,     // r/ : r record ends
  Scale,     // kP
  Colon,     // :
  Data,      // rIw[.m], rEw.d[Ee], rFw.d, rAw, rA
  Group,     // r( ... )
};

struct FormatItem {
  ItemKind kind = ItemKind::Literal;
  Count repeat;          // Data, Slash, Group
  Count n;               // SkipRight, SkipLeft, Column: the column count or column
  char descriptor = 0;   // Data: the letter of its rule, upper case ('I', 'E', 'F' or 'A')
  const DescriptorRule* rule = nullptr;  // Data: what the letter takes (recordio/descriptors.h)
  Count w;               // Data: width; for A without a width, w.value = 0 and hasWidth is false
  bool hasWidth = true;
  Count d;               // Data: digits after the point (E, F) or minimum digits m (I, default 1)
  Count e;               // Data: exponent digits (E, default 2)
  int scale = 0;         // Scale: k
  std::string literal;   // Literal
  std::vector<FormatItem> items;  // Group: the nested items
};

struct FormatSpec {
  std::vector<FormatItem> items;  // the items inside the outermost parentheses
  int reversion = -1;             // index in items of the last outermost group; -1: the beginning
  int carets = 0;                 // run-time counts the text takes
};

// Status of a parse, as a value: ok, or where and why it failed.
struct FormatStatus {
  bool ok = true;
  size_t position = 0;   // offset in the text where parsing stopped
  std::string message;   // what was wrong, when !ok
};

// parseFormat - parses the format text that starts with "(" into spec.
FormatStatus parseFormat(std::string_view text, FormatSpec& spec);

// describeFailure - why and where a parse failed, for the run-time error report, e.g.
// "closing parenthesis missing at character 4 of (I5".
std::string describeFailure(const FormatStatus& status, std::string_view text);

// describeFormat - canonical text of a parsed format, e.g. "(2*[E20.8],'X',/)": a repeat count r
// other than 1 stands as r*[item] before a descriptor or "/" and as r*(...) before a group, a caret
// as ^, nX and TRn both as nX.
std::string describeFormat(const FormatSpec& spec);

// findFormat - the parsed form of a format text, parsed at its first use in the run and kept,
// keyed by the text's content; nullptr with status set when the text is malformed.
const FormatSpec* findFormat(std::string_view text, FormatStatus& status);

}  // namespace recordio
