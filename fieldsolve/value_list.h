// fieldsolve/value_list.h - the lists of values and targets of the statements that carry a
// whole table (materials, nodal values, prescribed values, lines of flow). Each list is
// reserved once, large enough for the largest table, so no statement allocates.
#pragma once
#include <vector>  // std::vector

#include "recordio/value.h"

namespace fieldsolve {

// valueList - the shared list of values, emptied for the caller's statement.
std::vector<recordio::Value>& valueList();

// targetList - the shared list of targets, emptied for the caller's statement.
std::vector<recordio::Target>& targetList();

}  // namespace fieldsolve
