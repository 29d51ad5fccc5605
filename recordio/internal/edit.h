// recordio/internal/edit.h - edits one value into a field of fixed width.
// editInteger, editExponent, editFixed and editText each write exactly field.size() characters
// (the width w), right-justified, or w asterisks when the value does not fit; none of them knows
// records or format items, and none allocates.
#pragma once
#include <cstdint>      // int32_t
#include <span>         // std::span
#include <string_view>  // std::string_view

namespace recordio {

// editInteger - Iw.m: at least m digits (leading zeros), a minus sign when negative.
void editInteger(int32_t value, int m, std::span<char> field);

// editExponent - Ew.d (e = 2) or Ew.dEe under scale factor k.
void editExponent(float value, int d, int e, int k, std::span<char> field);

// editFixed - Fw.d under scale factor k.
void editFixed(float value, int d, int k, std::span<char> field);

// editText - Aw: the first w characters of the text, or the text after w - L blanks.
void editText(std::string_view text, std::span<char> field);

}  // namespace recordio
