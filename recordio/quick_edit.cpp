// recordio/quick_edit.cpp - the common report fields in few steps.
// The digits follow the rule of edit.cpp exactly: the value widened to 64 bits has 17 significant
// digits, rounded half up, of which the first 8 are held; those are rounded half up again at the
// digits the descriptor keeps (never more than 7). Here the 17 digits come from one exact product
// of the 24-bit mantissa with a power of 5, and the kept digits are one integer; values beyond the
// reach of that product are left to edit.cpp.
#include "recordio/internal/quick_edit.h"

#include <array>    // std::array
#include <bit>      // std::bit_cast, std::countl_zero, std::endian
#include <cmath>    // std::isfinite
#include <cstring>  // std::memcpy, std::memset

#include "recordio/internal/edit.h"
#include "recordio/internal/exact_powers.h"

namespace recordio {
namespace {

constexpr int maxKept = 7;  // significant digits a 32-bit real ever prints
constexpr auto powers10 = [] {
  std::array<uint64_t, 18> p{};
  p[0] = 1;
  for (int q = 1; q < 18; ++q) p[q] = p[q - 1] * 10;
  return p;
}();
// pairs - "00" to "99", two characters a number.
constexpr auto pairs = [] {
  std::array<char, 200> p{};
  for (int i = 0; i < 100; ++i) p[2 * i] = static_cast<char>('0' + i / 10), p[2 * i + 1] = static_cast<char>('0' + i % 10);
  return p;
}();

// Kept - the digits a field prints: |value| = 0.d1 d2 ... x 10^x, d1..dcount the decimal digits of
// the integer digits (count of them); positions beyond count print as 0.
struct Kept {
  uint32_t digits = 0;
  int count = 0;
  int x = 0;
  bool negative = false;
};

// floorLog10Pow2 - floor(b log10 2) in integers, for the exponents b of 32-bit reals.
constexpr int floorLog10Pow2(int b) { return (b * 78913) >> 18; }
static_assert([] {
  for (int b = -160; b <= 160; ++b) {  // the same as the floor of the double product
    const double v = b * 0.30102999566398120;
    const int t = static_cast<int>(v);
    if (floorLog10Pow2(b) != t - (v < t ? 1 : 0)) return false;
  }
  return true;
}());

// heldDigits - the first 8 of the 17 digits (10^7 <= n8 < 10^8) and x; false beyond reach.
[[gnu::always_inline]] inline bool heldDigits(float magnitude, uint32_t& n8, int& x) {
  const uint32_t bits = std::bit_cast<uint32_t>(magnitude);
  const int biased = static_cast<int>(bits >> 23);
  if (biased == 0 || biased == 255) return false;  // a denormal value, an infinity or a NaN
  const uint64_t m = (bits & 0x7fffffu) | 0x800000u;
  const int e = biased - 150;  // magnitude = m x 2^e
  x = floorLog10Pow2(e + 23) + 1;  // x or x - 1
  const int q = 17 - x;
  if (q < 0 || q > maxPower5) return false;
  const Wide p = static_cast<Wide>(m) * powers5[static_cast<size_t>(q)];  // value x 10^q = p x 2^(e+q)
  const int shift = -(e + q);
  uint64_t n;
  bool half = false;
  if (shift >= 100) return false;
  if (shift <= 0) {
    n = static_cast<uint64_t>(p << -shift);
  } else {
    n = static_cast<uint64_t>(p >> shift);
    half = ((p >> (shift - 1)) & 1) != 0;
  }
  if (n >= powers10[17]) {  // x was one too small: the same digits one place on
    half = n % 10 >= 5;
    n /= 10;
    ++x;
  }
  n += half ? 1 : 0;
  if (n == powers10[17]) {  // the rounding carried out of the 17th digit
    n = powers10[16];
    ++x;
  }
  n8 = static_cast<uint32_t>(n / powers10[9]);
  return true;
}

// Held - the first 8 of the 17 digits of a nonzero value (10^7 <= n8 < 10^8), its x and sign.
struct Held {
  uint32_t n8 = 0;
  int x = 0;
  bool negative = false;
};

// holdDigits - the held digits of a nonzero value; false beyond the reach of heldDigits (an
// infinity or a NaN among them). The sign comes from the bits: no comparison that a NaN would
// make signal under the trap.
[[gnu::always_inline]] inline bool holdDigits(float value, Held& h) {
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  h.negative = (bits >> 31) != 0;
  return heldDigits(std::bit_cast<float>(bits & 0x7fffffffu), h.n8, h.x);
}

// roundAt - the 8 held digits n rounded half up at keep significant digits, 0 <= keep <= 7: the
// kept digits and the one after them, then half up at that one, are (n + 5 x 10^(6-keep)) over
// 10^(8-keep); each case divides once by a constant.
[[gnu::always_inline]] inline uint32_t roundAt(uint32_t n, int keep) {
  switch (keep) {
    case 7: return (n + 5u) / 10u;
    case 6: return (n + 50u) / 100u;
    case 5: return (n + 500u) / 1000u;
    case 4: return (n + 5000u) / 10000u;
    case 3: return (n + 50000u) / 100000u;
    case 2: return (n + 500000u) / 1000000u;
    case 1: return (n + 5000000u) / 10000000u;
    default: return (n + 50000000u) / 100000000u;
  }
}

// keepDigits - the held digits rounded half up at s significant digits (s >= 0); a carry out of
// the first digit makes them 1 0 0 ... and raises x; all-zero kept digits lose the sign.
[[gnu::always_inline]] inline Kept keepDigits(const Held& h, int s) {
  Kept k;
  k.x = h.x;
  k.negative = h.negative;
  const int keep = s < maxKept ? s : maxKept;
  k.digits = roundAt(h.n8, keep);
  k.count = keep;
  if (k.digits == powers10[static_cast<size_t>(keep)]) {  // carry out of the first digit
    k.count = keep > 0 ? keep : 1;
    k.digits = static_cast<uint32_t>(powers10[static_cast<size_t>(k.count - 1)]);
    ++k.x;
  }
  if (k.count == 0) k.negative = false;
  return k;
}

// writeNumber - the n decimal digits of value (leading zeros included) at p; n <= 10.
void writeNumber(uint32_t value, int n, char* p) {
  char* end = p + n;
  while (n >= 2) {
    end -= 2, n -= 2;
    std::memcpy(end, &pairs[2 * (value % 100)], 2);
    value /= 100;
  }
  if (n == 1) *--end = static_cast<char>('0' + value % 10);
}

// Spelled - the characters of every digit position of a Kept from -31 to 64: position i is at[i],
// the digits d1..dcount at 1..count and '0' everywhere else.
struct Spelled {
  char text[96];
  const char* at = text + 31;
  explicit Spelled(const Kept& k) {
    std::memset(text, '0', sizeof text);
    writeNumber(k.digits, k.count, text + 32);
  }
};

// copyShort - n characters from src to p (n >= 0); the common short runs without a call.
[[gnu::always_inline]] inline char* copyShort(char* p, const char* src, int n) {
  if (n >= 8 && n <= 16) {
    std::memcpy(p, src, 8);
    std::memcpy(p + n - 8, src + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(p, src, 4);
    std::memcpy(p + n - 4, src + n - 4, 4);
  } else if (n >= 2 && n < 4) {
    std::memcpy(p, src, 2);
    std::memcpy(p + n - 2, src + n - 2, 2);
  } else if (n == 1) {
    *p = *src;
  } else if (n > 0) {
    std::memcpy(p, src, static_cast<size_t>(n));
  }
  return p + (n > 0 ? n : 0);
}

// fill - w characters c (w >= 0); up to sixteen as two overlapping stores of a constant run.
void fill(char* field, int w, char c) {
  static constexpr char blanks[] = "                ", stars[] = "****************";
  const char* run = c == ' ' ? blanks : c == '*' ? stars : nullptr;
  if (run != nullptr && w >= 4 && w <= 16) {
    const int half = w >= 8 ? 8 : 4;
    std::memcpy(field, run, static_cast<size_t>(half));
    std::memcpy(field + w - half, run, static_cast<size_t>(half));
    return;
  }
  std::memset(field, c, static_cast<size_t>(w));
}

// decimalDigits - the number of decimal digits of n >= 1: from its bit length, then one compare.
int decimalDigits(uint32_t n) {
  const int t = ((32 - std::countl_zero(n)) * 1233) >> 12;  // 1233 / 4096 just above log10 2
  return t + (n >= powers10[static_cast<size_t>(t)] ? 1 : 0);
}

// eightDigits - the 8 decimal digits of n < 10^8, leading zeros included, as the characters of
// one word in the order they print (the first in the lowest byte). The two halves of four digits,
// then the four pairs, then the eight digits are split at once in the lanes of the word; a
// quotient by 100 is (v x 10486) >> 20 for v < 10^4, by 10 it is (v x 103) >> 10 for v < 100.
constexpr uint64_t eightDigits(uint32_t n) {
  uint64_t x = n / 10000u | static_cast<uint64_t>(n % 10000u) << 32;
  uint64_t q = (x * 10486u) >> 20 & 0x0000007f0000007fu;
  x = q | (x - q * 100u) << 16;
  q = (x * 103u) >> 10 & 0x000f000f000f000fu;
  x = q | (x - q * 10u) << 8;
  return x | 0x3030303030303030u;
}
static_assert(std::endian::native == std::endian::little, "eightDigits puts the first digit first in memory");
static_assert(eightDigits(12345678) == 0x3837363534333231u && eightDigits(90000009) == 0x3930303030303039u);

// fourDigits - the 4 decimal digits of n < 10^4 in the same way, in a word of four characters.
constexpr uint32_t fourDigits(uint32_t n) {
  uint32_t x = n / 100u | (n % 100u) << 16;
  const uint32_t q = (x * 103u) >> 10 & 0x000f000fu;
  x = q | (x - q * 10u) << 8;
  return x | 0x30303030u;
}
static_assert(fourDigits(1234) == 0x34333231u && fourDigits(9009) == 0x39303039u);

// startField - blanks in front of a string of len characters; the string goes after them. Up to
// eight blanks of a field at least eight wide are one store (the string overwrites the rest);
// fewer than four, as in a narrow I field, are stored one by one.
[[gnu::always_inline]] inline char* startField(char* field, int w, int len) {
  const int n = w - len;
  if (w >= 8 && n <= 8) std::memcpy(field, "        ", 8);
  else if (n > 0 && n < 4) for (int i = 0; i < n; ++i) field[i] = ' ';
  else if (n > 0) fill(field, n, ' ');
  return field + n;
}

bool normalRange(float value, int d, int k, int w) {
  return std::isfinite(value) && d >= 0 && d <= 24 && k >= -8 && k <= 8 && w <= 128;
}

}  // namespace

namespace {

// longInteger - Iw.m for what the word of eight digits does not hold.
[[gnu::noinline]] bool longInteger(int32_t value, int m, char* field, int w) {
  if (m > 10) return false;
  const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  int digits = magnitude == 0 ? 0 : decimalDigits(magnitude);
  if (digits < m) digits = m;
  const int len = digits + (value < 0 ? 1 : 0);
  if (len > w) return fill(field, w, '*'), true;
  char* p = startField(field, w, len);
  if (value < 0) *p++ = '-';
  writeNumber(magnitude, digits, p);
  return true;
}

}  // namespace

// quickInteger - a field of up to 16 characters of up to 8 digits is built right-aligned in 16
// blanks: the last digits of a word of four or eight, blanks in place of the others, then the
// sign.
bool quickInteger(int32_t value, int m, char* field, int w) {
  const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  if (m > 8 || magnitude >= 100000000u || w > 16) return longInteger(value, m, field, w);
  int digits = magnitude == 0 ? 0 : decimalDigits(magnitude);
  if (digits < m) digits = m;
  const int len = digits + (value < 0 ? 1 : 0);
  if (len > w) return fill(field, w, '*'), true;
  char text[24];  // the field ends at text + 16
  std::memcpy(text, "                ", 16);
  if (digits <= 4) {  // node and element numbers: a word of four
    const uint32_t shown = digits == 0 ? 0 : ~uint32_t{0} << 8 * (4 - digits);
    const uint32_t word = (fourDigits(magnitude) & shown) | (0x20202020u & ~shown);
    std::memcpy(text + 12, &word, 4);
  } else {
    const uint64_t shown = ~uint64_t{0} << 8 * (8 - digits);
    const uint64_t word = (eightDigits(magnitude) & shown) | (0x2020202020202020u & ~shown);
    std::memcpy(text + 8, &word, 8);
  }
  if (value < 0) text[15 - digits] = '-';
  copyShort(field, text + 16 - w, w);
  return true;
}

namespace {

// plainDigits - the kept digits of Ew.d without a scale factor (of a zero none, x = 0 and no
// sign); false beyond the reach of holdDigits or of a two-digit exponent.
[[gnu::always_inline]] inline bool plainDigits(float value, int d, Kept& g) {
  if (value == 0.0f) return g = Kept{}, true;
  Held h;
  if (!holdDigits(value, h)) return false;
  g = keepDigits(h, d);
  return g.x <= 99 && g.x >= -99;
}

// shortExponent - Ew.d without a scale factor, 1 <= d <= 7, 6 <= w <= 16: [-].d1...dd E+xx,
// every digit a kept one, each part one store inside the field. The blanks go first, then the
// word of digits (four or eight, the kept ones first, ending inside the field for these d), then
// the exponent over the zeros after the kept digits, the point and the sign.
[[gnu::always_inline]] inline bool shortExponent(float value, int d, char* field, int w) {
  Kept g;
  if (!plainDigits(value, d, g)) return false;
  const int len = (g.negative ? 1 : 0) + d + 5;
  if (len > w) return fill(field, w, '*'), true;
  const uint32_t x = static_cast<uint32_t>(g.x < 0 ? -g.x : g.x);
  const uint32_t exponent = 'E' | (g.x < 0 ? '-' : '+') << 8 |
                            static_cast<uint32_t>(pairs[2 * x]) << 16 |
                            static_cast<uint32_t>(pairs[2 * x + 1]) << 24;
  if (w >= 8) {
    std::memcpy(field, "        ", 8);
    std::memcpy(field + w - 8, "        ", 8);
  } else {
    std::memcpy(field, "    ", 4);
    std::memcpy(field + w - 4, "    ", 4);
  }
  char* first = field + w - 4 - d;  // where the first digit goes
  const uint32_t scaled = g.digits * static_cast<uint32_t>(powers10[static_cast<size_t>(maxKept + 1 - d)]);
  if (d <= 4) {
    const uint32_t four = fourDigits(scaled / 10000u);
    std::memcpy(first, &four, 4);
  } else {
    const uint64_t eight = eightDigits(scaled);
    std::memcpy(first, &eight, 8);
  }
  std::memcpy(field + w - 4, &exponent, 4);
  first[-1] = '.';
  if (g.negative) first[-2] = '-';
  return true;
}

}  // namespace

bool quickShortExponent(float value, int d, char* field, int w) {
  switch (d) {  // the common E10.4, E15.4 and E13.6 round by dividing by a constant
    case 4: return shortExponent(value, 4, field, w);
    case 6: return shortExponent(value, 6, field, w);
    default: return shortExponent(value, d, field, w);
  }
}

namespace {

// editedField - the entry of the table that holds Ew.d of value, edited now when it does not hold
// it yet; nullptr beyond the reach of shortExponent. D as in exponentRun.
template <int D>
[[gnu::always_inline]] inline const EditedField* editedField(EditedFields& edited, float value,
                                                             int d) {
  if constexpr (D != 0) d = D;
  const uint32_t bits = std::bit_cast<uint32_t>(value);
  EditedField& e = edited.slots[(bits * 0x9e3779b1u) >> 23];  // the high bits of a Fibonacci hash
  if (e.bits != bits || e.d != d) {
    if (!shortExponent(value, d, e.text, 16)) return nullptr;  // it wrote nothing
    const int len = d + 5 + (e.text[16 - (d + 6)] == '-' ? 1 : 0);  // [-].d1...dd E+xx
    e.bits = bits, e.d = static_cast<uint8_t>(d), e.len = static_cast<uint8_t>(len);
  }
  return &e;
}

// exponentRun - quickExponentRun with D the digits of the field when it is 4 or 6 (as in
// quickShortExponent), 0 for any other d. Where the blanks and the field together are at most
// 16 characters, the blanks at the front of the edited field serve for the blanks before it.
template <int D>
char* exponentRun(EditedFields& edited, std::span<const Value> values, size_t skip, int d, int w,
                  char* at) {
  const int both = static_cast<int>(skip) + w;
  for (const Value& v : values) {
    if (v.kind != ValueKind::Real) return nullptr;
    const EditedField* e = editedField<D>(edited, v.real, d);
    if (e != nullptr && both <= 16 && e->len <= w) {
      copyShort(at, e->text + 16 - both, both);
    } else {
      if (both >= 8) std::memcpy(at, "        ", 8);
      else std::memset(at, ' ', skip);
      if (e == nullptr) editExponent(v.real, d, 2, 0, {at + skip, static_cast<size_t>(w)});
      else if (e->len > w) fill(at + skip, w, '*');
      else copyShort(at + skip, e->text + 16 - w, w);
    }
    at += both;
  }
  return at;
}

}  // namespace

char* quickExponentRun(EditedFields& edited, std::span<const Value> values, size_t skip, int d,
                       int w, char* at) {
  switch (d) {
    case 4: return exponentRun<4>(edited, values, skip, d, w, at);
    case 6: return exponentRun<6>(edited, values, skip, d, w, at);
    default: return exponentRun<0>(edited, values, skip, d, w, at);
  }
}

namespace {

// plainExponent - Ew.d without a scale factor, 1 <= d <= 24: [-].d1...dd E+xx, each kept digit
// once, the positions past the seventh 0.
bool plainExponent(float value, int d, char* field, int w) {
  if (d <= maxKept && w >= 6 && w <= 16) return quickShortExponent(value, d, field, w);
  Kept g;
  if (!plainDigits(value, d, g)) return false;
  const int len = (g.negative ? 1 : 0) + d + 5;
  if (len > w) return fill(field, w, '*'), true;
  char* p = startField(field, w, len);
  if (g.negative) *p++ = '-';
  *p++ = '.';
  if (d <= 9) {  // the kept digits and the zeros after them as one number of d digits
    writeNumber(g.digits * static_cast<uint32_t>(powers10[static_cast<size_t>(d - g.count)]), d, p);
  } else {
    writeNumber(g.digits, g.count, p);
    std::memset(p + g.count, '0', static_cast<size_t>(d - g.count));
  }
  p += d;
  p[0] = 'E';
  p[1] = g.x < 0 ? '-' : '+';
  writeNumber(static_cast<uint32_t>(g.x < 0 ? -g.x : g.x), 2, p + 2);
  return true;
}

}  // namespace

bool quickExponent(float value, int d, int e, int k, char* field, int w) {
  if (k == 0 && e == 2 && d >= 1 && d <= 24 && w <= 128 && std::isfinite(value))
    return plainExponent(value, d, field, w);
  const bool valid = k > 0 ? k <= d + 1 : (d + k >= 1 || (d == 0 && k == 0));
  if (e != 2 || !valid || !normalRange(value, d, k, w)) return false;
  Kept g;  // zero: no digits, x = 0, no sign
  Held h;
  if (value != 0.0f) {
    if (!holdDigits(value, h)) return false;
    g = keepDigits(h, k > 0 ? d + 1 : d + k);
  }
  const int exponent = value == 0.0f ? 0 : g.x - k;
  const int expMagnitude = exponent < 0 ? -exponent : exponent;
  if (expMagnitude > 99) return false;
  const int lead = k > 0 ? k : (d == 0 ? 1 : 0);  // digits before the point; a lone 0 for E w.0
  const int after = k > 0 ? d - k + 1 : d;
  const int len = (g.negative ? 1 : 0) + lead + 1 + after + 4;
  if (len > w) return fill(field, w, '*'), true;
  char* p = startField(field, w, len);
  if (g.negative) *p++ = '-';
  const Spelled digits(g);  // positions -7..25 at most
  if (k > 0) p = copyShort(p, digits.at + 1, k);
  else if (d == 0) *p++ = '0';
  *p++ = '.';
  const int first = k > 0 ? k + 1 : 1 + k;  // position of the first digit after the point
  p = copyShort(p, digits.at + first, after);
  *p++ = 'E';
  *p++ = exponent < 0 ? '-' : '+';
  writeNumber(static_cast<uint32_t>(expMagnitude), 2, p);
  return true;
}

bool quickFixed(float value, int d, int k, char* field, int w) {
  if (!normalRange(value, d, k, w)) return false;
  Kept g;  // zero, and a value below half a unit of the last place: the point and d zeros
  Held h;
  if (value != 0.0f) {
    if (!holdDigits(value, h)) return false;
    h.x += k;
    if (h.x >= -d) g = keepDigits(h, h.x + d);  // a carry may add an integer digit
  }
  const int intDigits = g.x > 0 ? g.x : 0;
  const int len = (g.negative ? 1 : 0) + intDigits + 1 + d;
  if (len > w) return fill(field, w, '*'), true;
  char* p = startField(field, w, len);
  if (g.negative) *p++ = '-';
  const Spelled digits(g);  // positions -23..49: -d <= g.x <= 17 + k (heldDigits: x <= 17)
  p = copyShort(p, digits.at + 1, intDigits);
  *p++ = '.';
  copyShort(p, digits.at + g.x + 1, d);
  return true;
}

}  // namespace recordio
