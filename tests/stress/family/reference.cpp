// tests/stress/family/reference.cpp - see reference.h. Nothing here comes from the program's code.
#include "reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace korvel::family {

namespace {

// Nine significant digits are enough to tell any two 32-bit floats apart. deckText and asRead both
// use this text, so the deck and the reference carry the same values.
std::string number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

// Material matrix D (4 x 4: x, y, shear, hoop) of the model's idealisation.
void materialMatrix(const Model& m, double D[4][4]) {
  const double E = asRead(m.E), v = asRead(m.PR);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) D[i][j] = 0;
  // Plane stress: the hoop row and column stay 0.
  if (m.ntype == 2) {
    const double f = E / (1 - v * v);
    D[0][0] = D[1][1] = f;
    D[0][1] = D[1][0] = f * v;
    D[2][2] = f * (1 - v) / 2;
    return;
  }
  // Plane strain and the axisymmetric case share this form. The hoop terms do no harm in plane
  // strain, where row 3 of B is zero. PR must stay below 0.5, or 1 - 2v reaches 0.
  const double f = E / ((1 + v) * (1 - 2 * v));
  D[0][0] = D[1][1] = D[3][3] = f * (1 - v);
  D[0][1] = D[1][0] = D[0][3] = D[3][0] = D[1][3] = D[3][1] = f * v;
  D[2][2] = f * (1 - 2 * v) / 2;
}

// Strain matrix B (4 x 8) of an element at (s, t) by the inverse Jacobian; returns det J, and
// the radius at the point in r.
double strainMatrix(const Model& m, const Element& el, double s, double t, double B[4][8],
                    double& r) {
  // Corner signs in counterclockwise order; an element listed that way has a positive det J.
  const double sc[4] = {-1, 1, 1, -1}, tc[4] = {-1, -1, 1, 1};
  double N[4], Ns[4], Nt[4], x[4], y[4];
  for (int a = 0; a < 4; ++a) {
    N[a] = (1 + sc[a] * s) * (1 + tc[a] * t) / 4;
    Ns[a] = sc[a] * (1 + tc[a] * t) / 4;
    Nt[a] = tc[a] * (1 + sc[a] * s) / 4;
    x[a] = asRead(m.nodes[el.n[a] - 1].x);
    y[a] = asRead(m.nodes[el.n[a] - 1].y);
  }
  double J[2][2] = {{0, 0}, {0, 0}};
  r = 0;
  for (int a = 0; a < 4; ++a) {
    // Rows of J are d/ds and d/dt, columns are x and y. A unit square gives diag(0.5, 0.5) and det
    // 0.25.
    J[0][0] += Ns[a] * x[a], J[0][1] += Ns[a] * y[a];
    J[1][0] += Nt[a] * x[a], J[1][1] += Nt[a] * y[a];
    r += N[a] * x[a];
  }
  const double det = J[0][0] * J[1][1] - J[0][1] * J[1][0];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 8; ++j) B[i][j] = 0;
  for (int a = 0; a < 4; ++a) {
    // The inverse of J applied to the local derivatives. For corner 1 of the unit square at its
    // centre: 0.5 * -0.25 / 0.25 = -0.5.
    const double dx = (J[1][1] * Ns[a] - J[0][1] * Nt[a]) / det;
    const double dy = (-J[1][0] * Ns[a] + J[0][0] * Nt[a]) / det;
    B[0][2 * a] = dx;
    B[1][2 * a + 1] = dy;
    // The shear strain is du/dy + dv/dx without a half, which is what D[2][2] expects.
    B[2][2 * a] = dy;
    B[2][2 * a + 1] = dx;
    // Hoop strain is u / r. The points used lie inside the element, so r stays above 0 even when
    // an edge lies on the axis.
    if (m.ntype == 3) B[3][2 * a] = N[a] / r;
  }
  return det;
}

// Dense elimination with row pivoting; false when a pivot vanishes.
bool solveDense(std::vector<double>& A, std::vector<double>& b, int n) {
  for (int k = 0; k < n; ++k) {
    // The largest entry left in the column becomes the pivot, which keeps every multiplier at 1 or
    // below in size. Only an exact 0 counts as singular; a tiny pivot from rounding goes through.
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::fabs(A[i * n + k]) > std::fabs(A[p * n + k])) p = i;
    if (A[p * n + k] == 0) return false;
    if (p != k) {
      for (int j = 0; j < n; ++j) std::swap(A[k * n + j], A[p * n + j]);
      std::swap(b[k], b[p]);
    }
    for (int i = k + 1; i < n; ++i) {
      const double f = A[i * n + k] / A[k * n + k];
      if (f == 0) continue;
      for (int j = k; j < n; ++j) A[i * n + j] -= f * A[k * n + j];
      b[i] -= f * b[k];
    }
  }
  // Back substitution from the last row up; b ends as the solution, and A is spent.
  for (int k = n - 1; k >= 0; --k) {
    double s = b[k];
    for (int j = k + 1; j < n; ++j) s -= A[k * n + j] * b[j];
    b[k] = s / A[k * n + k];
  }
  return true;
}

}  // namespace

