// companion/assemble_field.cpp - tessan's and steady umbrik's systems in double precision.
// tessan: the quasi-harmonic element matrix by 2 x 2 Gauss (KX, KY for seepage and heat, unit
// otherwise), the torsion load THETA G C0 / 4 LENGTH at each corner, elements with a material
// below 1 skipped; umbrik: AREA K / L bars on the chain e, e + 1 with the first traction card of
// each element, the body force and the nodal loads of the free nodes.
#include <cmath>  // std::sqrt

#include "companion/assemble.h"

namespace femtool {

LinearSystem assembleTessan(const Model& m) {
  LinearSystem s = makeSystem(static_cast<int>(m.nodes.size()));
  double g = 1 / std::sqrt(3.0);
  for (const Element& e : m.elements) {
    if (e.material < 1) continue;
    const double* mat = &m.materialValues[(e.material - 1) * 3];
    double x[4], y[4];
    for (int k = 0; k < 4; ++k) {
      x[k] = m.nodes[e.corners[k] - 1].x;
      y[k] = m.nodes[e.corners[k] - 1].y;
    }
    bool weighted = m.NTYPE == 4 || m.NTYPE == 5;
    double kx = weighted ? mat[0] : 1, ky = weighted ? mat[1] : 1;
    for (const auto& p : kGaussSigns) {
      ShapeAt a = shapeAt(x, y, p[0] * g, p[1] * g);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
          s.add(e.corners[i] - 1, e.corners[j] - 1, (a.dx[i] * a.dx[j] * kx + a.dy[i] * a.dy[j] * ky) * a.det);
    }
    if (m.NTYPE == 1) {
      double C0 = (y[1] - y[3]) * (x[0] - x[2]) - (y[0] - y[2]) * (x[1] - x[3]);
      for (int i = 0; i < 4; ++i) s.f[e.corners[i] - 1] += mat[1] * mat[0] * C0 / 4 * mat[2];
    }
  }
  for (const Support& p : m.supports) {  // a node listed twice takes its last value
    s.prescribed[p.node - 1] = 1;
    s.value[p.node - 1] = p.value;
  }
  return s;
}

LinearSystem assembleUmbrik(const Model& m) {
  if (m.NTYPE >= 3) return {};
  int NUMNP = static_cast<int>(m.nodes.size());
  LinearSystem s = makeSystem(NUMNP);
  for (int e = 1; e < NUMNP; ++e) {
    const Element& el = m.elements[e - 1];
    const double* mat = &m.materialValues[(el.material - 1) * 4];
    double L = m.nodes[e].y - m.nodes[e - 1].y, A = m.elementArea[e - 1];
    double k = A * mat[0] / L, load = 0;
    for (const EdgeLoad& t : m.edgeLoads)
      if (t.nodeI == e) { load += t.xi * L / 2; break; }
    if (m.bodyForce) load += A * L * mat[3] / 2;
    s.add(e - 1, e - 1, k);
    s.add(e, e, k);
    s.add(e - 1, e, -k);
    s.add(e, e - 1, -k);
    s.f[e - 1] += load;
    s.f[e] += load;
  }
  for (const NodalLoad& l : m.loads) s.f[l.node - 1] += l.fx;
  for (const Support& p : m.supports) {
    s.prescribed[p.node - 1] = 1;
    s.value[p.node - 1] = p.value;
  }
  return s;
}

}  // namespace femtool
