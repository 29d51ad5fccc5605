// companion/assemble_korvel.cpp - korvel's stiffness and load vector in double precision: the
// 2 x 2 Gauss stiffness times the thickness (no radius factor, as the program has it), only the
// first three corners of a degenerate element, body force in plane problems, nodal loads,
// surface loads with the thickness of the last element's material and, in axisymmetry, the
// intensities times their node's coordinates.
#include <cmath>  // std::sqrt, std::hypot

#include "companion/assemble.h"

namespace femtool {

namespace {

// elasticity - the 4 x 4 constitutive matrix of korvel for NTYPE 1, 2, 3.
void elasticity(int NTYPE, double E, double nu, double C[4][4]) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) C[i][j] = 0;
  // NTYPE 2 takes the plane stress factor; other types take the plane strain one, whose divisor
  // reaches zero at nu = 0.5. With E = 1 and nu = 0.25, f is 1.067 for NTYPE 2 and 1.6 otherwise.
  double f = NTYPE == 2 ? E / (1 - nu * nu) : E / ((1 - 2 * nu) * (1 + nu));
  double a = NTYPE == 2 ? 1.0 : 1 - nu;
  C[0][0] = C[1][1] = a * f;
  C[0][1] = C[1][0] = nu * f;
  C[2][2] = (NTYPE == 2 ? (1 - nu) / 2 : (1 - 2 * nu) / 2) * f;
  // Row and column 3 carry the hoop strain, so they stay zero outside axisymmetry.
  if (NTYPE == 3) {
    C[0][3] = C[3][0] = C[1][3] = C[3][1] = nu * f;
    C[3][3] = (1 - nu) * f;
  }
}

void addElement(const Model& m, const Element& e, LinearSystem& s) {
  const double* mat = &m.materialValues[(e.material - 1) * 4];
  double C[4][4], x[4], y[4], QK[8][8] = {};
  elasticity(m.NTYPE, mat[0], mat[1], C);
  for (int k = 0; k < 4; ++k) {
    x[k] = m.nodes[e.corners[k] - 1].x;
    y[k] = m.nodes[e.corners[k] - 1].y;
  }
  int NSTR = m.NTYPE == 3 ? 4 : 3;
  double g = 1 / std::sqrt(3.0);
  for (const auto& p : kGaussSigns) {
    ShapeAt a = shapeAt(x, y, p[0] * g, p[1] * g);
    double B[4][8] = {};
    // Radius of the Gauss point, interpolated from the corners' x; it only divides the hoop row
    // below, so plane problems may have corners at any x.
    double r = 0;
    for (int k = 0; k < 4; ++k) r += a.N[k] * x[k];
    for (int k = 0; k < 4; ++k) {
      B[0][2 * k] = a.dx[k];
      B[1][2 * k + 1] = a.dy[k];
      B[2][2 * k] = a.dy[k];
      B[2][2 * k + 1] = a.dx[k];
      if (NSTR == 4) B[3][2 * k] = a.N[k] / r;
    }
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j)
        for (int k = 0; k < NSTR; ++k)
          for (int l = 0; l < NSTR; ++l) QK[i][j] += B[k][i] * C[k][l] * B[l][j] * a.det;
  }
  // A triangle repeats corner 3 as corner 4. Its last two rows and columns are left out, not added
  // to those of corner 3.
  int ND = e.corners[3] == e.corners[2] ? 6 : 8;
  // i / 2 picks the corner and i % 2 the direction: i = 3 is the y equation of the second corner,
  // and if that is node 5 the global row is 2 * 4 + 1 = 9.
  for (int i = 0; i < ND; ++i)
    for (int j = 0; j < ND; ++j)
      s.add(2 * (e.corners[i / 2] - 1) + i % 2, 2 * (e.corners[j / 2] - 1) + j % 2, QK[i][j] * mat[3]);
}

void addBodyForce(const Model& m, const Element& e, LinearSystem& s) {
  const double* mat = &m.materialValues[(e.material - 1) * 4];
  const Point p1 = m.nodes[e.corners[0] - 1], p2 = m.nodes[e.corners[1] - 1];
  const Point p3 = m.nodes[e.corners[2] - 1], p4 = m.nodes[e.corners[3] - 1];
  // Half the cross product of the diagonals, positive for counterclockwise corners. It also holds
  // when p3 equals p4: (0,0), (1,0), (0,1), (0,1) gives 0.5.
  double area = ((p1.x - p3.x) * (p2.y - p4.y) - (p1.y - p3.y) * (p2.x - p4.x)) / 2;
  double F = -(mat[2] * mat[3] * area);
  int count = e.corners[2] == e.corners[3] ? 3 : 4;
  for (int c = 0; c < count; ++c) s.f[2 * (e.corners[c] - 1) + 1] += F / count;
}

void addSurfaceLoad(const Model& m, const EdgeLoad& l, double h, LinearSystem& s) {
  Point I = m.nodes[l.nodeI - 1], J = m.nodes[l.nodeJ - 1];
  double L = std::hypot(J.x - I.x, J.y - I.y);
  double xi = l.xi, xj = l.xj, yi = l.yi, yj = l.yj;
  if (m.NTYPE == 3) {
    xi *= I.x;
    xj *= J.x;
    yi *= I.y;
    yj *= J.y;
  }
  int i = 2 * (l.nodeI - 1), j = 2 * (l.nodeJ - 1);
  s.f[i] += xi * h * L / 3 + xj * h * L / 6;
  s.f[j] += xi * h * L / 6 + xj * h * L / 3;
  s.f[i + 1] += yi * h * L / 3 + yj * h * L / 6;
  s.f[j + 1] += yi * h * L / 6 + yj * h * L / 3;
}

}  // namespace

LinearSystem assembleKorvel(const Model& m) {
  LinearSystem s = makeSystem(2 * static_cast<int>(m.nodes.size()));
  for (const Element& e : m.elements) {
    addElement(m, e, s);
    if (m.bodyForce && (m.NTYPE == 1 || m.NTYPE == 2)) addBodyForce(m, e, s);
  }
  for (const NodalLoad& l : m.loads) {
    s.f[2 * (l.node - 1)] += l.fx;
    s.f[2 * (l.node - 1) + 1] += l.fy;
  }
  // Without elements there is no last material to take the thickness from, and back() on an empty
  // vector is undefined.
  if (!m.elements.empty()) {
    double h = m.materialValues[(m.elements.back().material - 1) * 4 + 3];
    for (const EdgeLoad& l : m.edgeLoads) addSurfaceLoad(m, l, h, s);
  }
  // Prescribed values are only marked here, leaving matrix and load vector as assembled; a
  // component listed twice keeps its last value.
  for (const Support& p : m.supports) {
    int i = 2 * (p.node - 1) + p.component;
    s.prescribed[i] = 1;
    s.value[i] = p.value;
  }
  return s;
}

}  // namespace femtool
