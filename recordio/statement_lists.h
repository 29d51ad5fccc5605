// recordio/statement_lists.h - the lists of values and targets for the statements that carry a
// whole table. There is one list of each kind for the run: reserved at its first use to the
// capacity the program asks for (its largest table), so no later statement allocates, and
// emptied at every call. A list serves one statement at a time.
#pragma once
#include <cstddef>  // size_t
#include <vector>   // std::vector

#include "recordio/value.h"

namespace recordio {

// valueList - the list of values, emptied, with room for at least capacity values.
std::vector<Value>& valueList(size_t capacity);

// targetList - the list of targets, emptied, with room for at least capacity targets.
std::vector<Target>& targetList(size_t capacity);

}  // namespace recordio
