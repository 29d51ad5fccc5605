// recordio/read_formatted.h - one format-directed read statement (descriptors I and A).
// readFormatted reads the next record, takes its fields from consecutive columns (a short record
// counts as extended with blanks) and skips the rest of the record.
#pragma once
#include <initializer_list>  // std::initializer_list
#include <span>              // std::span
#include <string_view>       // std::string_view

#include "recordio/value.h"

namespace recordio {

void readFormatted(int unit, std::string_view format, std::span<const Target> targets);
void readFormatted(int unit, std::string_view format, std::initializer_list<Target> targets);

}  // namespace recordio
