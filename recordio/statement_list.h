// recordio/statement_list.h - a list of values or targets for a statement that carries a whole
// table (output table 1 of a mesh, one read of every material). Its room is fixed by the program
// (its largest table), it lives in the program's work struct, and it never allocates: add beyond
// the room is refused (the program sizes each list for its largest statement).
#pragma once
#include <cstddef>  // size_t
#include <span>     // std::span

#include "recordio/value.h"

namespace recordio {

template <typename Item, size_t Room>
struct StatementList {
  Item items[Room];
  size_t count = 0;

  // clear - empties the list for the next statement.
  void clear() { count = 0; }

  // add - appends one item; false, with nothing stored, when the list is full.
  bool add(Item item) {
    if (count == Room) return false;
    items[count++] = item;
    return true;
  }

  // view - the items added since the last clear, as a statement takes them.
  std::span<const Item> view() const { return std::span<const Item>(items, count); }
};

template <size_t Room>
using ValueList = StatementList<Value, Room>;
template <size_t Room>
using TargetList = StatementList<Target, Room>;

}  // namespace recordio
