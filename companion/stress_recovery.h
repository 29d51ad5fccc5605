// companion/stress_recovery.h - korvel's stresses at the nodes by superconvergent patch
// recovery, and the element error indicator that compares them with the element's own stresses.
// Every element's stress is formed in double at its 2 x 2 Gauss points from the displacements.
// For each node inside the mesh, a polynomial of each stress component with the terms of the
// element's shape functions, a + b x + c y + d x y, is fitted by least squares to the
// Gauss-point values of the elements around it (its patch); the node takes the polynomial's
// value. A node on the boundary takes the mean of the values at it of the polynomials of the
// inner nodes whose patches hold it; one that no inner patch holds (a mesh one element thick)
// fits the wider patch of the elements at it and at their corners. A linear (and a bilinear)
// stress field is recovered exactly, on the boundary too.
#pragma once
#include <vector>  // std::vector

#include "companion/model.h"

namespace femtool {

// The stresses of one element at its Gauss points, components R/X, Z/Y, shear and the fourth
// normal stress (the hoop stress about the axis; across the plane nu (sx + sy) in plane strain,
// 0 in plane stress), with the points and their integration weights (times the thickness).
struct GaussStresses {
  double x[4], y[4], sigma[4][4], weight[4];
};

// gaussStresses - every element's stresses from the displacements u (2 per node).
std::vector<GaussStresses> gaussStresses(const Model& m, const std::vector<double>& u);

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

// compliance - a' C^-1 b for korvel's constitutive matrix C of NTYPE (stiffness.h).
double compliance(int NTYPE, double E, double nu, const double a[4], const double b[4]);

}  // namespace femtool
