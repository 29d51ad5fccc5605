// recordio/read_number.cpp - one input value to a 32-bit integer or a 32-bit real.
// A value is a number only if the whole text is used by its form; the return is 0 or the READ
// error number. The real conversion runs with the floating-point traps held off, so an input
// value can never end the run with a MATH report, only with its numbered READ error.
#include "recordio/read_number.h"

#include <cfenv>         // feholdexcept, fesetenv, fenv_t
#include <charconv>      // std::from_chars (correctly rounded for double)
#include <cmath>         // std::fabs
#include <cstdint>       // int64_t, uint64_t
#include <string>        // std::string, std::to_string
#include <system_error>  // std::errc

#include "recordio/internal/error_numbers.h"
#include "recordio/internal/plain_number.h"

namespace recordio {
namespace {


// digitValue - the value of a digit in radix up to 36 (letters in either case), or 99.
int digitValue(char ch) {
  if (isDecimalDigit(ch)) return ch - '0';
  if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
  return 99;
}

// The parts of a real value: its digits without the point and the power of ten they take.
struct RealParts {
  bool negative = false;
  std::string digits;    // every mantissa digit, leading zeros removed
  long long power = 0;   // value = digits x 10^power
};

constexpr long long exponentCap = 1000000;  // far beyond any 64-bit real; guards the sum

// splitReal - sign, digits [. digits], exponent (E/e/D/d [sign] digits, or sign digits).
int splitReal(std::string_view text, RealParts& parts) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) parts.negative = text[i++] == '-';
  int mantissaDigits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (isDecimalDigit(text[i])) {
      ++mantissaDigits;
      if (!(parts.digits.empty() && text[i] == '0')) parts.digits.push_back(text[i]);
      if (point) --parts.power;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) return errRealForm;
  if (i == text.size()) return 0;
  char mark = text[i];
  if (mark == 'E' || mark == 'e' || mark == 'D' || mark == 'd') ++i;
  else if (mark != '+' && mark != '-') return errRealForm;
  bool negativeExponent = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
  if (i == text.size()) return errRealForm;
  long long exponent = 0;
  for (; i < text.size(); ++i) {
    if (!isDecimalDigit(text[i])) return errRealForm;
    if (exponent < exponentCap) exponent = exponent * 10 + (text[i] - '0');
  }
  parts.power += negativeExponent ? -exponent : exponent;
  return 0;
}

// exactDouble - the double nearest the parts, when exactQuotient reaches them.
bool exactDouble(const RealParts& parts, double& wide) {
  if (parts.digits.size() > exactDigits || parts.power < -exactPowerLimit ||
      parts.power > exactPowerLimit)
    return false;
  uint64_t n = 0;
  for (char ch : parts.digits) n = n * 10 + static_cast<uint64_t>(ch - '0');
  wide = exactQuotient(n, static_cast<int>(parts.power));
  return true;
}

// wholePlain - reading, by one of the plain readings, of a text that is the plain number whole.
template <typename Number, typename Reading>
bool wholePlain(std::string_view text, Number& value, Reading reading) {
  const char* last = text.data() + text.size();
  Number plain;
  const char* end = reading(text.data(), last, plain);
  if (end == nullptr || end != last) return false;
  value = plain;
  return true;
}

}  // namespace

int readInteger(std::string_view text, int32_t& value) {
  if (wholePlain(text, value, plainInteger)) return 0;  // the common case
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int radix = 10;
  size_t hash = text.find('#', i);
  if (hash != std::string_view::npos) {  // r#digits
    radix = 0;
    for (size_t k = i; k < hash; ++k) {
      if (!isDecimalDigit(text[k]) || radix > 36) return errIntegerChar;
      radix = radix * 10 + (text[k] - '0');
    }
    if (radix < 2 || radix > 36) return errIntegerChar;
    i = hash + 1;
  }
  if (i == text.size()) return errIntegerChar;
  int64_t magnitude = 0;
  bool tooLarge = false;
  for (; i < text.size(); ++i) {
    int digit = digitValue(text[i]);
    if (digit >= radix) return errIntegerChar;
    magnitude = magnitude * radix + digit;
    if (magnitude > 2147483648LL) {
      tooLarge = true;
      magnitude = 2147483648LL;  // keep scanning: a bad character still counts first
    }
  }
  if (tooLarge || (!negative && magnitude > 2147483647LL)) return errIntegerRange;
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return 0;
}

int readReal(std::string_view text, float& value) {
  if (wholePlain(text, value, plainReal)) return 0;  // the common case
  RealParts parts;
  if (int error = splitReal(text, parts)) return error;
  if (parts.digits.empty()) {  // all digits zero
    value = 0.0f;
    return 0;
  }
  double exact = 0.0;
  if (exactDouble(parts, exact)) {  // |exact| < 1e37: within the range of a 32-bit real
    const float narrow = static_cast<float>(exact);
    value = parts.negative ? -narrow : narrow;
    return 0;
  }
  std::string decimal = parts.digits + "e" + std::to_string(parts.power);
  fenv_t traps;
  feholdexcept(&traps);
  double wide = 0.0;
  const std::errc status =
      std::from_chars(decimal.data(), decimal.data() + decimal.size(), wide).ec;
  int error = 0;
  float narrow = 0.0f;
  if (status == std::errc::result_out_of_range) {
    long long magnitude = static_cast<long long>(parts.digits.size()) + parts.power;
    if (magnitude > 0) error = errRealRange64;  // otherwise too small: it becomes 0
  } else if (std::fabs(wide) > 3.402823466E38) {
    error = errRealRange32;
  } else {
    narrow = static_cast<float>(wide);
  }
  fesetenv(&traps);
  if (error != 0) return error;
  value = parts.negative ? -narrow : narrow;
  return 0;
}

}  // namespace recordio
