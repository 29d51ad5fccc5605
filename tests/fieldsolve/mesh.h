// tests/fieldsolve/mesh.h - small meshes built in memory for the unit and physics tests.
// A rectangular grid of nx by ny elements over [0, a] x [0, b], nodes numbered row by row from
// the lower left corner, corners of every element counterclockwise from its lower left one.
#pragma once
#include "fieldsolve/tables.h"

namespace fieldsolve::testing {

inline int gridNode(int nx, int i, int j) { return j * (nx + 1) + i + 1; }

inline void makeGrid(FieldProblem& P, int nx, int ny, float a, float b, int NTYPE) {
  P = FieldProblem{};
  P.NTYPE = NTYPE;
  P.NUMNP = (nx + 1) * (ny + 1);
  P.NUMEL = nx * ny;
  P.NUMMAT = 1;
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      const int n = gridNode(nx, i, j);
      P.X[n] = a * static_cast<float>(i) / static_cast<float>(nx);
      P.Y[n] = b * static_cast<float>(j) / static_cast<float>(ny);
    }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const int e = j * nx + i + 1;
      P.NODES[e][1] = gridNode(nx, i, j);
      P.NODES[e][2] = gridNode(nx, i + 1, j);
      P.NODES[e][3] = gridNode(nx, i + 1, j + 1);
      P.NODES[e][4] = gridNode(nx, i, j + 1);
      P.MAT[e] = 1;
    }
}

// One element with the given corner coordinates, nodes 1 to 4 in order.
inline void makeElement(FieldProblem& P, const float (&x)[4], const float (&y)[4], int NTYPE) {
  P = FieldProblem{};
  P.NTYPE = NTYPE;
  P.NUMNP = 4;
  P.NUMEL = 1;
  P.NUMMAT = 1;
  for (int k = 1; k <= 4; ++k) {
    P.X[k] = x[k - 1];
    P.Y[k] = y[k - 1];
    P.NODES[1][k] = k;
  }
  P.MAT[1] = 1;
}

}  // namespace fieldsolve::testing