// Rounds to the nearest 32-bit float and widens again: 0.3 becomes about 0.300000012. The
// reference thus solves the problem with 32-bit input and differs only in its double arithmetic.
double asRead(double v) { return std::strtof(number(v).c_str(), nullptr); }

std::string deckText(const Model& m) {
  std::string t = m.title + "\n";
  t += std::to_string(m.nodes.size()) + " " + std::to_string(m.elements.size()) + " 1 " +
       std::to_string(m.loads.size()) + " " + std::to_string(m.ntype) + " 0\n";
  t += number(m.E) + " " + number(m.PR) + " 0.0 " + number(m.THICK) + "\n";
  for (size_t k = 0; k < m.nodes.size(); ++k) {
    const Node& n = m.nodes[k];
    // Nodes are numbered from 1 here, as the corner numbers in Element and EdgeLoad assume.
    // Whether ux and uy are forces or prescribed displacements depends on kode.
    t += std::to_string(k + 1) + " " + std::to_string(n.kode) + " " + number(n.x) + " " +
         number(n.y) + " " + number(n.ux) + " " + number(n.uy) + "\n";
  }
  for (size_t e = 0; e < m.elements.size(); ++e) {
    const Element& el = m.elements[e];
    t += std::to_string(e + 1);
    for (int c : el.n) t += " " + std::to_string(c);
    t += " 1\n";
  }
  for (const EdgeLoad& l : m.loads)
    t += std::to_string(l.i) + " " + std::to_string(l.j) + " " + number(l.xi) + " " + number(l.xj) +
         " " + number(l.yi) + " " + number(l.yj) + "\n";
  return t;
}

namespace {

// stiffness - the assembled stiffness, dense, n x n.
std::vector<double> stiffness(const Model& m) {
  const int n = 2 * static_cast<int>(m.nodes.size());
  // Widened before multiplying, so that n * n is not computed in int. The 30 x 6 mesh has 217
  // nodes, so n = 434 and K holds 188356 doubles.
  std::vector<double> K(static_cast<size_t>(n) * n, 0.0);
  double D[4][4];
  materialMatrix(m, D);
  // Two by two Gauss points at +-1/sqrt(3), each of weight 1, so no weight appears below.
  const double g = 1 / std::sqrt(3.0), h = asRead(m.THICK);
  for (const Element& el : m.elements) {
    for (double s : {-g, g})
      for (double t : {-g, g}) {
        double B[4][8], r = 0;
        double w = strainMatrix(m, el, s, t, B, r) * h;
        // The volume is taken per radian. The edge loads in solveReference leave out the same 2
        // pi, so the two must change together.
        if (m.ntype == 3) w *= r;
        for (int a = 0; a < 8; ++a)
          for (int b = 0; b < 8; ++b) {
            double k = 0;
            for (int i = 0; i < 4; ++i)
              for (int j = 0; j < 4; ++j) k += B[i][a] * D[i][j] * B[j][b];
            // Column a of B belongs to corner a / 2 and direction a % 2: a = 5 at node 7 is
            // equation 2 * 6 + 1 = 13.
            const int A = 2 * (el.n[a / 2] - 1) + a % 2, Bb = 2 * (el.n[b / 2] - 1) + b % 2;
            K[static_cast<size_t>(A) * n + Bb] += k * w;
          }
      }
  }
  return K;
}

}  // namespace

// Eliminates without row exchanges and returns the smallest pivot relative to its diagonal entry
// before elimination. A diagonal of 2 worn down to 0.002 gives 0.001; a mesh free to move as a
// body falls to rounding level or to 0.
double smallestPivotRatio(const Model& m) {
  const int n = 2 * static_cast<int>(m.nodes.size());
  std::vector<double> K = stiffness(m);
  for (size_t k = 0; k < m.nodes.size(); ++k)
    for (int c = 0; c < 2; ++c) {
      const int kode = m.nodes[k].kode;
      if (!(c == 0 ? kode == 1 || kode == 3 : kode == 2 || kode == 3)) continue;
      const int i = 2 * static_cast<int>(k) + c;
      // Row and column are both cleared to keep K symmetric, and the 1 goes in afterwards because
      // the loop also clears the diagonal. A held equation then has ratio 1 and cannot set the
      // minimum.
      for (int j = 0; j < n; ++j)
        K[static_cast<size_t>(i) * n + j] = K[static_cast<size_t>(j) * n + i] = 0;
      K[static_cast<size_t>(i) * n + i] = 1;
    }
  std::vector<double> d(n);
  // Saved now, because the elimination overwrites the diagonal.
  for (int i = 0; i < n; ++i) d[i] = K[static_cast<size_t>(i) * n + i];
  double smallest = 1;
  for (int k = 0; k < n; ++k) {
    const double p = K[static_cast<size_t>(k) * n + k];
    smallest = std::min(smallest, std::fabs(p) / std::fabs(d[k]));
    if (p == 0) return 0;
    for (int i = k + 1; i < n; ++i) {
      const double c = K[static_cast<size_t>(i) * n + k] / p;
      if (c == 0) continue;
      for (int j = k; j < n; ++j)
        K[static_cast<size_t>(i) * n + j] -= c * K[static_cast<size_t>(k) * n + j];
    }
  }
  return smallest;
}

