// recordio/read_list.h - one list-directed read statement.
// readList fills the targets in order from as many records as needed and leaves the unit at the
// start of the next record; null values and every target after a slash keep their contents.
#pragma once
#include <initializer_list>  // std::initializer_list
#include <span>              // std::span

#include "recordio/value.h"

namespace recordio {

void readList(int unit, std::span<const Target> targets);
void readList(int unit, std::initializer_list<Target> targets);

}  // namespace recordio
