// tests/recordio/read_number_test.cpp - readInteger and readReal: the forms, the range limits and
// the error numbers of one input value.
#include "recordio/read_number.h"

#include <bit>       // std::bit_cast
#include <cfenv>     // fetestexcept
#include <charconv>  // std::from_chars
#include <random>    // std::mt19937_64
#include <string>    // std::string
#include <gtest/gtest.h>

namespace recordio {
namespace {

struct IntegerCase {
  int line;
  const char* text;
  int error;
  int32_t value;
};

TEST(ReadIntegerTest, FormsRangesAndErrors) {
  const IntegerCase cases[] = {
      {__LINE__, "0", 0, 0},
      {__LINE__, "+17", 0, 17},
      {__LINE__, "-42", 0, -42},
      {__LINE__, "007", 0, 7},
      {__LINE__, "2147483647", 0, 2147483647},
      {__LINE__, "-2147483648", 0, -2147483647 - 1},
      {__LINE__, "2147483648", 6100, 0},
      {__LINE__, "-2147483649", 6100, 0},
      {__LINE__, "99999999999999999999", 6100, 0},
      {__LINE__, "16#FF", 0, 255},
      {__LINE__, "16#ff", 0, 255},
      {__LINE__, "2#1011", 0, 11},
      {__LINE__, "36#Z", 0, 35},
      {__LINE__, "-8#17", 0, -15},
      {__LINE__, "16#7FFFFFFF", 0, 2147483647},
      {__LINE__, "16#80000000", 6100, 0},
      {__LINE__, "2#102", 6101, 0},   // digit beyond the radix
      {__LINE__, "1#0", 6101, 0},     // radix below 2
      {__LINE__, "37#1", 6101, 0},    // radix above 36
      {__LINE__, "#5", 6101, 0},
      {__LINE__, "16#", 6101, 0},
      {__LINE__, "1.0", 6101, 0},     // a point makes an integer invalid
      {__LINE__, "1.", 6101, 0},
      {__LINE__, "1E5", 6101, 0},
      {__LINE__, "12A", 6101, 0},
      {__LINE__, "+", 6101, 0},
      {__LINE__, "", 6101, 0},
      {__LINE__, "99999999999x", 6101, 0},  // a bad character is reported before the range
      // either side of nine digits, the reach of the plain reading
      {__LINE__, "999999999", 0, 999999999},
      {__LINE__, "-999999999", 0, -999999999},
      {__LINE__, "1000000000", 0, 1000000000},
      {__LINE__, "0000000000042", 0, 42},
      {__LINE__, "-0", 0, 0},
      {__LINE__, "+-1", 6101, 0},
      {__LINE__, "1 ", 6101, 0},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.line);
    int32_t value = -1;
    EXPECT_EQ(readInteger(c.text, value), c.error);
    if (c.error == 0) EXPECT_EQ(value, c.value);
    else EXPECT_EQ(value, -1);  // a refused value leaves the target alone
  }
}

struct RealCase {
  int line;
  const char* text;
  int error;
  float value;
};

TEST(ReadRealTest, FormsRangesAndErrors) {
  const RealCase cases[] = {
      {__LINE__, "7", 0, 7.0f},
      {__LINE__, "5.", 0, 5.0f},
      {__LINE__, ".5", 0, 0.5f},
      {__LINE__, "-5.0", 0, -5.0f},
      {__LINE__, "+2.25", 0, 2.25f},
      {__LINE__, "1.0D2", 0, 100.0f},
      {__LINE__, "1.0d2", 0, 100.0f},
      {__LINE__, "1.5E3", 0, 1500.0f},
      {__LINE__, "1.5e-3", 0, 0.0015f},
      {__LINE__, "1.5E+3", 0, 1500.0f},
      {__LINE__, "1.5+3", 0, 1500.0f},   // a sign directly after the digits starts the exponent
      {__LINE__, "1.5-3", 0, 0.0015f},
      {__LINE__, "0.0", 0, 0.0f},
      {__LINE__, "000000000000000000000000000000000012.5", 0, 12.5f},
      {__LINE__, "0.1", 0, 0.1f},
      {__LINE__, "3.402823466E38", 0, 3.402823466E38f},
      {__LINE__, "3.5E38", 6104, 0.0f},
      {__LINE__, "-1E39", 6104, 0.0f},
      {__LINE__, "1E308", 6104, 0.0f},
      {__LINE__, "1E309", 6102, 0.0f},
      {__LINE__, "1E999999999999", 6102, 0.0f},
      {__LINE__, "1E-50", 0, 0.0f},      // too small for a 32-bit real: 0
      {__LINE__, "1E-400", 0, 0.0f},     // too small even for 64 bits: 0
      {__LINE__, "1E-45", 0, 1.4e-45f},  // the smallest denormal survives
      {__LINE__, "0E999999", 0, 0.0f},
      {__LINE__, ".", 6103, 0.0f},       // no digit at all
      {__LINE__, "-", 6103, 0.0f},
      {__LINE__, "E5", 6103, 0.0f},
      {__LINE__, "", 6103, 0.0f},
      {__LINE__, "1.5E", 6103, 0.0f},
      {__LINE__, "1.5+", 6103, 0.0f},
      {__LINE__, "1.5E+-3", 6103, 0.0f},
      {__LINE__, "1.2.3", 6103, 0.0f},
      {__LINE__, "1.5X", 6103, 0.0f},
      {__LINE__, "INF", 6103, 0.0f},
      {__LINE__, "NAN", 6103, 0.0f},
      {__LINE__, "1,5", 6103, 0.0f},
      // either side of 15 digits and of 22 after the point, the reach of the plain reading
      {__LINE__, "123456789012345", 0, 123456789012345.0f},
      {__LINE__, "1234567890123456", 0, 1234567890123456.0f},
      {__LINE__, "0.0000000000000000000001", 0, 1e-22f},
      {__LINE__, "0.00000000000000000000001", 0, 1e-23f},
      {__LINE__, "99999999999999999999.5", 0, 1e20f},
      {__LINE__, "1.5 ", 6103, 0.0f},
      {__LINE__, "+-1.5", 6103, 0.0f},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.line);
    float value = -1.0f;
    EXPECT_EQ(readReal(c.text, value), c.error);
    if (c.error == 0) EXPECT_EQ(value, c.value);
    else EXPECT_EQ(value, -1.0f);
  }
}

