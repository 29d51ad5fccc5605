// companion/stiffness.cpp - shape functions and the two element matrices in double.
#include "companion/stiffness.h"

#include <cmath>  // std::sqrt

namespace femtool {

namespace {

// Integrates the matrices of four-node quadrilaterals with a 2 by 2 Gauss rule and adds them to a
// LinearSystem. Both assembly functions fetch an element's corners, evaluate shape derivatives at
// each Gauss point and sum the products; the elastic one goes through strainAt, which builds on
// shapeAt, while the field one calls shapeAt directly. This sign table serves both corners and
// Gauss points, so its order must follow the element's corner order.
constexpr double kSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // corners and Gauss points

}  // namespace

void corners(const Model& m, const Element& e, double x[4], double y[4]) {
  for (int k = 0; k < 4; ++k) {
    x[k] = m.nodes[e.corners[k] - 1].x;
    y[k] = m.nodes[e.corners[k] - 1].y;
  }
}

void gaussPoint(int k, double& s, double& t) {
  const double g = 1 / std::sqrt(3.0);
  s = kSigns[k][0] * g;
  t = kSigns[k][1] * g;
}

void elasticity(int NTYPE, double E, double nu, double C[4][4]) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) C[i][j] = 0;
  // With E = 1 and nu = 0.25, type 2 gives f = 1.067; the other types give f = 1.6, hence C[0][0]
  // = 1.2 and C[0][1] = C[2][2] = 0.4. Their divisor vanishes at nu = 0.5.
  double f = NTYPE == 2 ? E / (1 - nu * nu) : E / ((1 - 2 * nu) * (1 + nu));
  C[0][0] = C[1][1] = (NTYPE == 2 ? 1.0 : 1 - nu) * f;
  C[0][1] = C[1][0] = nu * f;
  C[2][2] = (NTYPE == 2 ? (1 - nu) / 2 : (1 - 2 * nu) / 2) * f;
  if (NTYPE == 3) {
    C[0][3] = C[3][0] = C[1][3] = C[3][1] = nu * f;
    C[3][3] = (1 - nu) * f;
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
  // A 2 by 2 square has det = 1 at every point, so four unit weights sum to its area, 4. Clockwise
  // corners make it negative.
  a.det = j11 * j22 - j12 * j21;
  for (int k = 0; k < 4; ++k) {
    a.dx[k] = (j22 * ds[k] - j12 * dt[k]) / a.det;
    a.dy[k] = (-j21 * ds[k] + j11 * dt[k]) / a.det;
  }
  return a;
}

StrainAt strainAt(const double x[4], const double y[4], double s, double t, int NSTR) {
  ShapeAt a = shapeAt(x, y, s, t);
  StrainAt b{};
  for (int k = 0; k < 4; ++k) {
    b.x += a.N[k] * x[k];
    b.y += a.N[k] * y[k];
  }
  for (int k = 0; k < 4; ++k) {
    b.N[k] = a.N[k];
    b.B[0][2 * k] = b.B[2][2 * k + 1] = a.dx[k];
    b.B[1][2 * k + 1] = b.B[2][2 * k] = a.dy[k];
    // Hoop strain is radial displacement over radius, so b.x must be fully summed before this
    // loop.
    if (NSTR == 4) b.B[3][2 * k] = a.N[k] / b.x;
  }
  b.weight = a.det * (NSTR == 4 ? b.x : 1);  // about the axis the integrand holds r
  return b;
}

void addKorvelStiffness(const Model& m, LinearSystem& s) {
  const double g = 1 / std::sqrt(3.0);
  int NSTR = m.NTYPE == 3 ? 4 : 3;
  for (const Element& e : m.elements) {
    const double* mat = &m.materialValues[(e.material - 1) * 4];
    double C[4][4], x[4], y[4], QK[8][8] = {};
    elasticity(m.NTYPE, mat[0], mat[1], C);
    corners(m, e, x, y);
    for (const auto& p : kSigns) {
      StrainAt a = strainAt(x, y, p[0] * g, p[1] * g, NSTR);
      for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
          for (int k = 0; k < NSTR; ++k)
            for (int l = 0; l < NSTR; ++l) QK[i][j] += a.B[k][i] * C[k][l] * a.B[l][j] * a.weight;
    }
    for (int i = 0; i < 8; ++i)  // all eight rows: a repeated corner merges into its node
      for (int j = 0; j < 8; ++j)
        s.add(2 * (e.corners[i / 2] - 1) + i % 2, 2 * (e.corners[j / 2] - 1) + j % 2, QK[i][j] * mat[3]);
  }
}

void addFieldConductance(const Model& m, LinearSystem& s) {
  const double g = 1 / std::sqrt(3.0);
  bool weighted = m.NTYPE == 4 || m.NTYPE == 5;
  for (const Element& e : m.elements) {
    const double* mat = &m.materialValues[(e.material - 1) * 3];
    // Types other than 4 and 5 ignore the material and use unit coefficients.
    double x[4], y[4], kx = weighted ? mat[0] : 1, ky = weighted ? mat[1] : 1;
    corners(m, e, x, y);
    for (const auto& p : kSigns) {
      ShapeAt a = shapeAt(x, y, p[0] * g, p[1] * g);
      // Each Gauss point's share goes straight into the system, which must accumulate repeated
      // entries.
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
          s.add(e.corners[i] - 1, e.corners[j] - 1, (a.dx[i] * a.dx[j] * kx + a.dy[i] * a.dy[j] * ky) * a.det);
    }
  }
}

}  // namespace femtool
