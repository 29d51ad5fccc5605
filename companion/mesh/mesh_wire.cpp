// companion/mesh/mesh_wire.cpp - an imported mesh and its messages as text between processes.
// One record per line: "E len" and the text of a message, "N tag x y z", "C corners n1 n2 n3 n4
// entity", "S curve a b", "P entity node", "G dim tag count entities... len" and the name, and
// "END ok" last.
#include "companion/mesh/mesh_wire.h"

#include <charconv>  // std::to_chars, std::from_chars
#include <string_view>  // std::string_view

namespace femtool::mesh {
namespace {

// append - a blank and the number's shortest exact text ("nan" for a real that has none).
template <class Number>
void append(std::string& out, Number v) {
  char text[40];
  const auto [end, error] = std::to_chars(text, text + sizeof text, v);
  out += ' ';
  if (error == std::errc()) out.append(text, end);
  else out += "nan";
}

void putText(std::string& out, char kind, const std::string& text) {
  out += kind;
  out += " " + std::to_string(text.size()) + "\n" + text + "\n";
}

// Wire - a cursor over the text: words are separated by blanks and line ends; each read is
// false at the end of the text or on a malformed word.
struct Wire {
  const char* at;
  const char* end;

  void skipSpace() {
    while (at < end && (*at == ' ' || *at == '\n')) ++at;
  }
  std::string_view word() {
    skipSpace();
    const char* from = at;
    while (at < end && *at != ' ' && *at != '\n') ++at;
    return {from, static_cast<std::size_t>(at - from)};
  }
  template <class Number>
  bool number(Number& v) {
    const std::string_view w = word();
    const auto [stop, error] = std::from_chars(w.data(), w.data() + w.size(), v);
    return !w.empty() && error == std::errc() && stop == w.data() + w.size();
  }
  bool lineEnd() { return at < end && *at++ == '\n'; }
};

bool getText(Wire& in, std::string& text) {
  std::size_t size = 0;
  if (!in.number(size) || !in.lineEnd() || size > (1u << 20) || size > static_cast<std::size_t>(in.end - in.at))
    return false;
  text.assign(in.at, size);
  in.at += size;
  return in.lineEnd();
}

bool getGroup(Wire& in, MeshGroup& g) {
  std::size_t count = 0;
  if (!in.number(g.dim) || !in.number(g.tag) || !in.number(count) || count > (1u << 24)) return false;
  g.entities.resize(count);
  for (int& e : g.entities)
    if (!in.number(e)) return false;
  return getText(in, g.name);
}

// Every node an element, a line element or a point names is a node of the mesh.
bool nodesKnown(const ImportedMesh& m) {
  auto known = [&m](std::size_t tag) { return m.nodes.count(tag) != 0; };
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
  for (const std::string& e : r.errors) putText(out, 'E', e);
  const ImportedMesh& m = r.mesh;
  out.reserve(out.size() + 80 * m.nodes.size() + 48 * m.cells.size());
  out += "D " + std::to_string(m.bodyDim) + "\n";
  for (const auto& [tag, n] : m.nodes) {  // the bulk of the text: written in place
    out += 'N';
    append(out, tag);
    append(out, n.x);
    append(out, n.y);
    append(out, n.z);
    out += '\n';
  }
  for (const MeshCell& c : m.cells) {
    out += 'C';
    append(out, c.corners);
    for (std::size_t n : c.node) append(out, n);
    append(out, c.entity);
    out += '\n';
  }
  for (const auto& [curve, segments] : m.segments)
    for (const auto& s : segments)
      out += "S " + std::to_string(curve) + " " + std::to_string(s[0]) + " " + std::to_string(s[1]) + "\n";
  for (const auto& [entity, nodes] : m.points)
    for (std::size_t n : nodes) out += "P " + std::to_string(entity) + " " + std::to_string(n) + "\n";
  for (const MeshGroup& g : m.groups) {
    out += "G " + std::to_string(g.dim) + " " + std::to_string(g.tag) + " " + std::to_string(g.entities.size());
    for (int e : g.entities) out += " " + std::to_string(e);
    putText(out, ' ', g.name);
  }
  return out + "END " + (r.ok ? "1" : "0") + "\n";
}

bool decodeImport(const std::string& text, ImportResult& r) {
  r = ImportResult{};
  Wire in{text.data(), text.data() + text.size()};
  ImportedMesh& m = r.mesh;
  for (std::string_view kind = in.word(); !kind.empty(); kind = in.word()) {
    if (kind == "E") {
      std::string message;
      if (!getText(in, message)) return false;
      r.errors.push_back(message);
    } else if (kind == "D") {
      if (!in.number(m.bodyDim)) return false;
    } else if (kind == "N") {
      std::size_t tag = 0;
      MeshNode n{};
      if (!in.number(tag) || !in.number(n.x) || !in.number(n.y) || !in.number(n.z)) return false;
      m.nodes.insert_or_assign(m.nodes.lower_bound(tag), tag, n);  // the tags come ascending
    } else if (kind == "C") {
      MeshCell c{};
      if (!in.number(c.corners) || !in.number(c.node[0]) || !in.number(c.node[1]) || !in.number(c.node[2]) ||
          !in.number(c.node[3]) || !in.number(c.entity) || c.corners < 2 || c.corners > 4)
        return false;
      m.cells.push_back(c);
    } else if (kind == "S") {
      int curve = 0;
      std::array<std::size_t, 2> s{};
      if (!in.number(curve) || !in.number(s[0]) || !in.number(s[1])) return false;
      m.segments[curve].push_back(s);
    } else if (kind == "P") {
      int entity = 0;
      std::size_t node = 0;
      if (!in.number(entity) || !in.number(node)) return false;
      m.points[entity].push_back(node);
    } else if (kind == "G") {
      MeshGroup g{};
      if (!getGroup(in, g)) return false;
      m.groups.push_back(g);
    } else if (kind == "END") {
      int ok = 0;
      if (!in.number(ok)) return false;
      r.ok = ok == 1;
      return nodesKnown(m);
    } else {
      return false;
    }
  }
  return false;  // no end mark: the child stopped half-way
}

}  // namespace femtool::mesh
