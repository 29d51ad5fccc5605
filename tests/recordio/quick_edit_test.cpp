// tests/recordio/quick_edit_test.cpp - the editors of the quick write path against those of edit.h:
// wherever a quick editor takes a value it writes the same characters, and it takes the values
// the programs print (normal reals of every sign and size, zeros, the integers of node numbers).
#include "recordio/internal/quick_edit.h"

#include <gtest/gtest.h>

#include <bit>      // std::bit_cast
#include <cmath>    // std::nextafter
#include <random>   // std::mt19937
#include <string>   // std::string
#include <vector>   // std::vector

#include "recordio/internal/edit.h"

namespace recordio {
namespace {

// reals - random bit patterns of every exponent, the values beside half-way points of short
// decimals (where the two roundings of the editors meet), powers of ten and zeros.
std::vector<float> reals() {
  std::vector<float> v = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 9.5f, 99.95f, 0.99995f, 1.0e-10f, 1.0e16f};
  std::mt19937 random(2024);
  for (int i = 0; i < 200000; ++i) v.push_back(std::bit_cast<float>(static_cast<uint32_t>(random())));
  for (int q = -12; q <= 17; ++q) {
    for (int m : {1, 5, 15, 45, 95, 995, 9995, 99995, 999995, 9999995, 12345675}) {
      const float x = static_cast<float>(m * std::pow(10.0, q));
      for (float y : {x, std::nextafter(x, 0.0f), std::nextafter(x, 1e30f)}) v.push_back(y), v.push_back(-y);
    }
  }
  return v;
}

struct Descriptor {
  char kind;  // 'E' or 'F'
  int w, d, k;
};

TEST(QuickEditTest, RealsAsTheEditorsWriteThem) {
  const Descriptor descriptors[] = {
      {'E', 13, 6, 0}, {'E', 15, 4, 0}, {'E', 10, 4, 0}, {'E', 10, 3, 0}, {'E', 12, 4, 0},
      {'E', 20, 8, 0}, {'E', 9, 0, 0},  {'E', 13, 6, 1}, {'E', 14, 6, 2}, {'E', 12, 4, -2},
      {'E', 7, 4, 0},  {'E', 40, 24, 0}, {'E', 20, 10, 8}, {'F', 10, 2, 0}, {'F', 10, 4, 0},
      {'F', 12, 0, 0}, {'F', 30, 12, 0}, {'F', 10, 3, 2}, {'F', 10, 3, -3}, {'F', 6, 2, 0},
      {'F', 60, 24, 0}};
  for (const Descriptor& f : descriptors) {
    SCOPED_TRACE(std::string(1, f.kind) + std::to_string(f.w) + "." + std::to_string(f.d) +
                 " k=" + std::to_string(f.k));
    int taken = 0, mismatches = 0, tried = 0;
    for (float v : reals()) {
      std::string quick(static_cast<size_t>(f.w), '?'), full(static_cast<size_t>(f.w), '!');
      const bool took = f.kind == 'E' ? quickExponent(v, f.d, 2, f.k, quick.data(), f.w)
                                      : quickFixed(v, f.d, f.k, quick.data(), f.w);
      if (f.kind == 'E') editExponent(v, f.d, 2, f.k, full);
      else editFixed(v, f.d, f.k, full);
      ++tried;
      if (!took) continue;
      ++taken;
      if (quick != full && ++mismatches <= 5) ADD_FAILURE() << v << ": " << quick << " for " << full;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(taken, tried / 4);  // the normal values from 1E-10 to 1E16 at least
  }
}

TEST(QuickEditTest, IntegersAsTheEditorWritesThem) {
  std::vector<int32_t> values = {0, 1, -1, 9, 10, 99999, 100000, -9999, -10000, INT32_MAX, INT32_MIN};
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) values.push_back(static_cast<int32_t>(random()) >> (i % 31));
  for (int w : {1, 3, 5, 12}) {
    for (int m : {0, 1, 3, 10}) {
      for (int32_t n : values) {
        std::string quick(static_cast<size_t>(w), '?'), full(static_cast<size_t>(w), '!');
        ASSERT_TRUE(quickInteger(n, m, quick.data(), w));
        editInteger(n, m, full);
        ASSERT_EQ(quick, full) << n << " in I" << w << "." << m;
      }
    }
  }
}

}  // namespace
}  // namespace recordio
