// fieldsolve/value_list.cpp - the two reserved lists of value_list.h.
#include "fieldsolve/value_list.h"

#include "fieldsolve/tables.h"

namespace fieldsolve {

namespace {

constexpr size_t kCapacity = 2 * MAXNP + 16;  // the largest statement: output table 1

// The one list of its kind, reserved at its first use and emptied at every use.
template <typename Item>
std::vector<Item>& emptiedList() {
  static std::vector<Item> items = [] {
    std::vector<Item> v;
    v.reserve(kCapacity);
    return v;
  }();
  items.clear();
  return items;
}

}  // namespace

std::vector<recordio::Value>& valueList() { return emptiedList<recordio::Value>(); }

std::vector<recordio::Target>& targetList() { return emptiedList<recordio::Target>(); }

}  // namespace fieldsolve
