// recordio/format_cache.cpp - every format text of a run parsed once.
// The programs write thousands of records from a few dozen format texts; each text is parsed at
// its first use and kept for the rest of the run, keyed by its characters. The texts are
// constants of their call sites, so a small table keyed by where the text lies (its address and
// length) finds it again without hashing it; a hit is taken only when the characters there are
// still those of the kept text.
#include <cstdint>        // uintptr_t, uint64_t
#include <cstring>        // std::memcmp
#include <string>         // std::string
#include <unordered_map>  // std::unordered_map

#include "recordio/internal/format_plan.h"

namespace recordio {
namespace {

// Hash and equality that accept a string_view, so a look-up copies nothing.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using FormatTable = std::unordered_map<std::string, CachedFormat, TextHash, std::equal_to<>>;

FormatTable& parsedFormats() {
  static FormatTable formats;
  return formats;
}

// A text last found at data with its length, and its entry of the table (whose key holds the
// characters to compare). Entries of an unordered_map stay where they are while it grows.
struct Place {
  const char* data = nullptr;
  size_t size = 0;
  const FormatTable::value_type* entry = nullptr;
};

constexpr size_t placeCount = 256;  // a power of two
Place places[placeCount];

Place& placeOf(std::string_view text) {
  const uintptr_t a = reinterpret_cast<uintptr_t>(text.data());
  return places[((a >> 3) ^ (a >> 11) ^ text.size()) & (placeCount - 1)];
}

// lookUp - the entry of text, parsed and kept at its first use; nullptr when it is malformed.
const FormatTable::value_type* lookUp(std::string_view text, FormatStatus& status) {
  auto& formats = parsedFormats();
  if (auto found = formats.find(text); found != formats.end()) return &*found;
  CachedFormat parsed;
  status = parseFormat(text, parsed.spec);
  if (!status.ok) return nullptr;
  parsed.plan = compilePlan(parsed.spec);
  return &*formats.emplace(std::string(text), std::move(parsed)).first;
}

// sameText - whether the n characters at a and b are the same; 4 to 16 of them as two
// overlapping words each.
template <typename Word>
bool sameWords(const char* a, const char* b, size_t n) {
  Word a0, a1, b0, b1;
  std::memcpy(&a0, a, sizeof a0), std::memcpy(&a1, a + n - sizeof a1, sizeof a1);
  std::memcpy(&b0, b, sizeof b0), std::memcpy(&b1, b + n - sizeof b1, sizeof b1);
  return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}
bool sameText(const char* a, const char* b, size_t n) {
  if (n >= 8 && n <= 16) return sameWords<uint64_t>(a, b, n);
  if (n >= 4 && n < 8) return sameWords<uint32_t>(a, b, n);
  return std::memcmp(a, b, n) == 0;
}

}  // namespace

const CachedFormat* findPlacedFormat(std::string_view text) {
  const Place& place = placeOf(text);
  if (place.entry != nullptr && place.data == text.data() && place.size == text.size() &&
      sameText(place.entry->first.data(), text.data(), text.size()))
    return &place.entry->second;
  return nullptr;
}

const CachedFormat* findCachedFormat(std::string_view text, FormatStatus& status) {
  if (const CachedFormat* placed = findPlacedFormat(text)) return placed;
  const FormatTable::value_type* entry = lookUp(text, status);
  if (entry == nullptr) return nullptr;
  placeOf(text) = Place{text.data(), text.size(), entry};
  return &entry->second;
}

const FormatSpec* findFormat(std::string_view text, FormatStatus& status) {
  const CachedFormat* cached = findCachedFormat(text, status);
  return cached == nullptr ? nullptr : &cached->spec;
}

}  // namespace recordio
