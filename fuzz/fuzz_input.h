// fuzz/fuzz_input.h - takes the bytes of one fuzz input apart: whole numbers, reals and texts drawn
// from the front of the bytes, and the format text or deck that follows. Shared by the targets.
#pragma once
#include <cstdint>      // uint8_t, int32_t, uint32_t
#include <cstring>      // std::memcpy
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "recordio/format_items.h"

namespace fuzz {

// Bytes - a cursor over the input; a read past the end gives zeros.
struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t next = 0;

  uint8_t byte() { return next < size ? data[next++] : 0; }
  uint32_t word() {
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w = (w << 8) | byte();
    return w;
  }
  int32_t integer() { return static_cast<int32_t>(word()); }
  float real() {
    const uint32_t bits = word();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  std::string_view rest() const {
    const size_t from = next < size ? next : size;
    return {reinterpret_cast<const char*>(data) + from, size - from};
  }
};

// splitAtNewline - the first line of text (without its line feed) and the text after it.
inline std::string_view firstLine(std::string_view text, std::string_view& after) {
  const size_t end = text.find('\n');
  after = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  return text.substr(0, end);
}

// descriptorLetters - the data descriptors of a format in the order they stand, each once
// ('I', 'E', 'F', 'A'), so that values or targets of the matching kinds can be made for them.
inline void descriptorLetters(const std::vector<recordio::FormatItem>& items, std::string& out) {
  for (const recordio::FormatItem& item : items) {
    if (item.kind == recordio::ItemKind::Data) out += item.descriptor;
    if (item.kind == recordio::ItemKind::Group) descriptorLetters(item.items, out);
  }
}

}  // namespace fuzz
