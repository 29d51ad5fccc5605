// companion/solve/umbrik_element.cpp - an umbrik element of a long chain as a one-element deck of
// the program: nodes e and e + 1 are its nodes 1 and 2, its material is material 1, its first
// traction card is card 1, and the program's templates do the rest in double.
#include "companion/solve/umbrik_element.h"

#include "onedim/cards.h"    // elementLength
#include "onedim/results.h"

namespace femtool::solve {

UmbrikChain makeUmbrikChain(const Model& m) {
  UmbrikChain chain;
  chain.traction.assign(m.elements.size(), -1);
  for (size_t k = m.edgeLoads.size(); k-- > 0;) {  // the last store is the first card
    const int e = m.edgeLoads[k].nodeI;
    if (e >= 1 && e <= static_cast<int>(m.elements.size())) chain.traction[static_cast<size_t>(e - 1)] = static_cast<int>(k);
  }
  return chain;
}

std::unique_ptr<UmbrikElement> makeUmbrikElement() { return std::make_unique<UmbrikElement>(); }

void loadUmbrikElement(const Model& m, const UmbrikChain& chain, int e, UmbrikElement& t) {
  onedim::Deck& D = t.D;
  const Element& el = m.elements[static_cast<size_t>(e - 1)];
  D.NTYPE = m.NTYPE;
  D.NBODY = m.bodyForce ? 1 : 0;
  D.NUMNP = 2;
  D.DT = static_cast<float>(m.DT);
  D.NODE_I[1] = 1;
  D.NODE_J[1] = 2;
  D.Y[1] = static_cast<float>(m.nodes[static_cast<size_t>(el.corners[0] - 1)].y);
  D.Y[2] = static_cast<float>(m.nodes[static_cast<size_t>(el.corners[1] - 1)].y);
  const float Ye = static_cast<float>(m.nodes[static_cast<size_t>(e - 1)].y);
  const float Ynext = static_cast<float>(m.nodes[static_cast<size_t>(e)].y);
  const float Y[3] = {0.0f, Ye, Ynext};
  D.ELEN[1] = onedim::elementLength(Y, 1);  // as the program's node reader forms it, in 32 bits
  D.MTYPE[1] = 1;
  const size_t first = static_cast<size_t>(el.material - 1) * 4;
  D.K[1] = static_cast<float>(m.materialValues[first]);
  D.C_MV[1] = static_cast<float>(m.materialValues[first + 1]);
  D.RO_DEN[1] = static_cast<float>(m.materialValues[first + 2]);
  D.MATDENS[1] = static_cast<float>(m.materialValues[first + 3]);
  D.AREA[1] = m.elementArea.empty() ? 1.0f : static_cast<float>(m.elementArea[static_cast<size_t>(e - 1)]);
  const int k = chain.traction[static_cast<size_t>(e - 1)];
  D.NUMTC = k < 0 ? 0 : 1;
  D.TRELEM[1] = 1;
  D.TRAC[1] = k < 0 ? 0.0f : static_cast<float>(m.edgeLoads[static_cast<size_t>(k)].xi);
}

void umbrikMatrices(UmbrikElement& t) {
  t.M = {};
  if (t.D.NTYPE >= 3) onedim::transientElement(t.D, 1, t.M);
  else onedim::steadyElement(t.D, 1, t.M);
}

double umbrikElementResult(const UmbrikElement& t, double ui, double uj) {
  const double u[3] = {0.0, ui, uj};
  return onedim::elementResult(t.D, u, 1);
}

}  // namespace femtool::solve
