// recordio/edit.cpp - edits one value into a field of fixed width.
// A real is first turned into its decimal digits (exact value widened to 64 bits, 17 significant
// digits), then rounded half up at the digits the descriptor asks for, never beyond 7; the editor
// sizes the string, and writes it right-justified or fills the field with asterisks. Lengths and
// positions are reckoned in 64 bits, so any digit count, exponent width or scale factor an int
// holds sizes its string without overflow (and then gives asterisks if it does not fit).
#include "recordio/internal/edit.h"

#include <algorithm>  // std::min, std::max, std::fill, std::copy
#include <array>      // std::array
#include <bit>        // std::bit_cast
#include <charconv>   // std::to_chars, std::from_chars
#include <cmath>      // std::isfinite, std::signbit, std::floor

#include "recordio/internal/exact_powers.h"

namespace recordio {
namespace {

constexpr int maxKept = 7;        // significant digits a 32-bit real ever prints
constexpr int stringDigits = 17;  // significant digits of the exact value before that rounding
constexpr int heldDigits = maxKept + 1;  // the digits of those 17 that rounding at 7 can look at

// The decimal form of a real: |value| = 0.d1 d2 d3 ... x 10^x, of which the first 8 digits are
// held. Positions beyond count, and positions before the first (p < 1), print as 0.
struct Digits {
  char digit[heldDigits + 1];  // digit[1..count]
  int count = 0;
  long long x = 0;  // wide: a scale factor near the int range is added to it
  bool negative = false;
};

char digitAt(const Digits& g, long long p) { return (p >= 1 && p <= g.count) ? g.digit[p] : '0'; }

constexpr uint64_t power10(int n) { return n == 0 ? 1 : 10 * power10(n - 1); }
constexpr uint64_t ten16 = power10(stringDigits - 1);
constexpr uint64_t ten17 = power10(stringDigits);

// scaledDigits - n = |value| x 10^(17 - x) cut to an integer, and whether the part cut off is at
// least one half. value = m x 2^e exactly, m < 2^24. False where the integer arithmetic does not
// reach (17 - x beyond 27, values below about 1E-10).
bool scaledDigits(uint32_t m, int e, int x, uint64_t& n, bool& half) {
  const int q = stringDigits - x;
  if (q > maxPower5) return false;
  if (q < 0) {  // |value| >= 1E17 is an integer: m x 2^e / 10^-q, e <= 104
    const Wide v = static_cast<Wide>(m) << e;
    const Wide divisor = static_cast<Wide>(powers5[-q]) << -q;
    n = static_cast<uint64_t>(v / divisor);
    half = 2 * (v % divisor) >= divisor;
    return true;
  }
  const Wide p = static_cast<Wide>(m) * powers5[q];  // value x 10^q = p x 2^(e + q)
  const int shift = -(e + q);
  if (shift <= 0) {
    n = static_cast<uint64_t>(p << -shift);
    half = false;
  } else if (shift >= 100) {
    n = 0;
    half = false;
  } else {
    n = static_cast<uint64_t>(p >> shift);
    half = ((p >> (shift - 1)) & 1) != 0;
  }
  return true;
}

// exactDigits - the 17 digits by integer arithmetic, rounded half up; false where it cannot.
bool exactDigits(float magnitude, Digits& g) {
  const uint32_t bits = std::bit_cast<uint32_t>(magnitude);
  const int biased = static_cast<int>(bits >> 23);
  if (biased == 0) return false;  // a denormal value
  const uint32_t m = (bits & 0x7fffffu) | 0x800000u;
  const int e = biased - 150;  // magnitude = m x 2^e, 2^(e+23) <= magnitude < 2^(e+24)
  // x lies in floor((e + 23) log10 2) + 1 plus 0 or 1.
  int x = static_cast<int>(std::floor((e + 23) * 0.30102999566398120)) + 1;
  uint64_t n = 0;
  bool half = false;
  if (!scaledDigits(m, e, x, n, half)) return false;
  if (n >= ten17 && !scaledDigits(m, e, ++x, n, half)) return false;
  n += half ? 1 : 0;
  if (n == ten17) {  // the rounding carried out of the 17th digit
    n = ten16;
    ++x;
  }
  n /= power10(stringDigits - heldDigits);
  for (int i = heldDigits; i >= 1; --i) {
    g.digit[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  g.count = heldDigits;
  g.x = x;
  return true;
}

// decimalDigits - 17 significant digits, rounded half up, of the value widened exactly to 64
// bits; zero (of either sign) has no digits, x = 0 and no sign. Values beyond the reach of the
// integer arithmetic take the digits of to_chars, which rounds to nearest: its tie rule at digit
// 17 can differ from half up only where digit 17 is even, and then no later rounding at 7 digits
// or fewer can tell the two apart (neither digits 8..16 nor a carry change).
Digits decimalDigits(float value) {
  Digits g;
  if (value == 0.0f) return g;
  g.negative = std::signbit(value);
  if (exactDigits(std::fabs(value), g)) return g;
  char text[32];  // d.dddddddddddddddde-dd
  const double magnitude = std::fabs(static_cast<double>(value));
  char* end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                            stringDigits - 1).ptr;
  g.digit[1] = text[0];
  std::copy(text + 2, text + 1 + heldDigits, g.digit + 2);
  g.count = heldDigits;
  int exponent = 0;
  std::from_chars(text + stringDigits + 3, end, exponent);  // after "d." 16 digits and "e"
  g.x = (text[stringDigits + 2] == '-' ? -exponent : exponent) + 1;
  return g;
}

// roundDigits - keeps s significant digits (at most 7), rounded half up; a carry out of the first
// digit makes the digits 1 0 0 ... and raises x. All-zero kept digits lose the minus sign.
void roundDigits(Digits& g, long long s) {
  const int keep = static_cast<int>(std::min<long long>(s, maxKept));
  const bool up = keep < g.count && g.digit[keep + 1] >= '5';
  g.count = std::min(keep, g.count);
  if (up) {  // g.count == keep here
    int i = keep;
    while (i >= 1 && g.digit[i] == '9') g.digit[i--] = '0';
    if (i >= 1) {
      ++g.digit[i];
    } else {  // carry out of the first digit
      g.digit[1] = '1';
      g.count = std::max(keep, 1);
      ++g.x;
    }
  }
  if (g.count == 0) g.negative = false;
}

void fillStars(std::span<char> field) { std::fill(field.begin(), field.end(), '*'); }

// fits - whether a string of len characters fits the field.
bool fits(long long len, std::span<char> field) {
  return len <= static_cast<long long>(field.size());
}

// startField - blanks in front of a string of len characters (len fits); the string goes after.
char* startField(std::span<char> field, long long len) {
  char* p = field.data();
  const size_t blanks = field.size() - static_cast<size_t>(len);
  std::fill(p, p + blanks, ' ');
  return p + blanks;
}

int countDigits(uint64_t n) {
  int count = 1;
  while (n >= 10) {
    n /= 10;
    ++count;
  }
  return count;
}

// writeDigits - n decimal digits of value with leading zeros, ending just before end.
void writeDigits(uint64_t value, long long n, char* end) {
  for (long long i = 0; i < n; ++i) {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

void editInteger(int32_t value, int m, std::span<char> field) {
  const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : value;
  const long long digits = std::max(magnitude == 0 ? 0 : countDigits(magnitude), m);
  const long long len = digits + (value < 0 ? 1 : 0);
  if (!fits(len, field)) return fillStars(field);
  char* p = startField(field, len);
  if (value < 0) *p++ = '-';
  writeDigits(magnitude, digits, p + digits);
}

void editExponent(float value, int d, int e, int k, std::span<char> field) {
  const long long D = d, K = k;  // wide copies: d + 1, d + k and the lengths never overflow
  // k <= 0 needs a significant digit (or E w.0 without scale); k > 0 at most d + 1 digits in front.
  const bool valid = K > 0 ? K <= D + 1 : (D + K >= 1 || (D == 0 && K == 0));
  if (!std::isfinite(value) || d < 0 || e < 1 || !valid) return fillStars(field);
  Digits g = decimalDigits(value);
  roundDigits(g, K > 0 ? D + 1 : D + K);

  const long long exponent = value == 0.0f ? 0 : g.x - K;
  const uint64_t expMagnitude = static_cast<uint64_t>(exponent < 0 ? -exponent : exponent);
  const int expDigits = countDigits(expMagnitude);
  const bool withLetter = expDigits <= e;  // else, for e = 2 only, sign and three digits
  if (!withLetter && !(e == 2 && expDigits == 3)) return fillStars(field);
  const long long expLen = withLetter ? 2LL + e : 4;
  const long long lead = K > 0 ? K : (d == 0 ? 1 : 0);  // digits before the point; a lone 0 for E w.0
  const long long after = K > 0 ? D - K + 1 : D;
  const long long len = (g.negative ? 1 : 0) + lead + 1 + after + expLen;
  if (!fits(len, field)) return fillStars(field);

  char* p = startField(field, len);
  if (g.negative) *p++ = '-';
  if (K > 0) {
    for (long long i = 1; i <= K; ++i) *p++ = digitAt(g, i);
  } else if (d == 0) {
    *p++ = '0';
  }
  *p++ = '.';
  const long long first = K > 0 ? K + 1 : 1 + K;  // position of the first digit after the point
  for (long long i = 0; i < after; ++i) *p++ = digitAt(g, first + i);
  if (withLetter) *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  const long long written = withLetter ? e : 3;
  writeDigits(expMagnitude, written, p + written);
}

void editFixed(float value, int d, int k, std::span<char> field) {
  if (!std::isfinite(value) || d < 0) return fillStars(field);
  Digits g = decimalDigits(value);
  if (value != 0.0f) g.x += k;  // x is wide: any k
  if (g.x < -static_cast<long long>(d)) {  // below half a unit of the last place: point, d zeros
    g.count = 0;
    g.x = 0;
    g.negative = false;
  } else {
    roundDigits(g, g.x + d);  // a carry may add an integer digit (9.996 -> 10.00)
  }
  const long long intDigits = std::max(g.x, 0LL);
  const long long len = (g.negative ? 1 : 0) + intDigits + 1 + d;
  if (!fits(len, field)) return fillStars(field);

  char* p = startField(field, len);
  if (g.negative) *p++ = '-';
  for (long long i = 1; i <= intDigits; ++i) *p++ = digitAt(g, i);
  *p++ = '.';
  for (long long i = 1; i <= d; ++i) *p++ = digitAt(g, g.x + i);
}

void editText(std::string_view text, std::span<char> field) {
  const size_t w = field.size();
  if (text.size() >= w) {
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(w), field.begin());
    return;
  }
  char* p = startField(field, static_cast<long long>(text.size()));
  std::copy(text.begin(), text.end(), p);
}

}  // namespace recordio
