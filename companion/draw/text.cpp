// companion/draw/text.cpp - repairing, trimming and cutting the texts of a picture.
#include "companion/draw/text.h"

namespace femtool {

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// sequenceLength - the length of the well-formed UTF-8 sequence at text[k], 0 when there is none
// (overlong forms, surrogates and values above U+10FFFF are not well-formed).
size_t sequenceLength(const std::string& text, size_t k) {
  auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  unsigned b0 = byte(k);
  if (b0 < 0x80) return 1;
  size_t length = b0 >= 0xC2 && b0 <= 0xDF ? 2 : b0 >= 0xE0 && b0 <= 0xEF ? 3 : b0 >= 0xF0 && b0 <= 0xF4 ? 4 : 0;
  if (length == 0) return 0;
  unsigned low = 0x80, high = 0xBF;  // the range of the second byte
  if (b0 == 0xE0) low = 0xA0;
  if (b0 == 0xED) high = 0x9F;
  if (b0 == 0xF0) low = 0x90;
  if (b0 == 0xF4) high = 0x8F;
  if (byte(k + 1) < low || byte(k + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(k + i) < 0x80 || byte(k + i) > 0xBF) return 0;
  return length;
}

}  // namespace

std::string showable(const std::string& text) {
  std::string out;
  for (size_t k = 0; k < text.size();) {
    size_t length = sequenceLength(text, k);
    unsigned char c = static_cast<unsigned char>(text[k]);
    if (length == 0) out += kReplacement;
    else if (length == 1 && (c < 0x20 || c == 0x7F)) out += ' ';
    else out.append(text, k, length);
    k += length ? length : 1;
  }
  return out;
}

std::string trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string fitted(cairo_t* cr, const std::string& text, double width) {
  std::string s = showable(text);
  auto widthOf = [&](const std::string& t) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, t.c_str(), &e);
    return e.x_advance;
  };
  if (widthOf(s) <= width) return s;
  while (!s.empty()) {
    size_t end = s.size() - 1;  // drop the last character, all of its bytes
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.erase(end);
    std::string cut = trimmed(s) + "\xE2\x80\xA6";  // U+2026
    if (widthOf(cut) <= width) return cut;
  }
  return "";
}

}  // namespace femtool
