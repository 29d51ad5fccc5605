// recordio/internal/quick_write.h - the quick path of a write statement on a disk file.
// writeQuickly builds the statement's records with their line ends in place after the unit's
// kept records and then counts them in. It takes only what it can finish: for any other unit, a
// file whose output has not begun, a value of the wrong kind, a run-time count it would have to
// reject, or a statement beyond its room it returns false having written nothing, and the
// walker of write_formatted.cpp performs the statement (and reports what is wrong).
#pragma once
#include <span>  // std::span

#include "recordio/internal/format_plan.h"
#include "recordio/value.h"

namespace recordio {

bool writeQuickly(int unit, const FormatPlan& plan, std::span<const Value> values,
                  std::span<const int> counts);

}  // namespace recordio
