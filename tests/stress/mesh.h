// tests/stress/mesh.h - builds small meshes straight into korvel's tables for the unit tests,
// and runs the stages from assembly to the centroid stresses on them.
#pragma once
#include <initializer_list>  // std::initializer_list

#include "stress/assembly.h"
#include "stress/driver.h"
#include "stress/results.h"
#include "stress/tables.h"

namespace korvel::testing {

struct Node { float x, y; int kode; float ux, uy; };
struct Element { int n1, n2, n3, n4; };
struct Load { int i, j; float xi, xj, yi, yj; };

// setMesh - one material (E, PR, RHO, THICK), the nodes, elements and surface loads in order.
inline void setMesh(int ntype, float e, float pr, std::initializer_list<Node> nodes,
                    std::initializer_list<Element> elements, std::initializer_list<Load> loads = {},
                    float rho = 0.0f, float thick = 1.0f) {
  NTYPE = ntype, NBODY = rho != 0.0f ? 1 : 0, NUMMAT = 1;
  E[1] = e, PR[1] = pr, RHO[1] = rho, THICK[1] = thick;
  NUMNP = 0;
  for (const Node& n : nodes) {
    ++NUMNP;
    X[NUMNP] = n.x, Y[NUMNP] = n.y, KODE[NUMNP] = n.kode, UX[NUMNP] = n.ux, UY[NUMNP] = n.uy;
  }
  NUMEL = 0;
  for (const Element& el : elements) {
    ++NUMEL;
    NOD[NUMEL][1] = el.n1, NOD[NUMEL][2] = el.n2, NOD[NUMEL][3] = el.n3, NOD[NUMEL][4] = el.n4;
    NOD[NUMEL][5] = 1;
  }
  NUMSL = 0;
  for (const Load& l : loads) {
    ++NUMSL;
    NODI[NUMSL] = l.i, NODJ[NUMSL] = l.j;
    XI[NUMSL] = l.xi, XJ[NUMSL] = l.xj, YI[NUMSL] = l.yi, YJ[NUMSL] = l.yj;
  }
  IBAND = bandWidth();
  NEQ = 2 * NUMNP;
}

// solveMesh - assembly, both solution phases and the centroid stresses, as the program runs them.
inline void solveMesh() {
  assembleSystem();
  solveBand(1, AK, R, NEQ, IBAND, MAXEQ, MAXBW);
  solveBand(2, AK, R, NEQ, IBAND, MAXEQ, MAXBW);
  centroidStresses();
}

}  // namespace korvel::testing
