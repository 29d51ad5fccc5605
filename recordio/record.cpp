// recordio/record.cpp - the output record being built.
// Pending blanks are the distance between the end of the characters and the column of the next
// one; they become characters only when something is written beyond them.
#include "recordio/record.h"

#include <algorithm>  // std::copy

namespace recordio {

void Record::clear() {
  chars_.clear();
  column_ = 0;
}

void Record::moveLeft(int n) {
  const size_t back = static_cast<size_t>(n);
  column_ = back > column_ ? 0 : column_ - back;
}

std::span<char> Record::field(size_t w) {
  if (w == 0) return {};  // nothing follows the pending blanks, so they stay pending
  if (column_ > chars_.size()) chars_.append(column_ - chars_.size(), ' ');  // the pending blanks
  if (column_ + w > chars_.size()) chars_.resize(column_ + w, ' ');
  const std::span<char> span(chars_.data() + column_, w);
  column_ += w;
  return span;
}

void Record::put(std::string_view chars) {
  const std::span<char> span = field(chars.size());
  std::copy(chars.begin(), chars.end(), span.begin());
}

}  // namespace recordio
