// recordio/internal/exact_powers.h - what both editors of reals (edit.cpp and its quick path
// quick_edit.cpp) form a value's exact decimal digits with: 128-bit integers for the exact product
// of a 24-bit mantissa and a power of 5, and the powers of 5 up to the largest below 2^63.
#pragma once
#include <array>    // std::array
#include <cstdint>  // uint64_t

namespace recordio {

__extension__ typedef unsigned __int128 Wide;  // exact products of a mantissa and a power of 5

// powers5[q] = 5^q for q = 0..27, the largest power of 5 below 2^63.
constexpr int maxPower5 = 27;
constexpr auto powers5 = [] {
  std::array<uint64_t, maxPower5 + 1> p{};
  p[0] = 1;
  for (int q = 1; q <= maxPower5; ++q) p[q] = p[q - 1] * 5;
  return p;
}();

}  // namespace recordio
