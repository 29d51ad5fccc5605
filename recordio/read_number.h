// recordio/read_number.h - conversion of one input value to an integer or a 32-bit real.
// Both return 0 when the whole text is a number of the form, otherwise the number of the READ
// error (6100 range, 6101 character, 6102/6104 real range, 6103 real form). Neither ever trips a
// floating-point trap: a value beyond the range is the error, never an exception. Public, so that
// the companion command reads a deck's numbers by the same rules as the programs.
#pragma once
#include <cstdint>      // int32_t
#include <string_view>  // std::string_view

namespace recordio {

// readInteger - optional sign and decimal digits, or r#digits in radix r (2..36).
int readInteger(std::string_view text, int32_t& value);

// readReal - optional sign, digits with or without a point, optional exponent (E, D, or a sign
// directly after the digits: 1.5+3 is 1500).
int readReal(std::string_view text, float& value);

}  // namespace recordio
