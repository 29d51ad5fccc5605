// companion/mesh/numbered_mesh.h - the placed mesh in deck numbering.
// numberMesh renumbers the body's nodes for a narrow band and orders the elements by their
// lowest corner number, so the deck lists every node and element in turn without gaps.
#pragma once
#include <array>    // std::array
#include <cstddef>  // std::size_t
#include <map>      // std::map
#include <vector>   // std::vector

#include "companion/mesh/mesh_model.h"
#include "companion/mesh/place_mesh.h"
#include "companion/model/renumber.h"

namespace femtool::mesh {

struct NumberedCell {
  int corners;             // 2, 3 or 4 distinct corners
  std::array<int, 4> n;    // deck node numbers, as PlacedCell orders them
  int material;            // 1-based
};

struct NumberedMesh {
  std::vector<double> x, y, z;           // coordinates of deck node n at index n - 1
  std::map<std::size_t, int> number;     // node tag -> deck node number
  std::vector<NumberedCell> cells;       // element m at index m - 1
  Numbering numbering;                   // band before and after
};

// numberMesh - fills `numbered` from the placed mesh and the coordinates of `mesh`.
void numberMesh(const ImportedMesh& mesh, const PlacedMesh& placed, NumberedMesh& numbered);

// renumberAs - applies new deck numbers (newNumber[n - 1] for node n) and reorders the elements.
void renumberAs(const std::vector<int>& newNumber, NumberedMesh& numbered);

}  // namespace femtool::mesh