// Builds the load vector, moves the prescribed displacements to the right side, solves for the
// free ones and takes the stresses at each centroid. A singular system returns with u and stress
// empty.
Solution solveReference(const Model& m) {
  const int n = 2 * static_cast<int>(m.nodes.size());
  std::vector<double> K = stiffness(m), f(n, 0.0);
  double D[4][4];
  materialMatrix(m, D);
  const double h = asRead(m.THICK);
  for (const EdgeLoad& l : m.loads) {  // linear traction, intensities times the node's radius
    const Node &I = m.nodes[l.i - 1], &J = m.nodes[l.j - 1];
    const double L = std::hypot(asRead(J.x) - asRead(I.x), asRead(J.y) - asRead(I.y)) * h;
    const double rI = m.ntype == 3 ? asRead(I.x) : 1, rJ = m.ntype == 3 ? asRead(J.x) : 1;
    const double xi = asRead(l.xi) * rI, xj = asRead(l.xj) * rJ;
    const double yi = asRead(l.yi) * rI, yj = asRead(l.yj) * rJ;
    // The consistent end loads of a linear traction; L already includes the thickness. The tip
    // with ny = 4 and THICK 5 has L = 12.5 and q = -2, so each end gets 12.5 * -6 / 6 = -12.5.
    f[2 * (l.i - 1)] += L * (2 * xi + xj) / 6, f[2 * (l.j - 1)] += L * (xi + 2 * xj) / 6;
    f[2 * (l.i - 1) + 1] += L * (2 * yi + yj) / 6, f[2 * (l.j - 1) + 1] += L * (yi + 2 * yj) / 6;
  }
  std::vector<int> fixed(n, 0);
  std::vector<double> u(n, 0.0);
  for (size_t k = 0; k < m.nodes.size(); ++k) {
    const Node& nd = m.nodes[k];
    const bool fx = nd.kode == 1 || nd.kode == 3, fy = nd.kode == 2 || nd.kode == 3;
    // For a held direction ux is the displacement, for a free one a force, added to what the edge
    // loads have put there.
    if (fx)
      fixed[2 * k] = 1, u[2 * k] = asRead(nd.ux);
    else if (nd.kode == 0 || nd.kode == 2)
      f[2 * k] += asRead(nd.ux);
    if (fy)
      fixed[2 * k + 1] = 1, u[2 * k + 1] = asRead(nd.uy);
    else if (nd.kode == 0 || nd.kode == 1)
      f[2 * k + 1] += asRead(nd.uy);
  }
  std::vector<int> freeDof;
  for (int i = 0; i < n; ++i)
    if (!fixed[i]) freeDof.push_back(i);
  const int nf = static_cast<int>(freeDof.size());
  std::vector<double> A(static_cast<size_t>(nf) * nf), b(nf);
  for (int a = 0; a < nf; ++a) {
    b[a] = f[freeDof[a]];
    // Known displacements act as loads on the free equations, so a support moved by 0.5 enters
    // here.
    for (int j = 0; j < n; ++j)
      if (fixed[j]) b[a] -= K[static_cast<size_t>(freeDof[a]) * n + j] * u[j];
    for (int c = 0; c < nf; ++c)
      A[static_cast<size_t>(a) * nf + c] = K[static_cast<size_t>(freeDof[a]) * n + freeDof[c]];
  }
  Solution S;
  if (!solveDense(A, b, nf)) {
    S.singular = true;
    return S;
  }
  for (int a = 0; a < nf; ++a) u[freeDof[a]] = b[a];
  S.u = u;
  for (const Element& el : m.elements) {
    double B[4][8], r = 0, eps[4] = {0, 0, 0, 0}, sig[4] = {0, 0, 0, 0};
    // The point (0, 0) is the centre of the local square, where the stresses of table 2 are
    // compared; det J is not needed.
    strainMatrix(m, el, 0, 0, B, r);
    for (int i = 0; i < 4; ++i)
      for (int a = 0; a < 8; ++a) eps[i] += B[i][a] * u[2 * (el.n[a / 2] - 1) + a % 2];
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) sig[i] += D[i][j] * eps[j];
    // Centre and radius of Mohr's circle: stresses 8 and 0 with shear 3 give 4 and 5, so the
    // principal stresses are 9 and -1.
    const double avg = (sig[0] + sig[1]) / 2, rad = std::hypot((sig[0] - sig[1]) / 2, sig[2]);
    // The order must stay that of readTables, with 0 for hoop outside ntype 3, since kindLoss
    // pairs the values by index.
    for (double v : {sig[0], sig[1], sig[2], m.ntype == 3 ? sig[3] : 0.0, avg + rad, avg - rad})
      S.stress.push_back(v);
  }
  return S;
}

}  // namespace korvel::family
