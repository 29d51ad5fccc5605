// companion/stiffness.cpp - shape functions and tessan's element matrix in double.
#include "companion/stiffness.h"

#include <cmath>  // std::sqrt

namespace femtool {

namespace {

constexpr double kSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // corners and Gauss points

// The bilinear shape functions of the four corners at (s, t), their x and y derivatives and the
// Jacobian determinant.
struct ShapeAt {
  double N[4], dx[4], dy[4], det;
};

// corners - the coordinates of the element's four corners (a repeated corner twice).
void corners(const Model& m, const Element& e, double x[4], double y[4]) {
  for (int k = 0; k < 4; ++k) {
    x[k] = m.nodes[e.corners[k] - 1].x;
    y[k] = m.nodes[e.corners[k] - 1].y;
  }
}

ShapeAt shapeAt(const double x[4], const double y[4], double s, double t) {
  ShapeAt a{};
  double ds[4], dt[4], j11 = 0, j12 = 0, j21 = 0, j22 = 0;
  for (int k = 0; k < 4; ++k) {
    double sk = kSigns[k][0], tk = kSigns[k][1];
    a.N[k] = (1 + sk * s) * (1 + tk * t) / 4;
    ds[k] = sk * (1 + tk * t) / 4;
    dt[k] = tk * (1 + sk * s) / 4;
    j11 += ds[k] * x[k];
    j12 += ds[k] * y[k];
    j21 += dt[k] * x[k];
    j22 += dt[k] * y[k];
  }
  a.det = j11 * j22 - j12 * j21;
  for (int k = 0; k < 4; ++k) {
    a.dx[k] = (j22 * ds[k] - j12 * dt[k]) / a.det;
    a.dy[k] = (-j21 * ds[k] + j11 * dt[k]) / a.det;
  }
  return a;
}

}  // namespace

void addFieldConductance(const Model& m, LinearSystem& s) {
  const double g = 1 / std::sqrt(3.0);
  bool weighted = m.NTYPE == 4 || m.NTYPE == 5;
  for (const Element& e : m.elements) {
    const double* mat = &m.materialValues[(e.material - 1) * 3];
    double x[4], y[4], kx = weighted ? mat[0] : 1, ky = weighted ? mat[1] : 1;
    corners(m, e, x, y);
    for (const auto& p : kSigns) {
      ShapeAt a = shapeAt(x, y, p[0] * g, p[1] * g);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
          s.add(e.corners[i] - 1, e.corners[j] - 1, (a.dx[i] * a.dx[j] * kx + a.dy[i] * a.dy[j] * ky) * a.det);
    }
  }
}

}  // namespace femtool
