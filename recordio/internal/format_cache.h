// recordio/internal/format_cache.h - the parsed format texts, as the unit table keeps them.
// Each text is parsed at its first use and kept, keyed by its characters; the texts are constants
// of their call sites, so a small table of places keyed by where a text lies (its address and
// length) finds it again without hashing it. format_cache.cpp fills and searches it.
#pragma once
#include <cstddef>        // size_t
#include <string>         // std::string
#include <string_view>    // std::string_view
#include <unordered_map>  // std::unordered_map

#include "recordio/internal/format_plan.h"

namespace recordio {

// Hash and equality that accept a string_view, so a look-up copies nothing.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using FormatTable = std::unordered_map<std::string, CachedFormat, TextHash, std::equal_to<>>;

// FormatPlace - a text last found at data with its length, and its entry of the table (whose key
// holds the characters to compare). Entries of an unordered_map stay where they are while it grows.
struct FormatPlace {
  const char* data = nullptr;
  size_t size = 0;
  const FormatTable::value_type* entry = nullptr;
};

constexpr size_t formatPlaceCount = 256;  // a power of two

// FormatCache - every text parsed so far (an entry is allocated at its first use) and the places.
struct FormatCache {
  FormatTable texts;
  FormatPlace places[formatPlaceCount];
};

}  // namespace recordio
