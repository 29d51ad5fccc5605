// tests/recordio/quick_edit_test.cpp - the editors of the quick write path against those of edit.h:
// wherever a quick editor takes a value it writes the same characters, and it takes the values
// the programs print (normal reals of every sign and size, zeros, the integers of node numbers).
#include "recordio/internal/quick_edit.h"

#include <gtest/gtest.h>

#include <bit>      // std::bit_cast
#include <cmath>    // std::nextafter
#include <random>   // std::mt19937
#include <span>     // std::span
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

// Guarded - a field of w characters with guard bytes on both sides, which no editor may touch.
struct Guarded {
  static constexpr size_t guard = 24;
  std::string bytes;
  explicit Guarded(int w) : bytes(static_cast<size_t>(w) + 2 * guard, '#') {}
  char* field() { return bytes.data() + guard; }
  std::string text() const { return bytes.substr(guard, bytes.size() - 2 * guard); }
  bool guardsKept() const {
    return bytes.find_first_not_of('#') >= guard &&
           bytes.find_last_not_of('#') < bytes.size() - guard;
  }
};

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
      Guarded quick(f.w);
      std::string full(static_cast<size_t>(f.w), '!');
      const bool took = f.kind == 'E' ? quickExponent(v, f.d, 2, f.k, quick.field(), f.w)
                                      : quickFixed(v, f.d, f.k, quick.field(), f.w);
      if (f.kind == 'E') editExponent(v, f.d, 2, f.k, full);
      else editFixed(v, f.d, f.k, full);
      ++tried;
      if (!took) continue;
      ++taken;
      if ((quick.text() != full || !quick.guardsKept()) && ++mismatches <= 5)
        ADD_FAILURE() << v << ": " << quick.bytes << " for " << full;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(taken, tried / 4);  // the normal values from 1E-10 to 1E16 at least
  }
}

TEST(QuickEditTest, IntegersAsTheEditorWritesThem) {
  std::vector<int32_t> values = {0, 1, -1, 9, 10, 99999, 100000, -9999, -10000, INT32_MAX, INT32_MIN};
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) values.push_back(static_cast<int32_t>(random()) >> (i % 31));
  for (int w : {1, 2, 3, 4, 5, 8, 12, 16, 17}) {
    for (int m : {0, 1, 3, 8, 9, 10}) {
      for (int32_t n : values) {
        Guarded quick(w);
        std::string full(static_cast<size_t>(w), '!');
        ASSERT_TRUE(quickInteger(n, m, quick.field(), w));
        editInteger(n, m, full);
        ASSERT_EQ(quick.text(), full) << n << " in I" << w << "." << m;
        ASSERT_TRUE(quick.guardsKept()) << quick.bytes << " for " << n << " in I" << w << "." << m;
      }
    }
  }
}

// ExponentRun - the fields of quickExponentRun: skip blanks before each Ew.d.
struct ExponentRun {
  size_t skip;
  int w, d;
};

// runAsEdited - whether the run of values writes each field as the editor writes it, after its
// blanks, and nothing outside the fields.
::testing::AssertionResult runAsEdited(EditedFields& edited, const ExponentRun& r,
                                       std::span<const Value> values) {
  const size_t per = r.skip + static_cast<size_t>(r.w);
  Guarded quick(static_cast<int>(values.size() * per));
  const char* end = quickExponentRun(edited, values, r.skip, r.d, r.w, quick.field());
  std::string expected;
  for (const Value& v : values) {
    std::string field(static_cast<size_t>(r.w), '!');
    editExponent(v.real, r.d, 2, 0, field);
    expected += std::string(r.skip, ' ') + field;
  }
  if (end != quick.field() + values.size() * per || quick.text() != expected || !quick.guardsKept())
    return ::testing::AssertionFailure() << quick.bytes << " for " << expected;
  return ::testing::AssertionSuccess();
}

std::string named(const ExponentRun& r) {
  return "skip " + std::to_string(r.skip) + " E" + std::to_string(r.w) + "." + std::to_string(r.d);
}

// A run of E fields after blanks: each field as the editor writes it, nothing past the last, and
// no run at all when a value is not a real.
TEST(QuickEditTest, ExponentRunsAsTheEditorWritesEachField) {
  const std::vector<float> all = reals();
  const ExponentRun runs[] = {{2, 10, 4}, {0, 13, 6}, {0, 6, 1}, {1, 7, 2}, {8, 16, 7}};
  EditedFields edited;
  for (const ExponentRun& r : runs) {
    SCOPED_TRACE(named(r));
    for (size_t at = 0; at + 8 <= all.size(); at += 8) {
      const std::vector<Value> values(all.begin() + static_cast<long>(at), all.begin() + static_cast<long>(at) + 8);
      ASSERT_TRUE(runAsEdited(edited, r, values));
    }
  }
  const Value mixed[] = {1.5f, 7};
  Guarded quick(24);
  EXPECT_EQ(quickExponentRun(edited, mixed, 2, 4, 10, quick.field()), nullptr);
}

// A run keeps the fields it edits and copies them when a value comes again: the same few values
// through runs of one d at many widths (stars where the field is too narrow), then of other d,
// round after round, each field as the editor writes it.
TEST(QuickEditTest, ExponentRunsOfValuesSeenBefore) {
  std::vector<Value> few;
  for (float v : reals()) {
    if (few.size() == 64) break;
    few.push_back(v);
  }
  const ExponentRun runs[] = {{2, 10, 4}, {1, 9, 4}, {0, 16, 4}, {6, 10, 4},
                      {0, 6, 4},  {2, 10, 5}, {0, 13, 6}, {3, 12, 6}};
  EditedFields edited;
  for (int round = 0; round < 3; ++round) {
    for (const ExponentRun& r : runs) {
      SCOPED_TRACE(named(r));
      ASSERT_TRUE(runAsEdited(edited, r, few));
    }
  }
}

}  // namespace
}  // namespace recordio
