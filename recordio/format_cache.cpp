// recordio/format_cache.cpp - every format text of a run parsed once.
// The programs write thousands of records from a few dozen format texts; each text is parsed at
// its first use and kept for the rest of the run, keyed by its characters.
#include <string>         // std::string
#include <unordered_map>  // std::unordered_map

#include "recordio/format_items.h"

namespace recordio {
namespace {

// Hash and equality that accept a string_view, so a look-up copies nothing.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

std::unordered_map<std::string, FormatSpec, TextHash, std::equal_to<>>& parsedFormats() {
  static std::unordered_map<std::string, FormatSpec, TextHash, std::equal_to<>> formats;
  return formats;
}

}  // namespace

const FormatSpec* findFormat(std::string_view text, FormatStatus& status) {
  auto& formats = parsedFormats();
  if (auto found = formats.find(text); found != formats.end()) return &found->second;
  FormatSpec spec;
  status = parseFormat(text, spec);
  if (!status.ok) return nullptr;
  return &formats.emplace(std::string(text), std::move(spec)).first->second;
}

}  // namespace recordio
