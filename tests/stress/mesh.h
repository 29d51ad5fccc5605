// tests/stress/mesh.h - builds small meshes straight into a deck for the unit tests, and runs
// the stages from assembly to the centroid stresses on it, as korvel's run does.
#pragma once
#include <initializer_list>  // std::initializer_list

#include "bandsolve/band.h"
#include "stress/assembly.h"
#include "stress/driver.h"
#include "stress/results.h"
#include "stress/tables.h"

namespace korvel::testing {

// The tables of one run, value-initialised as run() has them.
struct Tables {
  Deck deck{};
  System system{};
  ElementWork work{};
  Shadow shadow{};
};

struct Node { float x, y; int kode; float ux, uy; };
struct Element { int n1, n2, n3, n4; };
struct Load { int i, j; float xi, xj, yi, yj; };

// setMesh - one material (E, PR, RHO, THICK), the nodes, elements and surface loads in order.
inline void setMesh(Tables& t, int ntype, float e, float pr, std::initializer_list<Node> nodes,
                    std::initializer_list<Element> elements, std::initializer_list<Load> loads = {},
                    float rho = 0.0f, float thick = 1.0f) {
  Deck& d = t.deck;
  d.NTYPE = ntype;
  d.NBODY = rho != 0.0f ? 1 : 0;
  d.NUMMAT = 1;
  d.E[1] = e;
  d.PR[1] = pr;
  d.RHO[1] = rho;
  d.THICK[1] = thick;
  d.NUMNP = 0;
  for (const Node& n : nodes) {
    const int k = ++d.NUMNP;
    d.X[k] = n.x;
    d.Y[k] = n.y;
    d.KODE[k] = n.kode;
    d.UX[k] = n.ux;
    d.UY[k] = n.uy;
  }
  d.NUMEL = 0;
  for (const Element& el : elements) {
    int* nod = d.NOD[++d.NUMEL];
    nod[1] = el.n1;
    nod[2] = el.n2;
    nod[3] = el.n3;
    nod[4] = el.n4;
    nod[5] = 1;
  }
  d.NUMSL = 0;
  for (const Load& l : loads) {
    const int k = ++d.NUMSL;
    d.NODI[k] = l.i;
    d.NODJ[k] = l.j;
    d.XI[k] = l.xi;
    d.XJ[k] = l.xj;
    d.YI[k] = l.yi;
    d.YJ[k] = l.yj;
  }
  t.system.IBAND = bandWidth(d);
  t.system.NEQ = 2 * d.NUMNP;
}

// solveMesh - assembly, both solution phases and the centroid stresses, as the program runs them;
// false when an element is refused or the system is singular.
inline bool solveMesh(Tables& t) {
  System& S = t.system;
  if (!assembleSystem(t.deck, S, t.work)) return false;
  if (!solveSystem(t.deck, S, t.shadow)) return false;  // a singular system
  return centroidStresses(t.deck, S, t.work);
}

}  // namespace korvel::testing
