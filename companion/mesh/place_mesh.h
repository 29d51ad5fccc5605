// companion/mesh/place_mesh.h - ties the mesh to the setup: materials, boundaries, orientation.
// placeMesh gives every body cell the number of its material (the setup's order), turns every
// plane cell counter-clockwise (a triangle repeats its third corner as fourth) and gathers the
// nodes and line elements of each boundary the setup names. Names that do not meet are errors.
#pragma once
#include <array>    // std::array
#include <cstddef>  // std::size_t
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/mesh/mesh_model.h"
#include "companion/mesh/setup.h"

namespace femtool::mesh {

struct PlacedCell {
  int corners;                       // 2, 3 or 4 distinct corners
  std::array<std::size_t, 4> node;   // node tags; plane cells counter-clockwise, node[3] = node[2]
                                     // for a triangle
  int material;                      // 1-based, the setup's order
};

struct PlacedBoundary {
  const SetupBoundary* setup;        // what the setup asks of the group
  std::vector<std::size_t> nodes;    // node tags on it, ascending
  std::vector<std::array<std::size_t, 2>> segments;  // its line elements, curve by curve in order
  std::vector<std::array<double, 4>> path;  // the same line elements as x0, y0, x1, y1
};

struct PlacedMesh {
  std::vector<std::size_t> nodes;    // tags of the body's nodes, ascending: the file's numbering
  std::vector<PlacedCell> cells;     // in file order
  std::vector<PlacedBoundary> boundaries;  // in the setup's order
};

// placeMesh - false with messages in `errors` when a name, an element or a coordinate does not fit.
bool placeMesh(const std::string& meshFile, const ImportedMesh& mesh, const Setup& setup,
               PlacedMesh& placed, std::vector<std::string>& errors);

}  // namespace femtool::mesh
