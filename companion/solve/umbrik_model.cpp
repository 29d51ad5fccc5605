// companion/solve/umbrik_model.cpp - the umbrik deck tables that femtool mesh builds from a Gmsh
// chain and its setup, as the neutral model, whatever their length.
#include "companion/model/node_codes.h"
#include "companion/solve/solve_input.h"

namespace femtool::solve {

Model umbrikModel(const mesh::UmbrikDeck& deck) {
  Model m;
  m.program = Program::Umbrik;
  m.components = 1;
  m.title = deck.TITLE;
  m.NTYPE = deck.NTYPE;
  m.bodyForce = deck.NBODY == 1;
  m.materialStride = 4;
  for (const auto& material : deck.materials)
    for (double v : material) m.materialValues.push_back(v);
  for (size_t n = 0; n < deck.nodes.size(); ++n) {
    const mesh::UmbrikNode& node = deck.nodes[n];
    m.nodes.push_back({0, node.Y});
    addUmbrikCode(m, static_cast<int>(n) + 1, node.KODE, node.DISP_FORCE);
  }
  for (const mesh::UmbrikElement& e : deck.elements) {
    m.elements.push_back({{e.NODE_I, e.NODE_J, 0, 0}, 2, e.MTYPE});
    m.elementArea.push_back(e.AREA);
  }
  for (const mesh::UmbrikTraction& t : deck.tractions)
    m.edgeLoads.push_back({t.TRELEM, t.TRELEM + 1, t.TRAC, t.TRAC, 0, 0, 0});
  if (deck.NTYPE >= 3) {
    m.outputTimes = deck.TOUT;
    m.DT = deck.DT;
    m.TTOTAL = deck.TTOTAL;
    m.initialValues.assign(deck.nodes.size(), deck.initial);
  }
  m.nodeLine.assign(m.nodes.size(), 0);
  m.elementLine.assign(m.elements.size(), 0);
  return m;
}

}  // namespace femtool::solve
