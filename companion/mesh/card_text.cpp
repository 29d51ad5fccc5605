// companion/mesh/card_text.cpp - the pieces of a free-form deck: integers, reals and cards.
#include "companion/mesh/card_text.h"

#include <cstdio>   // std::snprintf
#include <cstdlib>  // std::strtod
#include <cstring>  // std::memcpy, std::memset

#include "recordio/read_number.h"

namespace femtool::mesh {
namespace {

constexpr const char* kEnd = "\r\n";

// The text of `value` with `digits` significant digits in the %g layout.
std::string digitsText(double value, int digits) {
  // At most nine digits are asked for, so sign, point and exponent fit well within 40 characters.
  char text[40];
  // A negative zero compares equal to 0.0 and is replaced, so it prints as "0" and not "-0".
  std::snprintf(text, sizeof text, "%.*g", digits, value == 0.0 ? 0.0 : value);
  return text;
}

}  // namespace

float DeckReals::real(double value, int line) {
  const std::string text = digitsText(value, 8);
  float stored = 0.0f;
  if (recordio::readReal(text, stored) == 0) return stored;
  // Tested before it is cleared, so later refused values return 0 without adding a message.
  if (ok)
    errors.push_back("line " + std::to_string(line) + " of the deck would hold " + text +
                     ", beyond the programs' 32-bit reals (at most 3.4e38 in size)");
  ok = false;
  return 0.0f;
}

// `values` needs at least as many entries as `slots`, since nothing checks the index; extra values
// are ignored.
void DeckReals::row(const std::vector<double>& values, int line, std::initializer_list<float*> slots) {
  std::size_t k = 0;
  for (float* slot : slots) *slot = real(values[k++], line);
}

std::string realText(float value) {
  for (int digits = 1; digits <= 8; ++digits) {
    const std::string text = digitsText(value, digits);
    float back = 0.0f;
    // Fewest digits are tried first: 200000 passes at one digit as "2e+05", and the second pass
    // through digitsText lays it out as "200000".
    if (recordio::readReal(text, back) == 0 && back == value)
      return digitsText(std::strtod(text.c_str(), nullptr), 8);  // the digits, laid out as %.8g
  }
  return digitsText(value, 9);  // nine digits always read back
}

std::string integerText(long value) { return std::to_string(value); }

std::string card(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& f : fields) line += (line.empty() ? "" : " ") + f;
  return line + kEnd;
}

// `perLine` must not be zero. Five values at two per card end lines after the second, fourth and
// fifth.
std::string spread(const std::vector<std::string>& values, std::size_t perLine) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i)
    text += values[i] + ((i + 1) % perLine == 0 || i + 1 == values.size() ? kEnd : " ");
  return values.empty() ? kEnd : text;
}

// Rounds up to match spread(): 5 values at 2 per card give (5 + 1) / 2 = 3.
int spreadLines(int count, int perLine) { return count == 0 ? 1 : (count + perLine - 1) / perLine; }

std::string titleText(const char* field, std::size_t size) {
  std::string text(field, size);
  // For an all-blank field the search gives npos, and adding 1 wraps to 0, so everything is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void fillTitle(const std::string& text, char* field, std::size_t size) {
  std::memset(field, ' ', size);
  // Text longer than the field is cut, and no terminating null is written.
  std::memcpy(field, text.data(), text.size() < size ? text.size() : size);
}

}  // namespace femtool::mesh
