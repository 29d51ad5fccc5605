// fieldsolve/value_list.cpp - the two reserved lists of value_list.h.
#include "fieldsolve/value_list.h"

#include "fieldsolve/tables.h"

namespace fieldsolve {

namespace {
constexpr size_t kCapacity = 2 * MAXNP + 16;  // the largest statement: output table 1
}

std::vector<recordio::Value>& valueList() {
  static std::vector<recordio::Value> items = [] {
    std::vector<recordio::Value> v;
    v.reserve(kCapacity);
    return v;
  }();
  items.clear();
  return items;
}

std::vector<recordio::Target>& targetList() {
  static std::vector<recordio::Target> items = [] {
    std::vector<recordio::Target> v;
    v.reserve(kCapacity);
    return v;
  }();
  items.clear();
  return items;
}

}  // namespace fieldsolve
