// companion/mesh/mesh_wire.cpp - an imported mesh and its messages as bytes between processes, in
// the machine's own layout (both ends are the same program): a mark, the messages, the body's
// dimension, the nodes (tags, then their coordinates), the cells, the line elements of each curve,
// the nodes of each point, the groups, whether the import succeeded, and an end mark. Every count
// is checked against the bytes that remain before anything is reserved for it.
#include "companion/mesh/mesh_wire.h"

#include <algorithm>  // std::binary_search
#include <cstdint>  // std::uint64_t, std::int32_t
#include <cstring>  // std::memcpy

namespace femtool::mesh {
namespace {

constexpr char kMark[4] = {'F', 'M', 'W', '1'};
constexpr char kEnd[4] = {'E', 'N', 'D', '.'};

struct Writer {
  std::string& out;
  template <class T>
  void put(const T& v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }
  void count(std::size_t n) { put(static_cast<std::uint64_t>(n)); }
  void text(const std::string& t) {
    count(t.size());
    out += t;
  }
};

struct Reader {
  const std::string& in;
  std::size_t at = 0;
  template <class T>
  bool get(T& v) {
    if (in.size() - at < sizeof v) return false;
    std::memcpy(&v, in.data() + at, sizeof v);
    at += sizeof v;
    return true;
  }
  // count - a count of items of `size` bytes each that the remaining bytes can hold.
  bool count(std::size_t& n, std::size_t size) {
    std::uint64_t v = 0;
    if (!get(v) || v > (in.size() - at) / size) return false;
    n = static_cast<std::size_t>(v);
    return true;
  }
  bool text(std::string& t) {
    std::size_t n = 0;
    if (!count(n, 1)) return false;
    t.assign(in, at, n);
    at += n;
    return true;
  }
  bool mark(const char (&m)[4]) {
    if (in.size() - at < 4 || std::memcmp(in.data() + at, m, 4) != 0) return false;
    at += 4;
    return true;
  }
};

void putNodes(Writer& w, const ImportedMesh& m) {
  w.count(m.nodes.size());
  for (const auto& [tag, n] : m.nodes) w.put(static_cast<std::uint64_t>(tag));
  for (const auto& [tag, n] : m.nodes) w.put(n);
}

// getNodes - the nodes, their tags also into `tags` (ascending, each once, or false).
bool getNodes(Reader& r, ImportedMesh& m, std::vector<std::size_t>& tags) {
  std::size_t n = 0;
  if (!r.count(n, sizeof(std::uint64_t) + sizeof(MeshNode))) return false;
  const std::size_t first = r.at;
  r.at += n * sizeof(std::uint64_t);
  tags.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    std::uint64_t tag = 0;
    MeshNode node{};
    std::memcpy(&tag, r.in.data() + first + k * sizeof tag, sizeof tag);
    std::memcpy(&node, r.in.data() + r.at + k * sizeof node, sizeof node);
    tags[k] = static_cast<std::size_t>(tag);
    if (k > 0 && tags[k] <= tags[k - 1]) return false;
    m.nodes.emplace_hint(m.nodes.end(), tags[k], node);
  }
  r.at += n * sizeof(MeshNode);
  return true;
}

void putCells(Writer& w, const ImportedMesh& m) {
  w.count(m.cells.size());
  for (const MeshCell& c : m.cells) {
    w.put(static_cast<std::int32_t>(c.corners));
    w.put(static_cast<std::int32_t>(c.entity));
    for (std::size_t n : c.node) w.put(static_cast<std::uint64_t>(n));
  }
}

bool getCells(Reader& r, ImportedMesh& m) {
  std::size_t n = 0;
  if (!r.count(n, 2 * sizeof(std::int32_t) + 4 * sizeof(std::uint64_t))) return false;
  m.cells.resize(n);
  for (MeshCell& c : m.cells) {
    std::int32_t corners = 0, entity = 0;
    r.get(corners);
    r.get(entity);
    if (corners < 2 || corners > 4) return false;
    c.corners = corners;
    c.entity = entity;
    for (std::size_t& node : c.node) {
      std::uint64_t v = 0;
      r.get(v);
      node = static_cast<std::size_t>(v);
    }
  }
  return true;
}

// Each entity with its list of node tags: the line elements of a curve (two tags each) or the
// nodes of a point.
template <class List>
void putLists(Writer& w, const std::map<int, List>& lists) {
  w.count(lists.size());
  for (const auto& [entity, list] : lists) {
    w.put(static_cast<std::int32_t>(entity));
    w.count(list.size());
    for (const auto& item : list) w.put(item);
  }
}

template <class List>
bool getLists(Reader& r, std::map<int, List>& lists) {
  std::size_t n = 0;
  if (!r.count(n, sizeof(std::int32_t) + sizeof(std::uint64_t))) return false;
  for (std::size_t k = 0; k < n; ++k) {
    std::int32_t entity = 0;
    std::size_t items = 0;
    if (!r.get(entity) || !r.count(items, sizeof(typename List::value_type))) return false;
    List& list = lists[entity];
    list.resize(items);
    for (auto& item : list) r.get(item);
  }
  return true;
}

void putGroups(Writer& w, const ImportedMesh& m) {
  w.count(m.groups.size());
  for (const MeshGroup& g : m.groups) {
    w.put(static_cast<std::int32_t>(g.dim));
    w.put(static_cast<std::int32_t>(g.tag));
    w.count(g.entities.size());
    for (int e : g.entities) w.put(static_cast<std::int32_t>(e));
    w.text(g.name);
  }
}

bool getGroups(Reader& r, ImportedMesh& m) {
  std::size_t n = 0;
  if (!r.count(n, 2 * sizeof(std::int32_t) + 2 * sizeof(std::uint64_t))) return false;
  m.groups.resize(n);
  for (MeshGroup& g : m.groups) {
    std::int32_t dim = 0, tag = 0;
    std::size_t entities = 0;
    if (!r.get(dim) || !r.get(tag) || !r.count(entities, sizeof(std::int32_t))) return false;
    g.dim = dim;
    g.tag = tag;
    g.entities.resize(entities);
    for (int& e : g.entities) {
      std::int32_t v = 0;
      r.get(v);
      e = v;
    }
    if (!r.text(g.name)) return false;
  }
  return true;
}

// Every node an element, a line element or a point names is a node of the mesh (one of the
// ascending tags: found by its place when they run without a gap, by a search otherwise).
bool nodesKnown(const ImportedMesh& m, const std::vector<std::size_t>& tags) {
  const bool dense = !tags.empty() && tags.back() - tags.front() + 1 == tags.size();
  auto known = [&tags, dense](std::size_t tag) {
    if (dense) return tag >= tags.front() && tag <= tags.back();
    return std::binary_search(tags.begin(), tags.end(), tag);
  };
  for (const MeshCell& c : m.cells)
    for (int k = 0; k < c.corners; ++k)
      if (!known(c.node[k])) return false;
  for (const auto& [curve, segments] : m.segments)
    for (const auto& s : segments)
      if (!known(s[0]) || !known(s[1])) return false;
  for (const auto& [entity, nodes] : m.points)
    for (std::size_t n : nodes)
      if (!known(n)) return false;
  return true;
}

}  // namespace

