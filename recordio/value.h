// recordio/value.h - the values a write statement edits and the targets a read statement fills.
// Value is an integer, a 32-bit real or a text (trailing blanks are part of it); Target points at
// one integer, real or fixed-length text. Both are plain views: they own nothing and live for one
// statement.
#pragma once
#include <cstdint>      // int32_t
#include <span>         // std::span
#include <string_view>  // std::string_view

namespace recordio {

enum class ValueKind { Integer, Real, Text };

struct Value {
  ValueKind kind;
  int32_t integer = 0;
  float real = 0.0f;
  std::string_view text;

  Value() : kind(ValueKind::Integer) {}  // an empty slot of a statement list
  Value(int32_t i) : kind(ValueKind::Integer), integer(i) {}
  Value(float r) : kind(ValueKind::Real), real(r) {}
  Value(std::string_view t) : kind(ValueKind::Text), text(t) {}
  Value(const char* t) : kind(ValueKind::Text), text(t) {}
};

struct Target {
  ValueKind kind;
  int32_t* integer = nullptr;
  float* real = nullptr;
  std::span<char> text;  // a text target of length text.size()

  Target() : kind(ValueKind::Integer) {}  // an empty slot of a statement list
  Target(int32_t* i) : kind(ValueKind::Integer), integer(i) {}
  Target(float* r) : kind(ValueKind::Real), real(r) {}
  Target(std::span<char> t) : kind(ValueKind::Text), text(t) {}
};

}  // namespace recordio
