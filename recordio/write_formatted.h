// recordio/write_formatted.h - one format-directed write statement.
// writeFormatted walks the format against the values, edits each value into its field and hands
// every finished record to the unit. A malformed format, a value of the wrong kind for its
// descriptor or a unit that cannot take the records ends the run with the run-time error report.
#pragma once
#include <initializer_list>  // std::initializer_list
#include <span>              // std::span
#include <string>            // std::string
#include <string_view>       // std::string_view

#include "recordio/format_items.h"
#include "recordio/record.h"
#include "recordio/value.h"

namespace recordio {

// The outcome of building the records of one statement: error 0, or the run-time error number
// (6201 malformed format or a run-time count it cannot take, 6202 a value of the wrong kind for
// its descriptor) with what was wrong.
struct WriteStatus {
  int error = 0;
  std::string message;
};

// formatRecords - the statement without a unit: walks spec against values and counts and appends
// every finished record to records. On an error the records finished before it stay in records.
WriteStatus formatRecords(const FormatSpec& spec, std::span<const Value> values,
                          std::span<const int> counts, RecordList& records);

// writeFormatted - performs one write statement on unit with a format text (parsed once per run
// and then taken from a cache) or a parsed FormatSpec. counts replace the carets, left to right.
void writeFormatted(int unit, std::string_view format, std::span<const Value> values = {},
                    std::span<const int> counts = {});
void writeFormatted(int unit, std::string_view format, std::initializer_list<Value> values,
                    std::initializer_list<int> counts = {});
void writeFormatted(int unit, const FormatSpec& spec, std::span<const Value> values,
                    std::span<const int> counts = {});

}  // namespace recordio
