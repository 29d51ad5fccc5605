// recordio/format_items.cpp - parses a format text into a FormatSpec and describes one.
// Each small parser takes the text and a cursor and returns a Step: where it stopped, or why it
// failed. Blanks and tabs between items and inside numbers are ignored, letters are taken in
// either case, commas between items are optional; text after the closing parenthesis is ignored.
#include "recordio/format_items.h"

#include <climits>  // INT_MAX

namespace recordio {
namespace {

constexpr int maxDepth = 16;  // levels of parentheses inside the outermost pair

// Step - where a parser stopped; error is null when it succeeded.
struct Step {
  size_t next;
  const char* error = nullptr;
};

struct Parser {
  std::string_view text;
  int carets = 0;  // carets met so far, left to right
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

size_t skipBlanks(std::string_view text, size_t pos) {
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  return pos;
}

// peek - the next character that is not a blank, upper case; 0 at the end of the text.
char peek(std::string_view text, size_t pos) {
  pos = skipBlanks(text, pos);
  return pos < text.size() ? upper(text[pos]) : '\0';
}

bool startsCount(std::string_view text, size_t pos) {
  const char c = peek(text, pos);
  return isDigit(c) || c == '^';
}

// parseCount - an unsigned decimal number, or a caret that takes the next run-time count.
Step parseCount(Parser& p, size_t pos, Count& count) {
  pos = skipBlanks(p.text, pos);
  if (pos < p.text.size() && p.text[pos] == '^') {
    count = Count{p.carets++, true};
    return {pos + 1};
  }
  if (pos >= p.text.size() || !isDigit(p.text[pos])) return {pos, "number expected"};
  int value = 0;
  while (pos < p.text.size() && isDigit(p.text[pos])) {
    const int digit = p.text[pos] - '0';
    if (value > (INT_MAX - digit) / 10) return {pos, "number too large"};
    value = value * 10 + digit;
    pos = skipBlanks(p.text, pos + 1);
  }
  count = Count{value, false};
  return {pos};
}

// parseAtLeast - a count that, when written as a number, must be at least minimum.
Step parseAtLeast(Parser& p, size_t pos, Count& count, int minimum, const char* tooSmall) {
  const Step step = parseCount(p, pos, count);
  if (step.error == nullptr && !count.runtime && count.value < minimum) return {pos, tooSmall};
  return step;
}

// expect - the character c (upper case), after blanks.
Step expect(std::string_view text, size_t pos, char c, const char* missing) {
  pos = skipBlanks(text, pos);
  if (pos < text.size() && upper(text[pos]) == c) return {pos + 1};
  return {pos, missing};
}

// parseLiteral - 'text' or "text"; a doubled delimiter stands for one.
Step parseLiteral(std::string_view text, size_t pos, FormatItem& item) {
  const char quote = text[pos++];
  item.kind = ItemKind::Literal;
  for (;;) {
    if (pos >= text.size()) return {pos, "literal not closed"};
    if (text[pos] == quote) {
      if (pos + 1 < text.size() && text[pos + 1] == quote) {
        item.literal += quote;
        pos += 2;
        continue;
      }
      return {pos + 1};
    }
    item.literal += text[pos++];
  }
}

// parseDescriptor - a data descriptor as its rule has it: Iw[.m], Ew.d[Ee], Fw.d, A[w]; pos is
// at the letter, which findDescriptor knows.
Step parseDescriptor(Parser& p, size_t pos, FormatItem& item) {
  pos = skipBlanks(p.text, pos);
  item.kind = ItemKind::Data;
  item.descriptor = upper(p.text[pos++]);
  const DescriptorRule& rule = *findDescriptor(item.descriptor);
  item.rule = &rule;
  item.d = Count{rule.defaultDigits, false};
  item.e = Count{kExponentDigits, false};
  if (rule.widthOptional && !startsCount(p.text, pos)) {
    item.w = Count{0, false};
    item.hasWidth = false;
    return {pos};
  }
  Step step = parseAtLeast(p, pos, item.w, 1, "width must be at least 1");
  if (step.error || !rule.digits) return step;
  if (!rule.digitsRequired) {
    if (peek(p.text, step.next) != '.') return step;
    return parseCount(p, skipBlanks(p.text, step.next) + 1, item.d);
  }
  step = expect(p.text, step.next, '.', "point and digit count expected");
  if (!step.error) step = parseCount(p, step.next, item.d);
  if (step.error || !rule.exponent || peek(p.text, step.next) != 'E') return step;
  return parseAtLeast(p, skipBlanks(p.text, step.next) + 1, item.e, 1,
                      "exponent digits must be at least 1");
}

// parsePosition - X alone, TLn, TRn or Tn; pos is at the letter T or X.
Step parsePosition(Parser& p, size_t pos, FormatItem& item) {
  pos = skipBlanks(p.text, pos);
  if (upper(p.text[pos]) == 'X') {
    item.kind = ItemKind::SkipRight;
    item.n = Count{1, false};
    return {pos + 1};
  }
  pos = skipBlanks(p.text, pos + 1);
  const char next = peek(p.text, pos);
  item.kind = next == 'L' ? ItemKind::SkipLeft : next == 'R' ? ItemKind::SkipRight : ItemKind::Column;
  if (item.kind != ItemKind::Column) pos = skipBlanks(p.text, pos) + 1;
  return parseAtLeast(p, pos, item.n, 1, "column count must be at least 1");
}

Step parseItems(Parser& p, size_t pos, int depth, std::vector<FormatItem>& items);

// parseGroup - "(" items ")"; pos is at the opening parenthesis.
Step parseGroup(Parser& p, size_t pos, int depth, FormatItem& item) {
  if (depth >= maxDepth) return {pos, "groups nested more than 16 deep"};
  item.kind = ItemKind::Group;
  return parseItems(p, skipBlanks(p.text, pos) + 1, depth + 1, item.items);
}

// parseScale - [sign] k P; pos is at the sign or the first digit.
Step parseScale(Parser& p, size_t pos, FormatItem& item) {
  pos = skipBlanks(p.text, pos);
  const bool negative = p.text[pos] == '-';
  if (p.text[pos] == '-' || p.text[pos] == '+') ++pos;
  Count k;
  Step step = parseCount(p, pos, k);
  if (step.error) return step;
  if (k.runtime) return {pos, "scale factor must be a number"};
  item.kind = ItemKind::Scale;
  item.scale = negative ? -k.value : k.value;
  return expect(p.text, step.next, 'P', "P expected after the sign");
}

// parseCounted - what follows a leading number: nX, kP, r/, r(...), or a repeated descriptor.
Step parseCounted(Parser& p, size_t pos, int depth, FormatItem& item) {
  const size_t start = pos;
  Count r;
  const Step step = parseCount(p, pos, r);
  if (step.error) return step;
  const char c = peek(p.text, step.next);
  const size_t at = skipBlanks(p.text, step.next);
  if (c == 'P') return parseScale(p, start, item);
  if (c == 'X') {
    if (!r.runtime && r.value < 1) return {start, "column count must be at least 1"};
    item.kind = ItemKind::SkipRight;
    item.n = r;
    return {at + 1};
  }
  if (!r.runtime && r.value < 1) return {start, "repeat count must be at least 1"};
  item.repeat = r;
  if (c == '/') {
    item.kind = ItemKind::Slash;
    return {at + 1};
  }
  if (c == '(') return parseGroup(p, at, depth, item);
  if (findDescriptor(c) != nullptr) return parseDescriptor(p, at, item);
  return {at, "descriptor expected after the count"};
}

// parseItem - one item of a list; pos is at its first character.
Step parseItem(Parser& p, size_t pos, int depth, FormatItem& item) {
  const char c = upper(p.text[pos]);
  if (c == '\'' || c == '"') return parseLiteral(p.text, pos, item);
  if (c == ':' || c == '/') {
    item.kind = c == ':' ? ItemKind::Colon : ItemKind::Slash;
    return {pos + 1};
  }
  if (c == '-' || c == '+') return parseScale(p, pos, item);
  if (isDigit(c) || c == '^') return parseCounted(p, pos, depth, item);
  if (c == 'X' || c == 'T') return parsePosition(p, pos, item);
  if (c == '(') return parseGroup(p, pos, depth, item);
  if (findDescriptor(c) != nullptr) return parseDescriptor(p, pos, item);
  return {pos, "unknown descriptor"};
}

// parseItems - items up to and including the ")" that closes their list.
Step parseItems(Parser& p, size_t pos, int depth, std::vector<FormatItem>& items) {
  for (;;) {
    pos = skipBlanks(p.text, pos);
    if (pos >= p.text.size()) return {pos, "closing parenthesis missing"};
    if (p.text[pos] == ')') return {pos + 1};
    if (p.text[pos] == ',') return {pos, "comma without an item before it"};
    items.emplace_back();
    const Step step = parseItem(p, pos, depth, items.back());
    if (step.error) return step;
    pos = skipBlanks(p.text, step.next);
    if (pos < p.text.size() && p.text[pos] == ',') ++pos;  // the optional separator
  }
}

void describeCount(const Count& c, std::string& out) {
  out += c.runtime ? std::string("^") : std::to_string(c.value);
}

void describeItems(const std::vector<FormatItem>& items, std::string& out);

// describeItem - one item in the canonical notation of describeFormat.
void describeItem(const FormatItem& item, std::string& out) {
  const bool repeated = item.repeat.runtime || item.repeat.value != 1;
  if (repeated) {
    describeCount(item.repeat, out);
    out += item.kind == ItemKind::Group ? "*" : "*[";
  }
  switch (item.kind) {
    case ItemKind::Literal:
      out += '\'';
      for (char c : item.literal) out += c == '\'' ? std::string("''") : std::string(1, c);
      out += '\'';
      break;
    case ItemKind::SkipRight: describeCount(item.n, out); out += 'X'; break;
    case ItemKind::SkipLeft: out += "TL"; describeCount(item.n, out); break;
    case ItemKind::Column: out += 'T'; describeCount(item.n, out); break;
    case ItemKind::Slash: out += '/'; break;
    case ItemKind::Scale: out += std::to_string(item.scale) + "P"; break;
    case ItemKind::Colon: out += ':'; break;
    case ItemKind::Group: describeItems(item.items, out); break;
    case ItemKind::Data: {
      const DescriptorRule& rule = *item.rule;
      out += item.descriptor;
      if (item.hasWidth) describeCount(item.w, out);
      const bool givenDigits = item.d.runtime || item.d.value != rule.defaultDigits;
      if (rule.digitsRequired || (rule.digits && givenDigits)) {
        out += '.';
        describeCount(item.d, out);
      }
      if (rule.exponent && (item.e.runtime || item.e.value != kExponentDigits)) {
        out += 'E';
        describeCount(item.e, out);
      }
      break;
    }
  }
  if (repeated && item.kind != ItemKind::Group) out += ']';
}

void describeItems(const std::vector<FormatItem>& items, std::string& out) {
  out += '(';
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    describeItem(items[i], out);
  }
  out += ')';
}

}  // namespace

FormatStatus parseFormat(std::string_view text, FormatSpec& spec) {
  spec = FormatSpec{};
  Parser p{text};
  const size_t open = skipBlanks(text, 0);
  if (open >= text.size() || text[open] != '(') return {false, open, "format must begin with ("};
  const Step step = parseItems(p, open + 1, 0, spec.items);
  if (step.error) return {false, step.next, step.error};
  for (size_t i = 0; i < spec.items.size(); ++i) {
    if (spec.items[i].kind == ItemKind::Group) spec.reversion = static_cast<int>(i);
  }
  spec.carets = p.carets;
  return {true, step.next, ""};
}

std::string describeFailure(const FormatStatus& status, std::string_view text) {
  return status.message + " at character " + std::to_string(status.position + 1) + " of " +
         std::string(text);
}

std::string describeFormat(const FormatSpec& spec) {
  std::string out;
  describeItems(spec.items, out);
  return out;
}

}  // namespace recordio
