// recordio/write_list.h - one list-directed write statement: integers and texts on one record.
#pragma once
#include <initializer_list>  // std::initializer_list
#include <span>              // std::span

#include "recordio/value.h"

namespace recordio {

void writeList(int unit, std::span<const Value> values);
void writeList(int unit, std::initializer_list<Value> values);

}  // namespace recordio
