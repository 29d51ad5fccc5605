// companion/export/vtu.h - the VTK XML unstructured grid (.vtu, ASCII) of a model and one result set,
// and the .pvd collection of several such files. Points carry z = 0; a quadrilateral whose
// fourth corner repeats its third is written as a triangle, an umbrik element as a line; a node
// field of two components is written as a vector of three.
#pragma once
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <utility>  // std::pair
#include <vector>   // std::vector

#include "companion/model/model.h"

namespace femtool {

// writeVtu - r may be null: the mesh alone, with the material as cell data.
void writeVtu(const Model& m, const ResultSet* r, std::ostream& out);

// writePvd - a collection of (time, file name) entries.
void writePvd(const std::vector<std::pair<double, std::string>>& files, std::ostream& out);

}  // namespace femtool
