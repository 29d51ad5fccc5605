// recordio/read_formatted.h - one format-directed read statement (descriptors I and A).
// readFormatted reads the next record, takes its fields from consecutive columns (a short record
// counts as extended with blanks) and skips the rest of the record.
#pragma once
#include <initializer_list>  // std::initializer_list
#include <span>              // std::span
#include <string>            // std::string
#include <string_view>       // std::string_view

#include "recordio/format_items.h"
#include "recordio/value.h"

namespace recordio {

// RecordSource - puts the next input record into record; false at the end of the input.
using RecordSource = bool (*)(void* context, std::string& record);

// scanFormatted - the statement without a unit: takes its records from source and fills the
// targets. Returns 0, or the READ error number: 6501 no record left, 6201 a format the reader
// cannot take, 6202 a target of the wrong kind for its descriptor, or the number readInteger gives.
int scanFormatted(const FormatSpec& spec, std::span<const Target> targets, RecordSource source,
                  void* context);

// readFormatted - one read statement on unit; a failure ends the run with the READ error report.
void readFormatted(int unit, std::string_view format, std::span<const Target> targets);
void readFormatted(int unit, std::string_view format, std::initializer_list<Target> targets);

}  // namespace recordio
