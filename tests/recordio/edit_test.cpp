// tests/recordio/edit_test.cpp - one value into one field: every row of the editing table and the
// edge cases around it (widths at the limit, the 7-digit limit, negative zero, scale factors).
// Expected fields are written out literally, blanks included.
#include "recordio/internal/edit.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

namespace recordio {
namespace {

// editReal - the field of descriptor text ("E13.6", "E12.4E3", "F10.2") under scale k.
std::string editReal(const char* descriptor, int k, float value) {
  char letter = 0;
  int w = 0, d = 0, e = 2;
  std::sscanf(descriptor, "%c%d.%dE%d", &letter, &w, &d, &e);
  std::string field(static_cast<size_t>(w), '?');
  if (letter == 'E') editExponent(value, d, e, k, field);
  else editFixed(value, d, k, field);
  return field;
}

struct RealCase {
  int line;
  const char* descriptor;
  int k;
  float value;
  const char* field;
};

TEST(EditRealTest, EditingTable) {
  const RealCase cases[] = {
      {__LINE__, "E13.6", 0, 0.0f, "  .000000E+00"},
      {__LINE__, "E13.6", 0, 1.0f, "  .100000E+01"},
      {__LINE__, "E13.6", 0, -123.456f, " -.123456E+03"},
      {__LINE__, "E13.6", 0, 1.0e-10f, "  .100000E-09"},
      {__LINE__, "E10.4", 0, -123.456f, "-.1235E+03"},
      {__LINE__, "E10.4", 0, 0.0f, " .0000E+00"},
      {__LINE__, "E20.8", 0, 1.0f / 3.0f, "       .33333330E+00"},
      {__LINE__, "E20.8", 0, -0.0012345678f, "      -.12345680E-02"},
      {__LINE__, "E12.4", 1, 0.0f, "  0.0000E+00"},
      {__LINE__, "E12.4", 1, 1.0f, "  1.0000E+00"},
      {__LINE__, "E12.4", 1, -123.456f, " -1.2346E+02"},
      {__LINE__, "E12.4", 1, 0.00123f, "  1.2300E-03"},
      {__LINE__, "E12.4", 1, 99999.5f, "  1.0000E+05"},
      {__LINE__, "F10.2", 0, 0.0f, "       .00"},
      {__LINE__, "F10.2", 0, 0.5f, "       .50"},
      {__LINE__, "F10.2", 0, -2.5f, "     -2.50"},
      {__LINE__, "F10.2", 0, 0.125f, "       .13"},
      {__LINE__, "F10.2", 0, -0.004f, "       .00"},
      {__LINE__, "F10.2", 0, 9.996f, "     10.00"},
      {__LINE__, "F10.2", 0, 123456.78f, " 123456.80"},
      {__LINE__, "F10.2", 0, 1.0e9f, "**********"},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(editReal(c.descriptor, c.k, c.value), c.field);
  }
}

TEST(EditRealTest, LimitsRoundingAndScale) {
  const RealCase cases[] = {
      // Negative zero, and values whose kept digits are all zero, have no sign.
      {__LINE__, "E13.6", 0, -0.0f, "  .000000E+00"},
      {__LINE__, "E12.4", 1, -0.0f, "  0.0000E+00"},
      {__LINE__, "F10.2", 0, -0.0f, "       .00"},
      {__LINE__, "F10.2", 0, -0.001f, "       .00"},
      // Widths at the limit: the string just fits, or is one too long.
      {__LINE__, "E9.4", 0, -123.456f, "*********"},
      {__LINE__, "E6.0", 0, 7.0f, "0.E+02"},  // no digit written: a lone 0; .7 rounds to .1E+02
      {__LINE__, "F5.2", 0, -9.99f, "-9.99"},
      {__LINE__, "F4.2", 0, -9.99f, "****"},
      {__LINE__, "F3.2", 0, 0.5f, ".50"},
      {__LINE__, "F2.2", 0, 0.5f, "**"},
      // Rounding from the exact binary value: 0.005f lies below 0.005, 0.025f above 0.025.
      {__LINE__, "F10.2", 0, 0.005f, "       .00"},
      {__LINE__, "F10.2", 0, 0.025f, "       .03"},
      {__LINE__, "F10.2", 0, 0.006f, "       .01"},
      {__LINE__, "E12.2", 0, 0.125f, "     .13E+00"},
      // The 7-digit limit: 16777215 is exact; its 8th digit rounds the 7th, later places are 0.
      {__LINE__, "E14.7", 0, 16777215.0f, "  .1677722E+08"},
      {__LINE__, "E16.9", 0, 16777215.0f, "  .167772200E+08"},
      {__LINE__, "F12.2", 0, 16777215.0f, " 16777220.00"},
      {__LINE__, "E15.6", 0, 9999999.0f, "    .100000E+08"},
      // Extremes of the 32-bit range.
      {__LINE__, "E13.6", 0, 3.4028234e38f, "  .340282E+39"},
      {__LINE__, "E13.6", 0, 1.0e-40f, "  .999995E-40"},
      {__LINE__, "E13.6", 0, -1.0e-20f, " -.100000E-19"},  // .99999997E-20: the carry raises x
      {__LINE__, "E14.7", 0, 1.0e-20f, "  .1000000E-19"},
      {__LINE__, "E12.4", 0, 1.0e20f, "   .1000E+21"},
      {__LINE__, "F10.2", 0, 1.0e-20f, "       .00"},
      // Scale factors: 2P puts two digits in front of the point, -1P a zero after it.
      {__LINE__, "E12.4", 2, 123.456f, "  12.346E+01"},
      {__LINE__, "E12.4", -1, 123.456f, "   .0123E+04"},
      {__LINE__, "E10.4", -1, -123.456f, "-.0123E+04"},
      {__LINE__, "E12.4", 6, 1.0f, "************"},  // k > d + 1
      {__LINE__, "E12.4", -4, 1.0f, "************"}, // no significant digit left
      {__LINE__, "F10.2", 1, 1.5f, "     15.00"},
      // Exponent digits.
      {__LINE__, "E12.4E3", 0, 1.0f, "  .1000E+001"},
      {__LINE__, "E12.4E3", 0, 1.0e-10f, "  .1000E-009"},
      {__LINE__, "E10.4E1", 0, 1.0e10f, "**********"},
      // Counts near the int range size a string far longer than the field: asterisks, and no
      // length sum may wrap round to a small one.
      {__LINE__, "E10.2147483647", 0, 1.0f, "**********"},
      {__LINE__, "F10.2147483647", 0, 1.0f, "**********"},
      {__LINE__, "E12.4E2147483647", 0, 1.0f, "************"},
      {__LINE__, "E12.2147483647", -2147483646, 1.0f, "************"},  // d + k = 1: valid, long
      {__LINE__, "E12.4", INT_MAX, 1.0f, "************"},               // k > d + 1
      {__LINE__, "F12.4", INT_MAX, 1.5f, "************"},               // 1.5 x 10^k
      {__LINE__, "F12.4", INT_MIN, 1.5f, "       .0000"},               // x < -d: point, d zeros
      {__LINE__, "F12.4", INT_MAX, 0.0f, "       .0000"},               // zero takes no scale
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(editReal(c.descriptor, c.k, c.value), c.field);
  }
}

TEST(EditIntegerTest, Fields) {
  struct IntegerCase {
    int line;
    int32_t value;
    int w, m;
    const char* field;
  };
  const IntegerCase cases[] = {
      {__LINE__, 0, 5, 1, "    0"},
      {__LINE__, -7, 5, 1, "   -7"},
      {__LINE__, -12345, 5, 1, "*****"},
      {__LINE__, -1234, 5, 1, "-1234"},
      {__LINE__, 99999, 5, 1, "99999"},
      {__LINE__, 100000, 5, 1, "*****"},
      {__LINE__, 7, 5, 3, "  007"},
      {__LINE__, -7, 5, 3, " -007"},
      {__LINE__, 0, 5, 0, "     "},
      {__LINE__, 12, 3, 4, "***"},
      {__LINE__, INT_MIN, 11, 1, "-2147483648"},
      {__LINE__, INT_MIN, 10, 1, "**********"},
      {__LINE__, INT_MAX, 10, 1, "2147483647"},
      {__LINE__, 1, 5, INT_MAX, "*****"},   // m + 1 for the sign must not wrap
      {__LINE__, -1, 5, INT_MAX, "*****"},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string field(static_cast<size_t>(c.w), '?');
    editInteger(c.value, c.m, field);
    EXPECT_EQ(field, c.field);
  }
}

TEST(EditTextTest, Fields) {
  struct TextCase {
    int line;
    const char* text;
    int w;
    const char* field;
  };
  const TextCase cases[] = {
      {__LINE__, "AB", 5, "   AB"},
      {__LINE__, "ABCD", 2, "AB"},
      {__LINE__, "AB  ", 6, "  AB  "},  // trailing blanks of the text are written
      {__LINE__, "", 3, "   "},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.line);
    std::string field(static_cast<size_t>(c.w), '?');
    editText(c.text, field);
    EXPECT_EQ(field, c.field);
  }
}

}  // namespace
}  // namespace recordio
