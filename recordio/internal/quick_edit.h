// recordio/internal/quick_edit.h - the editors of the quick write path, for the fields that the
// programs print: each writes exactly w characters at field, the same characters that the
// editors of edit.h write, or returns false having written nothing when the value or the
// descriptor lies outside its range (then the editor of edit.h is used).
#pragma once
#include <array>    // std::array
#include <cstddef>  // size_t
#include <cstdint>  // int32_t, uint32_t, uint8_t
#include <span>     // std::span

#include "recordio/value.h"

namespace recordio {

// quickInteger - Iw.m for m <= 10.
bool quickInteger(int32_t value, int m, char* field, int w);

// quickExponent - Ew.d (e = 2) for d <= 24, |k| <= 8, w <= 128, a zero or a normal value of
// magnitude 1E-10 to 1E16.
bool quickExponent(float value, int d, int e, int k, char* field, int w);

// quickShortExponent - the common case of quickExponent: Ew.d without a scale factor (e = 2) for
// 1 <= d <= 7 and 6 <= w <= 16.
bool quickShortExponent(float value, int d, char* field, int w);

// EditedField - a field of quickShortExponent edited before: the bits of the value, d, and the
// field as it prints 16 wide, len characters after the blanks.
struct EditedField {
  uint32_t bits = 0;
  uint8_t d = 0;  // none yet: no field has d = 0
  uint8_t len = 0;
  char text[16];
};

// EditedFields - the fields a file's runs of E fields edited last, one a slot of the bits of the
// value. A report prints the same values again and again (zeros, the two halves of a symmetric
// matrix, the like elements of a regular mesh), and such a field is then copied, not edited
// anew. Each disk file that is written keeps its own (the unit table's Connection).
struct EditedFields {
  std::array<EditedField, 512> slots;
};

// quickExponentRun - the values, each after skip <= 8 blanks, in fields Ew.d of quickShortExponent
// one after another from `at`, where nothing of the record lies yet; a field edited before for
// the same value and d is copied from `edited`, and a field edited now is kept there. Returns
// the end of the last field, or nullptr for a value that is not a real.
char* quickExponentRun(EditedFields& edited, std::span<const Value> values, size_t skip, int d,
                       int w, char* at);

// quickFixed - Fw.d for d <= 24, |k| <= 8, w <= 128, a zero or a normal value of magnitude
// 1E-10 to 1E16.
bool quickFixed(float value, int d, int k, char* field, int w);

}  // namespace recordio