std::string encodeImport(const ImportResult& r) {
  std::string out;
  const ImportedMesh& m = r.mesh;
  out.reserve(64 + m.nodes.size() * 32 + m.cells.size() * 40);
  Writer w{out};
  out.append(kMark, 4);
  w.count(r.errors.size());
  for (const std::string& e : r.errors) w.text(e);
  w.put(static_cast<std::int32_t>(m.bodyDim));
  putNodes(w, m);
  putCells(w, m);
  putLists(w, m.segments);
  putLists(w, m.points);
  putGroups(w, m);
  w.put(static_cast<std::int32_t>(r.ok ? 1 : 0));
  out.append(kEnd, 4);
  return out;
}

bool decodeImport(const std::string& text, ImportResult& r) {
  r = ImportResult{};
  Reader in{text};
  std::size_t errors = 0;
  if (!in.mark(kMark) || !in.count(errors, sizeof(std::uint64_t))) return false;
  r.errors.resize(errors);
  for (std::string& e : r.errors)
    if (!in.text(e)) return false;
  ImportedMesh& m = r.mesh;
  std::int32_t dim = 0, ok = 0;
  if (!in.get(dim)) return false;
  m.bodyDim = dim;
  std::vector<std::size_t> tags;
  if (!getNodes(in, m, tags) || !getCells(in, m) || !getLists(in, m.segments) || !getLists(in, m.points) ||
      !getGroups(in, m) || !in.get(ok) || !in.mark(kEnd) || in.at != text.size())
    return false;  // cut short: the child stopped half-way
  r.ok = ok == 1;
  return nodesKnown(m, tags);
}

}  // namespace femtool::mesh
