// companion/mesh/node_list.h - the nodes of a mesh by tag, in two flat arrays of ascending tags.
// A large mesh's 160,801 nodes took 8 ms to put into a tree in the reading child, as long again in
// femtool and 5 ms to free; flat, they travel and come back as two blocks of bytes, and a node is
// found by its place when the tags run without a gap (as Gmsh numbers them), by a search otherwise.
#pragma once
#include <algorithm>         // std::lower_bound
#include <cstddef>           // std::size_t
#include <initializer_list>  // std::initializer_list
#include <stdexcept>         // std::out_of_range
#include <utility>           // std::pair
#include <vector>            // std::vector

namespace femtool::mesh {

struct MeshNode {
  double x, y, z;  // coordinates as the mesh file gives them
};

class NodeList {
 public:
  static constexpr std::size_t npos = ~std::size_t(0);

  // Each item a tag and its node, the first of a tag given twice kept (as a map keeps it).
  NodeList() = default;
  NodeList(std::initializer_list<std::pair<std::size_t, MeshNode>> items);

  // assign - the nodes of `tags` (any order), node k at coord[3k .. 3k + 2]; the last of a tag
  // given twice kept (as the mesher's library overwrites it).
  void assign(const std::vector<std::size_t>& tags, const std::vector<double>& coord);
  // adopt - tags already ascending, each once, with their nodes.
  void adopt(std::vector<std::size_t> tags, std::vector<MeshNode> nodes);

  std::size_t size() const { return tags_.size(); }
  bool empty() const { return tags_.empty(); }
  const std::vector<std::size_t>& tags() const { return tags_; }
  const std::vector<MeshNode>& nodes() const { return nodes_; }

  // place - the index of `tag` in the ascending tags, npos when no node has it.
  std::size_t place(std::size_t tag) const {
    if (dense_) return tag >= tags_.front() && tag <= tags_.back() ? tag - tags_.front() : npos;
    const auto at = std::lower_bound(tags_.begin(), tags_.end(), tag);
    return at != tags_.end() && *at == tag ? static_cast<std::size_t>(at - tags_.begin()) : npos;
  }
  const MeshNode& at(std::size_t tag) const {
    const std::size_t k = place(tag);
    if (k == npos) throw std::out_of_range("no mesh node of that tag");
    return nodes_[k];
  }

  // Iteration as over a map: pairs of tag and node, ascending.
  struct Iterator {
    const NodeList* list;
    std::size_t k;
    std::pair<std::size_t, const MeshNode&> operator*() const { return {list->tags_[k], list->nodes_[k]}; }
    Iterator& operator++() { return ++k, *this; }
    bool operator!=(const Iterator& o) const { return k != o.k; }
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, tags_.size()}; }

 private:
  std::vector<std::size_t> tags_;
  std::vector<MeshNode> nodes_;
  bool dense_ = false;
};

}  // namespace femtool::mesh
