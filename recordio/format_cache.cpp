// recordio/format_cache.cpp - every format text of a run parsed once.
// The programs write thousands of records from a few dozen format texts; each text is parsed at
// its first use and kept in the unit table's FormatCache for the rest of the process, keyed by its
// characters, and found again by where it lies; a hit of a place is taken only when the
// characters there are still those of the kept text.
#include <cstdint>        // uintptr_t, uint64_t
#include <cstring>        // std::memcmp
#include <string>         // std::string

#include "recordio/internal/format_cache.h"
#include "recordio/internal/unit_table.h"

namespace recordio {
namespace {

FormatPlace& placeOf(std::string_view text) {
  const uintptr_t a = reinterpret_cast<uintptr_t>(text.data());
  return unitTable.formats.places[((a >> 3) ^ (a >> 11) ^ text.size()) & (formatPlaceCount - 1)];
}

// lookUp - the entry of text, parsed and kept at its first use; nullptr when it is malformed.
const FormatTable::value_type* lookUp(std::string_view text, FormatStatus& status) {
  FormatTable& formats = unitTable.formats.texts;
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
  const FormatPlace& place = placeOf(text);
  if (place.entry != nullptr && place.data == text.data() && place.size == text.size() &&
      sameText(place.entry->first.data(), text.data(), text.size()))
    return &place.entry->second;
  return nullptr;
}

const CachedFormat* findCachedFormat(std::string_view text, FormatStatus& status) {
  if (const CachedFormat* placed = findPlacedFormat(text)) return placed;
  const FormatTable::value_type* entry = lookUp(text, status);
  if (entry == nullptr) return nullptr;
  placeOf(text) = FormatPlace{text.data(), text.size(), entry};
  return &entry->second;
}

const FormatSpec* findFormat(std::string_view text, FormatStatus& status) {
  const CachedFormat* cached = findCachedFormat(text, status);
  return cached == nullptr ? nullptr : &cached->spec;
}

}  // namespace recordio
