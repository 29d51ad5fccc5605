// companion/check/renumber.h - the band width of a mesh under its own node numbers and under the
// reverse Cuthill-McKee order, so check can say what renumbering would gain.
#pragma once
#include <vector>  // std::vector

#include "companion/model/model.h"

namespace femtool {

// largestDifference - the largest difference of two node numbers within one element (the
// corners that name nodes outside the mesh are skipped).
int largestDifference(const Model& m);

// reverseCuthillMcKee - newNumber[n - 1] for every node n: the numbering that visits each
// connected part breadth first from a node of least degree, then reversed.
std::vector<int> reverseCuthillMcKee(const Model& m);

// renumbered - a copy of the mesh with the nodes renumbered by newNumber.
Model renumbered(const Model& m, const std::vector<int>& newNumber);

}  // namespace femtool
