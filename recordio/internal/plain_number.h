// recordio/internal/plain_number.h - the plain decimal numbers that nearly every deck value is:
// an optional sign and a few decimal digits, for a real with at most one point among them.
// Each reading takes the longest such run at the start of a text and gives the same value as
// readInteger and readReal give for that run as a whole text; a run beyond the reach of its
// simple arithmetic it declines (nullptr), and the general rules judge it. The list scanner
// reads its values in place by these, readInteger and readReal a whole text.
#pragma once
#include <cstddef>  // ptrdiff_t
#include <cstdint>  // int32_t, int64_t, uint32_t, uint64_t

namespace recordio {

constexpr int exactDigits = 15;      // an integer of 15 decimal digits is an exact double
constexpr int exactPowerLimit = 22;  // 10^22 is the largest power of ten that is one

// exactQuotient - the double nearest digits x 10^power, for digits below 10^exactDigits and
// |power| <= exactPowerLimit: both factors are exact doubles, so one multiplication or division,
// correctly rounded, gives the same double as a correctly rounded conversion of the decimal text.
// It cannot overflow, underflow or divide by zero, so it needs no holding of the traps.
inline double exactQuotient(uint64_t digits, int power) {
  static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double exact = static_cast<double>(static_cast<int64_t>(digits));
  return power < 0 ? exact / powers[-power] : exact * powers[power];
}

inline bool isDecimalDigit(char ch) { return static_cast<unsigned>(ch - '0') <= 9; }

// plainInteger - [sign] and one to nine digits at first, which cannot leave the 32-bit range.
// Returns the end of the run and sets value, or nullptr when there is no such run.
inline const char* plainInteger(const char* first, const char* last, int32_t& value) {
  const char* p = first;
  bool negative = false;
  if (p < last && (*p == '-' || *p == '+')) negative = *p++ == '-';
  const char* digits = p;
  uint32_t magnitude = 0;  // wraps around past nine digits, which the count then declines
  for (; p < last && isDecimalDigit(*p); ++p) magnitude = magnitude * 10 + (*p - '0');
  if (p == digits || p - digits > 9) return nullptr;  // none, or more than nine
  value = negative ? -static_cast<int32_t>(magnitude) : static_cast<int32_t>(magnitude);
  return p;
}

// plainReal - [sign] and one to 15 digits with at most one point among them, at first.
// Returns the end of the run and sets value, a 32-bit real rounded from the nearest double as
// readReal does (all zeros read +0), or nullptr when there is no such run.
inline const char* plainReal(const char* first, const char* last, float& value) {
  const char* p = first;
  bool negative = false;
  if (p < last && (*p == '-' || *p == '+')) negative = *p++ == '-';
  uint64_t digits = 0;  // wraps around past 19 digits, which the count then declines
  const char* whole = p;
  for (; p < last && isDecimalDigit(*p); ++p)
    digits = digits * 10 + static_cast<unsigned>(*p - '0');
  ptrdiff_t count = p - whole;
  ptrdiff_t fractionCount = 0;
  if (p < last && *p == '.') {
    const char* fraction = ++p;
    for (; p < last && isDecimalDigit(*p); ++p)
      digits = digits * 10 + static_cast<unsigned>(*p - '0');
    fractionCount = p - fraction;
    count += fractionCount;
  }
  if (count == 0 || count > exactDigits) return nullptr;
  const int power = -static_cast<int>(fractionCount);
  const float narrow = digits == 0 ? 0.0f : static_cast<float>(exactQuotient(digits, power));
  value = negative && digits != 0 ? -narrow : narrow;
  return p;
}

}  // namespace recordio
