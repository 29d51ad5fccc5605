// companion/model/stress_recovery.h - korvel's stresses at the nodes by superconvergent patch
// recovery, and the element error indicator that compares them with the element's own stresses.
// Every element's stress is formed in double at its 2 x 2 Gauss points from the double solution
// with korvel's own element formulas (korvel_shadow.h), and held by the result set. For each node inside the mesh, a polynomial of each stress component with the terms of the
// element's shape functions, a + b x + c y + d x y, is fitted by least squares to the
// Gauss-point values of the elements around it (its patch); the node takes the polynomial's
// value. A node on the boundary takes the mean of the values at it of the polynomials of the
// inner nodes whose patches hold it; one that no inner patch holds (a mesh one element thick)
// fits the wider patch of the elements at it and at their corners. A linear (and a bilinear)
// stress field is recovered exactly, on the boundary too.
#pragma once
#include <vector>  // std::vector

#include "companion/model/model.h"

namespace femtool {

// boundaryNodes - 1 for every node on a side that only one element has, 0 for the others.
std::vector<char> boundaryNodes(const Model& m);

// recoverNodalStresses - the recovered stress at every node, 4 components per node (0 at a node
// of no element).
std::vector<double> recoverNodalStresses(const Model& m, const std::vector<GaussStresses>& g);

// The error indicator of every element, the energy norm of (recovered - element stress) over
// it, with the recovered stress interpolated from the corners; the sums of the squares of the
// indicators and of the elements' strain energy norms.
struct ErrorEstimate {
  std::vector<double> element;
  double error2 = 0, energy2 = 0;
};
ErrorEstimate estimateError(const Model& m, const std::vector<GaussStresses>& g, const std::vector<double>& nodal);

// compliance - a' C^-1 b for korvel's constitutive matrix C of NTYPE (the strain energy density
// of a stress, in the four components of GaussStresses).
double compliance(int NTYPE, double E, double nu, const double a[4], const double b[4]);

}  // namespace femtool
