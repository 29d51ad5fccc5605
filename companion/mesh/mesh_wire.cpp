// companion/mesh/mesh_wire.cpp - an imported mesh and its messages as bytes between processes, in
// the machine's own layout (both ends are the same program): a mark, the messages, the body's
// dimension, the nodes (tags, then their coordinates), the cells, the line elements of each curve,
// the nodes of each point, the groups, whether the import succeeded, and an end mark. Every count
// is checked against the bytes that remain before anything is reserved for it.
#include "companion/mesh/mesh_wire.h"

#include <unistd.h>  // write

#include <cerrno>       // errno, EINTR
#include <cstdint>      // std::uint64_t, std::int32_t
#include <cstring>      // std::memcpy
#include <type_traits>  // std::is_trivially_copyable_v

namespace femtool::mesh {
namespace {

constexpr char kMark[4] = {'F', 'M', 'W', '1'};
constexpr char kEnd[4] = {'E', 'N', 'D', '.'};

// Writer - the bytes into `out`, or, given a file, the small items gathered in `out` and the
// large blocks written straight from the mesh: a 12 MB copy of the mesh in the reading child took
// 20 ms more, mostly in faulting in fresh pages.
struct Writer {
  std::string& out;
  int fd = -1;
  bool failed = false;

  template <class T>
  void put(const T& v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }
  void count(std::size_t n) { put(static_cast<std::uint64_t>(n)); }
  void text(const std::string& t) {
    count(t.size());
    out += t;
  }
  void block(const void* bytes, std::size_t size) {
    if (size == 0) return;
    if (fd < 0) {
      out.append(static_cast<const char*>(bytes), size);
      return;
    }
    flush();
    send(bytes, size);
  }
  void flush() {
    if (fd < 0) return;
    send(out.data(), out.size());
    out.clear();
  }
  void send(const void* bytes, std::size_t size) {
    for (std::size_t done = 0; done < size && !failed;) {
      const ssize_t n = ::write(fd, static_cast<const char*>(bytes) + done, size - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) failed = true;
      else done += static_cast<std::size_t>(n);
    }
  }
};

struct Reader {
  std::string_view in;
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
    t.assign(in.substr(at, n));
    at += n;
    return true;
  }
  // block - `size` bytes (counted against the remaining ones already) into `to`.
  void block(void* to, std::size_t size) {
    if (size > 0) std::memcpy(to, in.data() + at, size);
    at += size;
  }
  bool mark(const char (&m)[4]) {
    if (in.size() - at < 4 || std::memcmp(in.data() + at, m, 4) != 0) return false;
    at += 4;
    return true;
  }
};

// The nodes as two blocks: the tags, then their coordinates.
static_assert(sizeof(std::size_t) == sizeof(std::uint64_t) && sizeof(MeshNode) == 3 * sizeof(double));
static_assert(std::is_trivially_copyable_v<MeshCell>);

void putNodes(Writer& w, const ImportedMesh& m) {
  w.count(m.nodes.size());
  w.block(m.nodes.tags().data(), m.nodes.size() * sizeof(std::size_t));
  w.block(m.nodes.nodes().data(), m.nodes.size() * sizeof(MeshNode));
}

// getNodes - the nodes, their tags ascending and each once (or false).
bool getNodes(Reader& r, ImportedMesh& m) {
  std::size_t n = 0;
  if (!r.count(n, sizeof(std::uint64_t) + sizeof(MeshNode))) return false;
  std::vector<std::size_t> tags(n);
  std::vector<MeshNode> nodes(n);
  r.block(tags.data(), n * sizeof(std::size_t));
  r.block(nodes.data(), n * sizeof(MeshNode));
  for (std::size_t k = 1; k < n; ++k)
    if (tags[k] <= tags[k - 1]) return false;
  m.nodes.adopt(std::move(tags), std::move(nodes));
  return true;
}

// The cells as one block in their own layout: 160,000 cells field by field took 12 ms to put
// and as long to get.
void putCells(Writer& w, const ImportedMesh& m) {
  w.count(m.cells.size());
  w.block(m.cells.data(), m.cells.size() * sizeof(MeshCell));
}

bool getCells(Reader& r, ImportedMesh& m) {
  std::size_t n = 0;
  if (!r.count(n, sizeof(MeshCell))) return false;
  m.cells.resize(n);
  r.block(m.cells.data(), n * sizeof(MeshCell));
  for (const MeshCell& c : m.cells)
    if (c.corners < 2 || c.corners > 4) return false;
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

// Every node an element, a line element or a point names is a node of the mesh.
bool nodesKnown(const ImportedMesh& m) {
  auto known = [&m](std::size_t tag) { return m.nodes.place(tag) != NodeList::npos; };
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

void encode(Writer& w, const ImportResult& r) {
  const ImportedMesh& m = r.mesh;
  w.out.append(kMark, 4);
  w.count(r.errors.size());
  for (const std::string& e : r.errors) w.text(e);
  w.put(static_cast<std::int32_t>(m.bodyDim));
  putNodes(w, m);
  putCells(w, m);
  putLists(w, m.segments);
  putLists(w, m.points);
  putGroups(w, m);
  w.put(static_cast<std::int32_t>(r.ok ? 1 : 0));
  w.out.append(kEnd, 4);
}

}  // namespace

std::string encodeImport(const ImportResult& r) {
  std::string out;
  out.reserve(64 + r.mesh.nodes.size() * 32 + r.mesh.cells.size() * sizeof(MeshCell));
  Writer w{out};
  encode(w, r);
  return out;
}

bool writeImport(int fd, const ImportResult& r) {
  std::string small;
  Writer w{small, fd};
  encode(w, r);
  w.flush();
  return !w.failed;
}

bool decodeImport(std::string_view text, ImportResult& r) {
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
  if (!getNodes(in, m) || !getCells(in, m) || !getLists(in, m.segments) || !getLists(in, m.points) ||
      !getGroups(in, m) || !in.get(ok) || !in.mark(kEnd) || in.at != text.size())
    return false;  // cut short: the child stopped half-way
  r.ok = ok == 1;
  return nodesKnown(m);
}

}  // namespace femtool::mesh
