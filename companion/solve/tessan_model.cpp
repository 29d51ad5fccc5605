// companion/solve/tessan_model.cpp - the tessan deck tables that femtool mesh builds from a Gmsh
// mesh and its setup, as the neutral model of one problem (problem 1), whatever their size.
#include <string>  // std::string

#include "companion/solve/solve_input.h"

namespace femtool::solve {

std::vector<Model> tessanModels(const mesh::TessanDeck& deck) {
  Model m;
  m.program = Program::Tessan;
  m.components = 1;
  m.problem = 1;
  m.title = deck.TITLE;
  m.NTYPE = deck.NTYPE;
  m.materialStride = 3;
  for (const auto& material : deck.materials)
    for (double v : material) m.materialValues.push_back(v);
  for (const auto& xy : deck.nodes) m.nodes.push_back({xy[0], xy[1]});
  for (const mesh::TessanElement& e : deck.elements)
    m.elements.push_back({e.N, e.N[3] == e.N[2] ? 3 : 4, e.MAT});
  for (const mesh::TessanValue& v : deck.values) m.supports.push_back({v.node, 0, v.value});
  if (deck.NQYES != 0)
    for (const std::vector<int>& line : deck.lines) m.flowLines.push_back(FlowLine{line, {}, 0});
  m.nodeLine.assign(m.nodes.size(), 0);
  m.elementLine.assign(m.elements.size(), 0);
  return {m};
}

}  // namespace femtool::solve
