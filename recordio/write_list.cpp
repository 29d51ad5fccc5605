// recordio/write_list.cpp - writeList: one list-directed write statement, one record.
// The record begins with a blank; a text stands as it is, an integer right-justified in 11
// columns, with one separating blank when the item before it was an integer too.
#include "recordio/write_list.h"

#include <charconv>  // std::to_chars
#include <string>    // std::string

#include "recordio/internal/error_numbers.h"
#include "recordio/internal/statement_scratch.h"
#include "recordio/run_end.h"
#include "recordio/units.h"

namespace recordio {
namespace {

constexpr int integerWidth = 11;

void appendInteger(std::string& record, int32_t value) {
  char digits[16];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  long length = end - digits;
  if (length < integerWidth) record.append(static_cast<size_t>(integerWidth - length), ' ');
  record.append(digits, end);
}

}  // namespace

void writeList(int unit, std::span<const Value> values) {
  std::string& record = statementScratch().listOutput;
  record.clear();
  record.push_back(' ');
  bool afterInteger = false;
  for (const Value& value : values) {
    switch (value.kind) {
      case ValueKind::Text:
        record += value.text;
        afterInteger = false;
        break;
      case ValueKind::Integer:
        if (afterInteger) record += ' ';
        appendInteger(record, value.integer);
        afterInteger = true;
        break;
      case ValueKind::Real:  // the programs write no reals this way
        reportRuntimeError(errValueKind, StatementKind::Write, unitName(unit));
    }
  }
  putRecord(unit, record);
}

void writeList(int unit, std::initializer_list<Value> values) {
  writeList(unit, std::span<const Value>(values.begin(), values.size()));
}

}  // namespace recordio
