// companion/mesh/gmsh_import.cpp - reads a mesh file through Gmsh's own library.
// The library reads every MSH version and both encodings; this file only sorts what it returns
// into the body, the line elements of curves, the nodes of points and the physical groups.
// Gmsh is started inside readWithLibrary and never finished: it runs in the child process of
// import_child.cpp, which ends once it has sent the mesh (finishing the library's model took
// 7 ms of a 160,000-cell mesh before the mesh could go).
#include "companion/mesh/gmsh_import.h"

#include <gmsh.h>

#include <new>         // std::bad_alloc
#include <set>         // std::set
#include <string>      // std::string, std::to_string

namespace femtool::mesh {
namespace {

const char* dimWord(int dim) {
  static const char* const kWords[] = {"point", "curve", "surface", "volume"};
  return dim >= 0 && dim <= 3 ? kWords[dim] : "entity";
}

struct ElementKind {
  std::string name;  // Gmsh's name, "Quadrilateral 4" and the like
  int dim = 0;
  int order = 0;
  int nodes = 0;     // nodes of one element
  int corners = 0;   // its primary nodes
};

ElementKind describe(int type) {
  ElementKind kind;
  std::vector<double> local;
  gmsh::model::mesh::getElementProperties(type, kind.name, kind.dim, kind.order, kind.nodes,
                                          local, kind.corners);
  return kind;
}

// What a body element must be: 2-node lines in 1-D, 3-node triangles and 4-node quadrilaterals
// in 2-D, all of the first order.
bool isBodyKind(const ElementKind& kind, int bodyDim) {
  if (kind.order != 1 || kind.dim != bodyDim) return false;
  return bodyDim == 1 ? kind.nodes == 2 : kind.nodes == 3 || kind.nodes == 4;
}

// Element kinds of the body dimension: one order only, and that order 1.
bool checkOrders(const std::string& path, int bodyDim, std::vector<std::string>& errors) {
  std::vector<int> types;
  gmsh::model::mesh::getElementTypes(types, bodyDim);
  std::set<int> orders;
  std::string names;
  for (int type : types) {
    const ElementKind kind = describe(type);
    orders.insert(kind.order);
    names += (names.empty() ? "" : ", ") + kind.name + " (order " + std::to_string(kind.order) + ")";
  }
  if (orders.size() > 1) {
    errors.push_back(path + ": mixed element orders in the " + dimWord(bodyDim) + "s: " + names +
                     "; mesh again with one order (Mesh.ElementOrder = 1)");
    return false;
  }
  if (!orders.empty() && *orders.begin() != 1) {
    errors.push_back(path + ": elements of order " + std::to_string(*orders.begin()) + " (" + names +
                     "); the programs take first-order elements only (Mesh.ElementOrder = 1)");
    return false;
  }
  return true;
}

void readGroups(ImportedMesh& mesh) {
  gmsh::vectorpair dimTags;
  gmsh::model::getPhysicalGroups(dimTags);
  for (const auto& [dim, tag] : dimTags) {
    MeshGroup group{dim, tag, "", {}};
    gmsh::model::getPhysicalName(dim, tag, group.name);
    if (group.name.empty()) group.name = std::to_string(tag);
    gmsh::model::getEntitiesForPhysicalGroup(dim, tag, group.entities);
    mesh.groups.push_back(group);
  }
}

void readNodes(ImportedMesh& mesh) {
  std::vector<std::size_t> tags;
  std::vector<double> coord, parametric;
  gmsh::model::mesh::getNodes(tags, coord, parametric, -1, -1, false, false);
  mesh.nodes.assign(tags, coord);
}

// The elements of one entity: body cells, line elements of a curve, the node of a point.
bool readEntity(const std::string& path, int dim, int tag, ImportedMesh& mesh,
                std::vector<std::string>& errors) {
  std::vector<int> types;
  std::vector<std::vector<std::size_t>> elementTags, nodeTags;
  gmsh::model::mesh::getElements(types, elementTags, nodeTags, dim, tag);
  for (std::size_t t = 0; t < types.size(); ++t) {
    const ElementKind kind = describe(types[t]);
    const std::vector<std::size_t>& nodes = nodeTags[t];
    const std::size_t count = elementTags[t].size();
    if (dim == mesh.bodyDim) {
      if (!isBodyKind(kind, mesh.bodyDim)) {
        errors.push_back(path + ": " + dimWord(dim) + " " + std::to_string(tag) + " holds " +
                         std::to_string(count) + " elements of kind " + kind.name + "; " +
                         (mesh.bodyDim == 1 ? "umbrik takes 2-node lines"
                                            : "korvel and tessan take 3-node triangles and "
                                              "4-node quadrilaterals"));
        return false;
      }
      mesh.cells.reserve(mesh.cells.size() + count);
      for (std::size_t e = 0; e < count; ++e) {
        MeshCell cell{kind.nodes, {0, 0, 0, 0}, tag};
        for (int c = 0; c < kind.nodes; ++c) cell.node[c] = nodes[e * kind.nodes + c];
        mesh.cells.push_back(cell);
      }
    } else if (dim == 1) {
      for (std::size_t e = 0; e < count; ++e)
        mesh.segments[tag].push_back({nodes[e * kind.nodes], nodes[e * kind.nodes + 1]});
    } else if (dim == 0) {
      for (std::size_t e = 0; e < count; ++e) mesh.points[tag].push_back(nodes[e * kind.nodes]);
    }
  }
  return true;
}

bool readMesh(const std::string& path, ImportedMesh& mesh, std::vector<std::string>& errors) {
  if (gmsh::model::getDimension() > mesh.bodyDim) {
    std::vector<int> types;
    gmsh::model::mesh::getElementTypes(types, mesh.bodyDim + 1);
    if (!types.empty()) {
      errors.push_back(path + ": the mesh holds " + dimWord(mesh.bodyDim + 1) + " elements; " +
                       (mesh.bodyDim == 1 ? "umbrik takes a chain of line elements"
                                          : "korvel and tessan take plane meshes"));
      return false;
    }
  }
  if (!checkOrders(path, mesh.bodyDim, errors)) return false;
  readNodes(mesh);
  readGroups(mesh);
  bool ok = true;
  for (int dim = 0; dim <= mesh.bodyDim; ++dim) {
    gmsh::vectorpair entities;
    gmsh::model::getEntities(entities, dim);
    for (const auto& [d, tag] : entities) ok = readEntity(path, d, tag, mesh, errors) && ok;
  }
  if (ok && mesh.cells.empty()) {
    errors.push_back(path + ": no " + dimWord(mesh.bodyDim) +
                     " elements; mesh the geometry first (gmsh -" + std::to_string(mesh.bodyDim) +
                     " FILE.geo -o FILE.msh)");
    return false;
  }
  return ok;
}

// The library's own reasons of the last read, joined; empty when it gave none but its closing
// "Error loading 'FILE'".
std::string libraryErrors() {
  std::vector<std::string> log;
  gmsh::logger::get(log);
  std::string text;
  for (const std::string& line : log) {
    if (line.rfind("Error", 0) != 0) continue;
    std::string reason = line.substr(line.find(':') + 1);
    reason.erase(0, reason.find_first_not_of(' '));
    if (reason.rfind("Error loading", 0) == 0) continue;  // says which file, not why
    text += (text.empty() ? "" : "; ") + reason;
  }
  return text;
}

}  // namespace

std::string memoryText(std::size_t bytes) {
  constexpr std::size_t kMB = std::size_t(1) << 20, kGB = std::size_t(1) << 30;
  if (bytes >= kGB && bytes % kGB == 0) return std::to_string(bytes / kGB) + " GB";
  return std::to_string((bytes + kMB - 1) / kMB) + " MB";
}

bool readWithLibrary(const std::string& path, int bodyDim, std::size_t memoryLimit, ImportedMesh& mesh,
                     std::vector<std::string>& errors) {
  mesh = ImportedMesh{};
  mesh.bodyDim = bodyDim;
  gmsh::initialize(0, nullptr, false);
  gmsh::option::setNumber("General.Terminal", 0);
  gmsh::logger::start();
  bool ok = false;
  try {
    gmsh::open(path);
    ok = readMesh(path, mesh, errors);
  } catch (const std::bad_alloc&) {
    errors.push_back(path + ": not a readable mesh: the mesher's library needed more than " +
                     memoryText(memoryLimit) + " of memory for it");
  } catch (...) {  // the library reports a file it cannot read by throwing its message
    const std::string message = libraryErrors();
    errors.push_back(path + ": not a readable mesh: " +
                     (message.empty() ? "the mesher's library could not load it and gives no reason" : message));
  }
  gmsh::logger::stop();
  return ok;
}

}  // namespace femtool::mesh
