// tests/stress/family/reference.h - an independent double-precision solution of a korvel deck,
// written apart from the program: the quadrilateral by the inverse Jacobian at each Gauss point,
// a dense system with the prescribed displacements moved to the right-hand side, Gaussian
// elimination with row pivoting, and the stresses at the centroids. It takes the deck's values
// as korvel holds them (each rounded to 32 bits), so that it measures arithmetic alone.
#pragma once

#include <string>
#include <vector>

namespace korvel::family {

struct Node {
  double x, y;
  int kode;
  double ux, uy;
};
struct Element {
  int n[4];
};
struct EdgeLoad {
  int i, j;
  double xi, xj, yi, yj;
};

// Model - one deck of one material: what a generator writes and the reference solves.
struct Model {
  std::string title;
  int ntype = 2;  // 1 plane strain, 2 plane stress, 3 axisymmetric
  double E = 0, PR = 0, THICK = 1;
  std::vector<Node> nodes;        // node k is nodes[k-1]
  std::vector<Element> elements;  // corners 1-based, counter-clockwise
  std::vector<EdgeLoad> loads;
};

// asRead - v as korvel holds it after reading the text that deckText writes for it.
double asRead(double v);

// deckText - the deck of the model (free-form cards, every node and element listed).
std::string deckText(const Model& m);

// Solution - displacements u(2k-1), u(2k) of node k (0-based vector: u[2k-2], u[2k-1]) and per
// element the printed stresses: sx, sy, txy, hoop, s1, s2 (hoop 0 in plane work).
struct Solution {
  std::vector<double> u;
  std::vector<double> stress;  // 6 per element
  bool singular = false;
};

// solveReference - the double solution of the model with its values as read.
Solution solveReference(const Model& m);

// smallestPivotRatio - min |p(i)| / |d(i)| over the equations of the model's system in double,
// eliminated in korvel's order (equation 2k-1, 2k for node k, no pivoting), d(i) its diagonal
// after the prescribed displacements (each made an equation of its own); 0 for an exactly zero
// pivot. What korvel's singular test compares with its tolerance.
double smallestPivotRatio(const Model& m);

}  // namespace korvel::family
