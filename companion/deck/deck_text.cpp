// companion/deck/deck_text.cpp - splits deck lines into list-directed values with their lines.
// A value ends at a blank, tab, comma, slash or line end; r*v repeats v, r* gives r nulls; a
// comma after a comma (or first in the statement) is a null; a slash ends the statement.
#include "companion/deck/deck_text.h"

#include "recordio/read_number.h"  // the record layer's own number forms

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

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The values left over on a line that are kept (and counted): repeat counts such as 99999*1
// would otherwise make millions of them from a few bytes.
constexpr size_t kMostLeftover = 100000;

// One token of a line: a value, a null or a slash.
struct Token {
  enum Kind { Value, Null, Slash } kind;
  std::string text;
};

// tokenize - the tokens of one line. commaPending tells whether a leading comma is a null (first
// in the statement, or after a comma that ended the line before); it is left for the next line.
std::vector<Token> tokenize(const std::string& line, bool& commaPending) {
  std::vector<Token> tokens;
  size_t k = 0;
  while (k < line.size()) {
    char c = line[k];
    if (isBlank(c)) { ++k; continue; }
    if (c == ',') {
      if (commaPending) tokens.push_back({Token::Null, {}});
      commaPending = true;
      ++k;
      continue;
    }
    if (c == '/') { tokens.push_back({Token::Slash, {}}); return tokens; }
    size_t end = k;
    if (c == '\'' || c == '"') {  // quoted: to the closing delimiter
      end = line.find(c, k + 1);
      end = end == std::string::npos ? line.size() : end + 1;
    } else {
      while (end < line.size() && !isBlank(line[end]) && line[end] != ',' && line[end] != '/') ++end;
    }
    tokens.push_back({Token::Value, line.substr(k, end - k)});
    commaPending = false;
    k = end;
  }
  return tokens;
}

// repeatCount - the length of a leading run of digits that a '*' follows (a repeat count), else 0.
size_t repeatCount(const std::string& text) {
  size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  return digits < text.size() && text[digits] == '*' ? digits : 0;
}

// expand - r*v into r values, r* into r nulls, while out holds fewer than limit; other tokens
// unchanged. As in the record layer, a repeat count is digits alone ("1.03*" is a value that is
// no number), zero is an error, and a second count after the first is an error.
void expand(const Token& t, int line, size_t limit, std::vector<Item>& out, int& error) {
  size_t digits = t.kind == Token::Value ? repeatCount(t.text) : 0;
  if (digits == 0) {
    out.push_back({t.text, line, t.kind == Token::Null});
    return;
  }
  long r = 0;
  for (size_t k = 0; k < digits && r < 100000; ++k) r = r * 10 + (t.text[k] - '0');
  std::string v = t.text.substr(digits + 1);
  if (r < 1 && error == 0) { error = 6502; r = 1; }
  if (!v.empty() && repeatCount(v) > 0 && error == 0) error = 6503;
  for (long n = 0; n < r && out.size() < limit; ++n) out.push_back({v, line, v.empty()});
}

Taken take(const Item& item, char target, Statement& s) {
  Taken t{item};
  if (item.isNull) return t;
  int error = 0;
  if (item.text[0] == '\'' || item.text[0] == '"') {
    error = 6504;
  } else if (target == 'I') {
    error = recordio::readInteger(item.text, t.integer);
    t.real = t.integer;
  } else {
    float value = 0;
    error = recordio::readReal(item.text, value);
    t.real = value;
  }
  t.valid = error == 0;
  if (error != 0 && s.errorNumber == 0) {
    s.errorNumber = error;
    s.errorLine = item.line;
  }
  return t;
}

}  // namespace

Statement readStatement(DeckCursor& cursor, std::string_view targets) {
  Statement s;
  const std::vector<std::string>& lines = cursor.deck->lines;
  bool commaPending = true;  // a comma first in the statement is a null
  while (true) {
    if (cursor.next >= static_cast<int>(lines.size())) {
      if (s.values.size() < targets.size() || targets.empty()) s.endOfDeck = true;
      if (s.endOfDeck && s.errorNumber == 0) s.errorNumber = 6501;
      if (s.lastLine == 0) s.firstLine = s.lastLine = static_cast<int>(lines.size());
      return s;
    }
    int line = ++cursor.next;  // 1-based number of the line now read
    if (s.firstLine == 0) s.firstLine = line;
    s.lastLine = line;
    std::vector<Token> tokens = tokenize(lines[line - 1], commaPending);
    std::vector<Item> items;
    // the values a line may give: those still wanted, and at most kMostLeftover more
    const size_t limit = targets.size() - s.values.size() + kMostLeftover;
    bool slash = false;
    for (const Token& t : tokens) {
      if (t.kind == Token::Slash) { slash = true; break; }
      expand(t, line, limit, items, s.errorNumber);
    }
    size_t k = 0;
    for (; k < items.size() && s.values.size() < targets.size(); ++k)
      s.values.push_back(take(items[k], targets[s.values.size()], s));
    if (s.values.size() == targets.size() || slash) {
      s.leftover.assign(items.begin() + static_cast<long>(k), items.end());
      s.slash = slash && s.values.size() < targets.size();
      return s;
    }
  }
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
