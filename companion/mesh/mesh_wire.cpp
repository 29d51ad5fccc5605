// companion/mesh/mesh_wire.cpp - an imported mesh and its messages as text between processes.
// One record per line: "E len" and the text of a message, "N tag x y z", "C corners n1 n2 n3 n4
// entity", "S curve a b", "P entity node", "G dim tag count entities... len" and the name, and
// "END ok" last.
#include "companion/mesh/mesh_wire.h"

#include <charconv>  // std::to_chars, std::from_chars
#include <sstream>   // std::istringstream

namespace femtool::mesh {
namespace {

std::string exact(double v) {
  char text[40];
  const auto [end, error] = std::to_chars(text, text + sizeof text, v);
  return error == std::errc() ? std::string(text, end) : "nan";
}

void putText(std::string& out, char kind, const std::string& text) {
  out += kind;
  out += " " + std::to_string(text.size()) + "\n" + text + "\n";
}

bool getText(std::istringstream& in, std::string& text) {
  std::size_t size = 0;
  if (!(in >> size) || in.get() != '\n' || size > (1u << 20)) return false;
  text.assign(size, '\0');
  return static_cast<bool>(in.read(text.data(), static_cast<std::streamsize>(size))) && in.get() == '\n';
}

bool getReal(std::istringstream& in, double& v) {
  std::string word;
  if (!(in >> word)) return false;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
  return error == std::errc() && end == word.data() + word.size();
}

bool getGroup(std::istringstream& in, MeshGroup& g) {
  std::size_t count = 0;
  if (!(in >> g.dim >> g.tag >> count) || count > (1u << 24)) return false;
  g.entities.resize(count);
  for (int& e : g.entities)
    if (!(in >> e)) return false;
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
  out += "D " + std::to_string(m.bodyDim) + "\n";
  for (const auto& [tag, n] : m.nodes)
    out += "N " + std::to_string(tag) + " " + exact(n.x) + " " + exact(n.y) + " " + exact(n.z) + "\n";
  for (const MeshCell& c : m.cells) {
    out += "C " + std::to_string(c.corners);
    for (std::size_t n : c.node) out += " " + std::to_string(n);
    out += " " + std::to_string(c.entity) + "\n";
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
  std::istringstream in(text);
  ImportedMesh& m = r.mesh;
  for (std::string kind; in >> kind;) {
    if (kind == "E") {
      std::string message;
      if (!getText(in, message)) return false;
      r.errors.push_back(message);
    } else if (kind == "D") {
      if (!(in >> m.bodyDim)) return false;
    } else if (kind == "N") {
      std::size_t tag = 0;
      MeshNode n{};
      if (!(in >> tag) || !getReal(in, n.x) || !getReal(in, n.y) || !getReal(in, n.z)) return false;
      m.nodes[tag] = n;
    } else if (kind == "C") {
      MeshCell c{};
      if (!(in >> c.corners >> c.node[0] >> c.node[1] >> c.node[2] >> c.node[3] >> c.entity) ||
          c.corners < 2 || c.corners > 4)
        return false;
      m.cells.push_back(c);
    } else if (kind == "S") {
      int curve = 0;
      std::array<std::size_t, 2> s{};
      if (!(in >> curve >> s[0] >> s[1])) return false;
      m.segments[curve].push_back(s);
    } else if (kind == "P") {
      int entity = 0;
      std::size_t node = 0;
      if (!(in >> entity >> node)) return false;
      m.points[entity].push_back(node);
    } else if (kind == "G") {
      MeshGroup g{};
      if (!getGroup(in, g)) return false;
      m.groups.push_back(g);
    } else if (kind == "END") {
      int ok = 0;
      if (!(in >> ok)) return false;
      r.ok = ok == 1;
      return nodesKnown(m);
    } else {
      return false;
    }
  }
  return false;  // no end mark: the child stopped half-way
}

}  // namespace femtool::mesh
