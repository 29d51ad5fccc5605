// companion/solve/korvel_element.cpp - the deck of one element, and the shadow's assembly and
// stresses on it. A triangle (corner 4 repeating corner 3) keeps that repetition, so the
// program's own rules for it (the third node takes the fourth corner's share, a third of the
// self-weight on each corner) apply unchanged.
#include "companion/solve/korvel_element.h"

#include "companion/model/korvel_shadow.h"
#include "stress/assembly.h"
#include "stress/element.h"
#include "stress/results.h"

namespace femtool::solve {

// Works out stiffness, loads and stresses one element at a time, through a deck that holds just
// that element. makeKorvelElement sets what is common to all elements, and placeKorvelElement
// overwrites the corners, material and loads. The system and stress functions read whatever was
// placed last, so a placement must come before either. They share the shadow's tables, so one
// KorvelElement cannot serve two threads at once.
std::unique_ptr<KorvelElement> makeKorvelElement(const Model& m) {
  auto k = std::make_unique<KorvelElement>();
  korvel::Deck& d = k->deck;
  d.NTYPE = m.NTYPE;
  d.NBODY = m.bodyForce ? 1 : 0;
  d.NUMEL = 1;
  d.NUMMAT = 1;
  d.NOD[1][5] = 1;
  return k;
}

bool placeKorvelElement(const Model& m, size_t e, const std::vector<int>& loads, KorvelElement& k) {
  korvel::Deck& d = k.deck;
  const Element& el = m.elements[e];
  k.count = 0;
  for (int c = 0; c < 4; ++c) {
    // Corners 7, 9, 12, 12 give nodes 7, 9, 12, a count of 3 and NOD entries 1, 2, 3, 3.
    int local = 0;
    for (int j = 0; j < k.count; ++j)
      if (k.nodes[j] == el.corners[static_cast<size_t>(c)]) local = j + 1;
    if (local == 0) {
      k.nodes[k.count++] = el.corners[static_cast<size_t>(c)];
      local = k.count;
      const Point& p = m.nodes[static_cast<size_t>(el.corners[static_cast<size_t>(c)] - 1)];
      d.X[local] = static_cast<float>(p.x);
      d.Y[local] = static_cast<float>(p.y);
    }
    d.NOD[1][c + 1] = local;
  }
  d.NUMNP = k.count;
  // Four values per material, numbered from 1: material 3 starts at index 8.
  const double* v = &m.materialValues[static_cast<size_t>(el.material - 1) * 4];
  d.E[1] = static_cast<float>(v[0]);
  d.PR[1] = static_cast<float>(v[1]);
  d.RHO[1] = static_cast<float>(v[2]);
  d.THICK[1] = static_cast<float>(v[3]);
  d.NUMSL = static_cast<int>(loads.size());
  for (int l = 1; l <= d.NUMSL; ++l) {
    const EdgeLoad& s = m.edgeLoads[static_cast<size_t>(loads[static_cast<size_t>(l - 1)])];
    // Both ends of a load must be corners of this element; an unmatched end would keep the entry
    // of an earlier placement.
    for (int j = 0; j < k.count; ++j) {
      if (k.nodes[j] == s.nodeI) d.NODI[l] = j + 1;
      if (k.nodes[j] == s.nodeJ) d.NODJ[l] = j + 1;
    }
    d.XI[l] = static_cast<float>(s.xi);
    d.XJ[l] = static_cast<float>(s.xj);
    d.YI[l] = static_cast<float>(s.yi);
    d.YJ[l] = static_cast<float>(s.yj);
  }
  // Every node of a lone element couples with every other, so the band is as wide as the system: 6
  // for a triangle, 8 for a quadrilateral.
  k.system.NEQ = 2 * k.count;
  k.system.IBAND = 2 * k.count;
  return korvel::formGeometry<float>(d, 1).AREA > 0.0f;
}

void korvelElementSystem(KorvelElement& k, std::vector<double>& ke, std::vector<double>& fe) {
  korvel::assembleShadow(k.deck, k.system, k.shadow);
  const int n = k.system.NEQ;
  const bandsolve::Band<double> K = k.shadow.matrix();
  ke.assign(static_cast<size_t>(n) * n, 0.0);
  fe.assign(k.shadow.R + 1, k.shadow.R + 1 + n);
  // Only the upper triangle is read, then mirrored: with n = 8, A(3, 5) comes from band column 3
  // and goes to ke[20] and ke[34].
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j) {  // the band holds A(i, j) at column j - i + 1
      ke[static_cast<size_t>(i - 1) * n + (j - 1)] = K.at(i, j - i + 1);
      ke[static_cast<size_t>(j - 1) * n + (i - 1)] = K.at(i, j - i + 1);
    }
}

void korvelElementStresses(KorvelElement& k, const std::vector<double>& u, double sig[7],
                           GaussStresses& gauss) {
  // Displacements in local order, from index 1: model node 5 as local node 2 puts u[8] and u[9]
  // into R[3] and R[4]. A triangle leaves the last two at zero.
  double R[9] = {};
  for (int j = 0; j < k.count; ++j) {
    R[2 * j + 1] = u[static_cast<size_t>(2 * (k.nodes[j] - 1))];
    R[2 * j + 2] = u[static_cast<size_t>(2 * (k.nodes[j] - 1) + 1)];
  }
  double SIG[2][8] = {};
  korvel::shadowStresses(k.deck, R, k.shadow.WORK, SIG);
  for (int i = 0; i < 7; ++i) sig[i] = SIG[1][i + 1];
  gauss = korvelGaussStresses(k.deck, R, k.shadow.WORK)[0];
}

}  // namespace femtool::solve
