// recordio/statement_lists.cpp - the two reserved lists of statement_lists.h.
#include "recordio/statement_lists.h"

namespace recordio {

namespace {

template <typename Item>
std::vector<Item>& emptiedList(size_t capacity) {
  static std::vector<Item> items;
  items.reserve(capacity);
  items.clear();
  return items;
}

}  // namespace

std::vector<Value>& valueList(size_t capacity) { return emptiedList<Value>(capacity); }

std::vector<Target>& targetList(size_t capacity) { return emptiedList<Target>(capacity); }

}  // namespace recordio
