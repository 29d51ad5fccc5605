// companion/model/renumber.h - node numbers for a narrow band, by reverse Cuthill-McKee, for
// femtool mesh (the numbering of the deck it writes) and check (what renumbering would gain).
// renumberNodes works on nodes 0..count-1 and cells given as lists of node indices; the band
// measure is the largest difference of two node numbers within one cell, which each program
// turns into its own band width.
#pragma once
#include <vector>  // std::vector

#include "companion/model/model.h"

namespace femtool {

struct Numbering {
  std::vector<int> number;   // number[i]: 1-based deck number of node i
  int differenceBefore = 0;  // largest difference within a cell in the input numbering
  int differenceAfter = 0;   // the same after renumbering
  int startNodes = 0;        // distinct pseudo-peripheral start nodes tried
  int startSides = 0;        // start sets tried (the nodes of one mesh curve each)
  bool keptInput = false;    // the input numbering was no wider than any ordering tried
};

// largestDifference - the largest |number[a] - number[b]| over the nodes a, b of one cell.
int largestDifference(const std::vector<std::vector<int>>& cells, const std::vector<int>& number);

// renumberNodes - tries reverse Cuthill-McKee from every pseudo-peripheral start node of each
// connected part, and from each of `startSets` taken as a whole first level (the nodes of a
// mesh curve in order along it: a side started whole numbers across a square-ish mesh, which no single corner
// does), and keeps the numbering with the smallest band, then the smallest profile.
Numbering renumberNodes(int count, const std::vector<std::vector<int>>& cells,
                        const std::vector<std::vector<int>>& startSets);

// renumberModel - renumberNodes on the nodes and elements of a deck's model (check's advice):
// the corners that name no node of the mesh are left out, and a plane element's four corners
// count as given (a triangle's repeated corner too). No start sets: a deck names no curves.
Numbering renumberModel(const Model& m);

}  // namespace femtool
