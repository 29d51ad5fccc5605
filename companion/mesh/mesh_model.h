// companion/mesh/mesh_model.h - a Gmsh mesh as femtool mesh sees it, before any deck numbering.
// Node and element tags are Gmsh's own; physical groups keep the model entities they gather.
// Invariant: every cell of `cells` has the dimension of the body (2 for korvel and tessan,
// 1 for umbrik) and only first-order corners.
#pragma once
#include <array>    // std::array
#include <cstddef>  // std::size_t
#include <map>      // std::map
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/mesh/node_list.h"

namespace femtool::mesh {

struct MeshCell {
  int corners;                        // 2 line, 3 triangle, 4 quadrilateral
  std::array<std::size_t, 4> node;    // node tags, the first `corners` in Gmsh's order
  int entity;                         // tag of the model entity (surface or curve) it lies on
};

struct MeshGroup {
  int dim;                    // 0 point, 1 curve, 2 surface
  int tag;                    // physical tag
  std::string name;           // physical name; the tag as text when the group has none
  std::vector<int> entities;  // model entities of dimension `dim` in the group
};

struct ImportedMesh {
  int bodyDim = 2;                                   // dimension of the cells
  NodeList nodes;                                    // every node of the file, by tag
  std::vector<MeshCell> cells;                       // the body, in file order
  std::map<int, std::vector<std::array<std::size_t, 2>>> segments;  // by curve: its line elements
  std::map<int, std::vector<std::size_t>> points;    // by point entity: its node
  std::vector<MeshGroup> groups;                     // physical groups of every dimension
};

}  // namespace femtool::mesh