// The decimal text goes to the nearest 64-bit value and that to the nearest 32-bit value: the
// two roundings can differ from one direct rounding to 32 bits.
TEST(ReadRealTest, RoundsThroughSixtyFourBits) {
  // 1 + 2^-24 + 2^-54: the nearest double is 1 + 2^-24 exactly (a tie for float), which then
  // rounds to even, 1.0f; a direct rounding to float would give 1 + 2^-23.
  float value = 0.0f;
  ASSERT_EQ(readReal("1.00000005960464483197", value), 0);
  EXPECT_EQ(value, 1.0f);
  ASSERT_EQ(readReal("16777217", value), 0);  // 2^24 + 1: a float tie, to even
  EXPECT_EQ(value, 16777216.0f);
}

// Short decimals (at most 15 digits, powers of ten to 22 either way, the forms of a deck) take a
// shorter way than long ones; both give the 32-bit real of the nearest 64-bit value, which a
// direct conversion of the same text to 64 bits shows.
TEST(ReadRealTest, ShortAndLongDecimalsRoundAlike) {
  std::mt19937_64 random(99);
  for (int i = 0; i < 100000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 18);
    std::string text = (random() & 1) ? "-" : "";
    for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + random() % 10);
    const int point = static_cast<int>(random() % (digits + 1));
    text.insert(text.size() - static_cast<size_t>(point), ".");
    text += "E" + std::to_string(static_cast<int>(random() % 41) - 25);  // within 32-bit range
    float value = 0.0f;
    ASSERT_EQ(readReal(text, value), 0) << text;
    double wide = 0.0;
    std::from_chars(text.data() + (text[0] == '-'), text.data() + text.size(), wide);
    float expected = text[0] == '-' ? -static_cast<float>(wide) : static_cast<float>(wide);
    if (wide == 0.0) expected = 0.0f;  // all digits zero: zero without a sign
    ASSERT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(expected)) << text;
  }
}

// A value whose digits are all zero reads +0 whatever its sign and form.
TEST(ReadRealTest, ZeroReadsWithoutSign) {
  for (const char* text : {"-0", "-0.0", "-.000", "-0E5", "-000000000000000000000.0", "+0."}) {
    SCOPED_TRACE(text);
    float value = -1.0f;
    ASSERT_EQ(readReal(text, value), 0);
    EXPECT_EQ(std::bit_cast<uint32_t>(value), 0u);
  }
}

// Overflowing input leaves no exception flag behind that a later trap could pick up.
TEST(ReadRealTest, LeavesNoFloatingPointFlags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  float value = 0.0f;
  readReal("1E309", value);
  readReal("3.5E38", value);
  readReal("1E-400", value);
  EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO), 0);
}

}  // namespace
}  // namespace recordio
