// companion/check/load_rules.cpp - korvel's surface loads as its reader takes them: both end nodes in
// the mesh, and one element with both among its corners (its material gives the edge's thickness).
#include <string>  // std::to_string

#include "companion/check/mesh_rules.h"

namespace femtool {

namespace {

bool hasCorner(const Element& e, int node) {
  return e.corners[0] == node || e.corners[1] == node || e.corners[2] == node || e.corners[3] == node;
}

bool inCommonElement(const Model& m, int I, int J) {
  for (const Element& e : m.elements)
    if (hasCorner(e, I) && hasCorner(e, J)) return true;
  return false;
}

}  // namespace

void checkSurfaceLoads(const Model& m, Findings& out) {
  if (m.program != Program::Korvel) return;
  int count = static_cast<int>(m.nodes.size());
  for (size_t l = 0; l < m.edgeLoads.size(); ++l) {
    const EdgeLoad& load = m.edgeLoads[l];
    std::string what = "surface load " + std::to_string(l + 1);
    for (int node : {load.nodeI, load.nodeJ})
      if (node < 1 || node > count) {
        addFinding(out, load.line, Severity::Error, "load-node", what + " names node " +
                   std::to_string(node) + ", which is not in the mesh; the program stops",
                   "name nodes 1 to NUMNP");
        return;
      }
    if (!inCommonElement(m, load.nodeI, load.nodeJ)) {
      addFinding(out, load.line, Severity::Error, "load-edge", what + " joins nodes " +
                 std::to_string(load.nodeI) + " and " + std::to_string(load.nodeJ) +
                 ", which are corners of no one element; the program stops",
                 "name the two end nodes of an element side");
      return;
    }
  }
}

}  // namespace femtool
