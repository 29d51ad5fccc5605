// companion/mesh/node_list.cpp - the nodes of a mesh by tag, in two flat arrays of ascending tags.
#include "companion/mesh/node_list.h"

#include <algorithm>  // std::stable_sort
#include <numeric>    // std::iota

namespace femtool::mesh {
namespace {

// orderOf - the indices of `tags` sorted by tag, of a tag given twice only the one `keepLast`
// chooses.
std::vector<std::size_t> orderOf(const std::vector<std::size_t>& tags, bool keepLast) {
  std::vector<std::size_t> order(tags.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  // A stable sort leaves equal tags in input order, which lets the loop below tell the first of a
  // repeated tag from the last: tags {5, 2, 5} sort to the indices 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [&tags](std::size_t a, std::size_t b) { return tags[a] < tags[b]; });
  std::vector<std::size_t> kept;
  kept.reserve(order.size());
  for (std::size_t i : order) {
    if (!kept.empty() && tags[kept.back()] == tags[i]) {
      // For {5, 2, 5} this turns the kept indices 1, 0 into 1, 2; without keepLast they stay 1, 0.
      if (keepLast) kept.back() = i;
      continue;
    }
    kept.push_back(i);
  }
  return kept;
}

// Strictly ascending: a repeated tag gives false, an empty or one-element list true.
bool ascending(const std::vector<std::size_t>& tags) {
  for (std::size_t k = 1; k < tags.size(); ++k)
    if (tags[k] <= tags[k - 1]) return false;
  return true;
}

}  // namespace

NodeList::NodeList(std::initializer_list<std::pair<std::size_t, MeshNode>> items) {
  std::vector<std::size_t> tags;
  for (const auto& item : items) tags.push_back(item.first);
  std::vector<std::size_t> sorted;
  std::vector<MeshNode> nodes;
  for (std::size_t i : orderOf(tags, false)) {
    sorted.push_back(tags[i]);
    nodes.push_back(items.begin()[i].second);
  }
  adopt(std::move(sorted), std::move(nodes));
}

void NodeList::assign(const std::vector<std::size_t>& tags, const std::vector<double>& coord) {
  std::vector<MeshNode> nodes(tags.size());
  if (ascending(tags)) {  // as the library gives them
    for (std::size_t k = 0; k < tags.size(); ++k) nodes[k] = {coord[3 * k], coord[3 * k + 1], coord[3 * k + 2]};
    adopt(tags, std::move(nodes));
    return;
  }
  const std::vector<std::size_t> order = orderOf(tags, true);
  std::vector<std::size_t> sorted(order.size());
  // Shrinks the array where orderOf dropped repeated tags, so that both arrays keep one length.
  nodes.resize(order.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t i = order[k];
    sorted[k] = tags[i];
    nodes[k] = {coord[3 * i], coord[3 * i + 1], coord[3 * i + 2]};
  }
  adopt(std::move(sorted), std::move(nodes));
}

void NodeList::adopt(std::vector<std::size_t> tags, std::vector<MeshNode> nodes) {
  tags_ = std::move(tags);
  nodes_ = std::move(nodes);
  // Tags 3, 4, 5 are dense, as 5 - 3 + 1 = 3, and place() then subtracts the first tag instead of
  // searching. The test holds only for ascending tags without repeats: 1, 1, 3 would pass it too,
  // and place(2) would return the index of a node tagged 1.
  dense_ = !tags_.empty() && tags_.back() - tags_.front() + 1 == tags_.size();
}

}  // namespace femtool::mesh
