// recordio/record.h - the output record being built, and the records of one write statement.
// A Record keeps the characters written and the column of the next one; blanks owed by X, T and
// TR are only written when a further character follows, so a record never ends in them.
// RecordList holds the finished records of a statement one after another, without line ends.
#pragma once
#include <span>         // std::span
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

namespace recordio {

class Record {
 public:
  // clear - an empty record, column 1; the storage is kept for the next record.
  void clear();
  // moveRight - nX, TRn: n more pending blanks.
  void moveRight(int n) { column_ += static_cast<size_t>(n); }
  // moveLeft - TLn: n columns back, not before column 1.
  void moveLeft(int n);
  // moveTo - Tn: the next character stands in column n (1-based).
  void moveTo(int n) { column_ = static_cast<size_t>(n - 1); }
  // field - the pending blanks, then w characters for an editor to fill; a field at or before
  // the last character written overwrites what stands there.
  std::span<char> field(size_t w);
  // put - the pending blanks, then the characters.
  void put(std::string_view chars);
  std::string_view text() const { return chars_; }
  // column - the 0-based column of the next character (pending blanks included).
  size_t column() const { return column_; }

 private:
  std::string chars_;  // the characters written, pending blanks not included
  size_t column_ = 0;  // 0-based column of the next character
};

struct RecordList {
  std::string text;          // the records one after another
  std::vector<size_t> ends;  // where each record ends in text

  void clear() {
    text.clear();
    ends.clear();
  }
  void add(std::string_view record) {
    text += record;
    ends.push_back(text.size());
  }
  size_t size() const { return ends.size(); }
  std::string_view operator[](size_t i) const {
    const size_t begin = i == 0 ? 0 : ends[i - 1];
    return std::string_view(text).substr(begin, ends[i] - begin);
  }
};

}  // namespace recordio
