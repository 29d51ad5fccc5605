// companion/draw/text.h - text as the pictures show it: any bytes made into UTF-8 that cairo
// can draw (what cannot be shown becomes U+FFFD), blanks trimmed, and cut to a width.
#pragma once
#include <cairo.h>

#include <string>  // std::string

namespace femtool {

// showable - text with every byte that is not part of a well-formed UTF-8 sequence replaced by
// U+FFFD, and control characters by a blank.
std::string showable(const std::string& text);

// trimmed - text without its leading and trailing blanks.
std::string trimmed(const std::string& text);

// fitted - showable text at the current font of cr, cut at a character and ended with an
// ellipsis when it is wider than width.
std::string fitted(cairo_t* cr, const std::string& text, double width);

}  // namespace femtool
