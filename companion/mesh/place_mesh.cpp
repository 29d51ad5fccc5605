// companion/mesh/place_mesh.cpp - ties the mesh to the setup: materials, boundaries, orientation.
// Gmsh keeps only the elements of physical groups once a model has any, so an element outside
// every material group means the .geo left a surface (or curve) unnamed.
#include "companion/mesh/place_mesh.h"

#include <algorithm>  // std::sort, std::unique, std::binary_search, std::find
#include <cmath>      // std::fabs
#include <map>        // std::map
#include <string>     // std::string, std::to_string

namespace femtool::mesh {
namespace {

const char* groupWord(int dim) { return dim == 0 ? "point" : dim == 1 ? "curve" : "surface"; }

// Both ends of the dimension range are included. Two matching groups a and b give "a", "b", each
// in its quotes; no match gives the word none, so that a message never ends in an empty list.
std::string namesOf(const ImportedMesh& mesh, int lowDim, int highDim) {
  std::string names;
  for (const MeshGroup& g : mesh.groups)
    if (g.dim >= lowDim && g.dim <= highDim)
      names += (names.empty() ? "" : ", ") + std::string("\"") + g.name + "\"";
  return names.empty() ? "none" : names;
}

// Material number of every body entity, from the body-dimension groups the setup names.
bool assignMaterials(const std::string& meshFile, const ImportedMesh& mesh, const Setup& setup,
                     std::map<int, int>& materialOf, std::vector<std::string>& errors) {
  const int dim = mesh.bodyDim;
  bool ok = true;
  for (std::size_t m = 0; m < setup.materials.size(); ++m) {
    const SetupMaterial& material = setup.materials[m];
    bool found = false;
    for (const MeshGroup& g : mesh.groups) {
      if (g.dim != dim || g.name != material.name) continue;
      found = true;
      for (int entity : g.entities) {
        // emplace leaves an existing entry as it is, so an entity claimed by two materials keeps
        // the one listed first in the setup, and the second claim is reported. Meeting the entity
        // again under the same material is no error. The stored number is the index in
        // setup.materials plus 1, hence the - 1 in the message.
        auto [it, fresh] = materialOf.emplace(entity, static_cast<int>(m) + 1);
        if (!fresh && it->second != static_cast<int>(m) + 1) {
          errors.push_back(meshFile + ": " + groupWord(dim) + " " + std::to_string(entity) +
                           " lies in two material groups, \"" +
                           setup.materials[it->second - 1].name + "\" and \"" + material.name + "\"");
          ok = false;
        }
      }
    }
    if (!found) {
      errors.push_back(setup.file + ":" + std::to_string(material.line) + ": [material." +
                       material.name + "] names no physical " + groupWord(dim) + " of " +
                       meshFile + " (it has " + namesOf(mesh, dim, dim) + ")");
      ok = false;
    }
  }
  // The reverse of the check above: there each material had to find a group, here each group of
  // the body's dimension has to find a material. Groups of other dimensions are passed over.
  for (const MeshGroup& g : mesh.groups) {
    if (g.dim != dim) continue;
    bool named = false;
    for (const SetupMaterial& material : setup.materials) named = named || material.name == g.name;
    if (!named) {
      errors.push_back(meshFile + ": physical " + std::string(groupWord(dim)) + " \"" + g.name +
                       "\" has no [material." + g.name + "] in " + setup.file);
      ok = false;
    }
  }
  return ok;
}

// Every tag a cell or a group names is a node of the mesh: the import checked it.
double signedArea(const NodeList& nodes, const MeshCell& cell) {
  // Shoelace sum over the edges, the last one closing back to the first corner; z plays no part.
  // The square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2 and so has area 1; taken
  // clockwise it gives -1. The array limits a cell to four corners.
  const MeshNode* corner[4];
  for (int c = 0; c < cell.corners; ++c) corner[c] = &nodes.at(cell.node[c]);
  double twice = 0.0;
  for (int c = 0; c < cell.corners; ++c) {
    const MeshNode& a = *corner[c];
    const MeshNode& b = *corner[(c + 1) % cell.corners];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2.0;
}

// The cell counter-clockwise, with its material; false (and a message) when it has no area.
bool placeCell(const std::string& meshFile, const NodeList& nodes, const MeshCell& cell,
               int material, std::size_t index, PlacedCell& placed, std::vector<std::string>& errors) {
  placed = PlacedCell{cell.corners, cell.node, material};
  // A line element has no orientation to correct and no area to test.
  if (cell.corners == 2) return true;
  const double area = signedArea(nodes, cell);
  if (area == 0.0) {
    errors.push_back(meshFile + ": element " + std::to_string(index + 1) + " of surface " +
                     std::to_string(cell.entity) + " has no area");
    return false;
  }
  if (area < 0.0) {  // reverse the corner order, keeping the first corner
    // Reads from cell.node while writing placed.node, so no corner is overwritten before it is
    // used: 1, 2, 3, 4 becomes 1, 4, 3, 2, and a triangle 1, 2, 3 becomes 1, 3, 2.
    for (int c = 1; c < cell.corners; ++c) placed.node[c] = cell.node[cell.corners - c];
  }
  // Must follow the reversal, so that the repeated corner is the final third one. numberMesh looks
  // up all four tags of a triangle.
  if (cell.corners == 3) placed.node[3] = placed.node[2];
  return true;
}

bool placeCells(const std::string& meshFile, const ImportedMesh& mesh, const std::map<int, int>& materialOf,
                PlacedMesh& placed, std::vector<std::string>& errors) {
  bool ok = true;
  std::map<int, int> unnamed;  // body entity outside every material group: its element count
  // One flag per node, at the node's index in the ascending tag list, the index place() returns.
  std::vector<char> used(mesh.nodes.size(), 0);
  placed.cells.reserve(mesh.cells.size());
  for (std::size_t i = 0; i < mesh.cells.size(); ++i) {
    const MeshCell& cell = mesh.cells[i];
    auto it = materialOf.find(cell.entity);
    if (it == materialOf.end()) {
      ++unnamed[cell.entity];
      // Cells without a material are only counted, so a whole unnamed entity gives one message
      // instead of one per element. Their nodes stay unmarked.
      continue;
    }
    PlacedCell p;
    if (placeCell(meshFile, mesh.nodes, cell, it->second, i, p, errors)) placed.cells.push_back(p);
    else ok = false;
    // Marked even when the cell was refused for its area, so gatherBoundary does not also complain
    // that these nodes belong to no element.
    for (int c = 0; c < cell.corners; ++c) used[mesh.nodes.place(cell.node[c])] = 1;
  }
  for (const auto& [entity, count] : unnamed) {
    errors.push_back(meshFile + ": " + groupWord(mesh.bodyDim) + " " + std::to_string(entity) +
                     " holds " + std::to_string(count) + " elements but lies in no physical " +
                     groupWord(mesh.bodyDim) + "; add it to one (Physical " +
                     (mesh.bodyDim == 1 ? "Curve" : "Surface") + ") and name its material");
    ok = false;
  }
  // gatherBoundary searches placed.nodes by bisection and depends on this ascending order.
  for (std::size_t k = 0; k < used.size(); ++k)  // ascending, each once
    if (used[k]) placed.nodes.push_back(mesh.nodes.tags()[k]);
  return ok;
}

// Plane programs: every node of the body in the plane z = 0.
bool checkPlane(const std::string& meshFile, const ImportedMesh& mesh, const PlacedMesh& placed,
                std::vector<std::string>& errors) {
  if (mesh.bodyDim != 2) return true;
  double extent = 0.0;
  // The tolerance below scales with the largest absolute x or y: an extent of 50 allows |z| up to
  // 5e-8. If every node has x and y of 0, the extent counts as 1.
  for (std::size_t tag : placed.nodes)
    extent = std::max({extent, std::fabs(mesh.nodes.at(tag).x), std::fabs(mesh.nodes.at(tag).y)});
  for (std::size_t tag : placed.nodes) {
    if (std::fabs(mesh.nodes.at(tag).z) > 1e-9 * (extent > 0.0 ? extent : 1.0)) {
      errors.push_back(meshFile + ": node " + std::to_string(tag) + " lies at z = " +
                       std::to_string(mesh.nodes.at(tag).z) +
                       "; korvel and tessan take a mesh in the plane z = 0");
      // One message is enough: a tilted or shifted mesh would otherwise report nearly every node.
      return false;
    }
  }
  return true;
}

// Nodes and line elements of one boundary, from every group of that name below the body's
// dimension (umbrik: points, and curves of the body for tractions).
bool gatherBoundary(const std::string& meshFile, const ImportedMesh& mesh, const Setup& setup,
                    const SetupBoundary& b, const PlacedMesh& placed, PlacedBoundary& out,
                    std::vector<std::string>& errors) {
  // Keeps the address of b, so the setup must outlive the placed mesh.
  out = PlacedBoundary{&b, {}, {}, {}};
  bool found = false;
  for (const MeshGroup& g : mesh.groups) {
    if (g.name != b.name || g.dim > 1) continue;
    found = true;
    for (int entity : g.entities) {
      if (g.dim == 0) {
        auto it = mesh.points.find(entity);
        // An entity without mesh points adds nothing here; if the whole boundary ends up without
        // nodes, the check further down reports it.
        if (it != mesh.points.end()) out.nodes.insert(out.nodes.end(), it->second.begin(), it->second.end());
      } else if (mesh.bodyDim == 2) {
        auto it = mesh.segments.find(entity);
        if (it == mesh.segments.end()) continue;
        for (const auto& s : it->second) {
          out.segments.push_back(s);
          out.nodes.push_back(s[0]);
          out.nodes.push_back(s[1]);
        }
      } else {
        // In a mesh of line elements the curve's elements are the body's own cells, so the
        // segments are taken from mesh.cells by entity.
        for (const MeshCell& cell : mesh.cells) {
          if (cell.entity != entity) continue;
          out.segments.push_back({cell.node[0], cell.node[1]});
          out.nodes.push_back(cell.node[0]);
          out.nodes.push_back(cell.node[1]);
        }
      }
    }
  }
  // One path entry per segment, in the same order, start point then end point, x and y only.
  for (const auto& s : out.segments) {
    const MeshNode& p = mesh.nodes.at(s[0]);
    const MeshNode& q = mesh.nodes.at(s[1]);
    out.path.push_back({p.x, p.y, q.x, q.y});
  }
  if (!found) {
    errors.push_back(setup.file + ":" + std::to_string(b.line) + ": [boundary." + b.name +
                     "] names no physical curve or point of " + meshFile + " (it has " +
                     namesOf(mesh, 0, 1) + ")");
    return false;
  }
  // Neighbouring segments share an end, so segments (4, 7) and (7, 9) collect 4, 7, 7, 9. Sorting
  // first brings equal tags together, which unique needs, and leaves 4, 7, 9.
  std::sort(out.nodes.begin(), out.nodes.end());
  out.nodes.erase(std::unique(out.nodes.begin(), out.nodes.end()), out.nodes.end());
  if (out.nodes.empty()) {
    errors.push_back(meshFile + ": physical group \"" + b.name + "\" holds no mesh elements");
    return false;
  }
  if (b.lineOfFlow) return true;  // a line of flow crosses the mesh; its nodes are its own
  for (std::size_t tag : out.nodes) {
    // Stops at the first node off the body, so a boundary gives at most one such message.
    if (!std::binary_search(placed.nodes.begin(), placed.nodes.end(), tag)) {
      errors.push_back(meshFile + ": node " + std::to_string(tag) + " of \"" + b.name +
                       "\" is no corner of any element; the group must lie on the meshed body");
      return false;
    }
  }
  return true;
}

}  // namespace

bool placeMesh(const std::string& meshFile, const ImportedMesh& mesh, const Setup& setup,
               PlacedMesh& placed, std::vector<std::string>& errors) {
  placed = PlacedMesh{};
  if (mesh.groups.empty()) {
    errors.push_back(meshFile + ": the mesh has no physical groups; name the materials (Physical " +
                     (mesh.bodyDim == 1 ? "Curve" : "Surface") +
                     ") and the boundaries (Physical Curve, Physical Point) in the .geo");
    return false;
  }
  std::map<int, int> materialOf;
  bool ok = assignMaterials(meshFile, mesh, setup, materialOf, errors);
  // The call stands left of && so that it runs even after assignMaterials failed, and one run
  // reports the faults of both. It also has to come before the boundaries, which are checked
  // against the placed.nodes it fills.
  ok = placeCells(meshFile, mesh, materialOf, placed, errors) && ok;
  // Here ok stands first: the plane is checked only when all cells were placed.
  ok = ok && checkPlane(meshFile, mesh, placed, errors);
  // Boundaries are gathered even after an earlier failure, to collect their messages too. One that
  // fails is left out, so placed.boundaries matches the setup's list one for one only when the
  // result is true; after false, placed may be partly filled.
  for (const SetupBoundary& b : setup.boundaries) {
    PlacedBoundary out;
    if (gatherBoundary(meshFile, mesh, setup, b, placed, out, errors)) placed.boundaries.push_back(out);
    else ok = false;
  }
  return ok;
}

}  // namespace femtool::mesh
