// recordio/read_list.h - one list-directed read statement.
// readList fills the targets in order from as many records as needed and leaves the unit at the
// start of the next record; null values and every target after a slash keep their contents.
// Where given is not empty (one flag per target), given[k] tells whether target k received a
// value, so a card can be read into temporaries and only its given fields stored in their slot.
#pragma once
#include <initializer_list>  // std::initializer_list
#include <span>              // std::span

#include "recordio/value.h"

namespace recordio {

void readList(int unit, std::span<const Target> targets, std::span<bool> given = {});
void readList(int unit, std::initializer_list<Target> targets, std::span<bool> given = {});

}  // namespace recordio
