// companion/assemble_shape.cpp - bilinear shape functions on the four-node quadrilateral and the
// dispatch to each program's assembly.
#include "companion/assemble.h"

namespace femtool {

ShapeAt shapeAt(const double x[4], const double y[4], double s, double t) {
  ShapeAt a{};
  double ds[4], dt[4];
  double j11 = 0, j12 = 0, j21 = 0, j22 = 0;
  for (int k = 0; k < 4; ++k) {
    double sk = kGaussSigns[k][0], tk = kGaussSigns[k][1];  // corner k sits at (sk, tk)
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

LinearSystem assembleModel(const Model& m) {
  switch (m.program) {
    case Program::Korvel: return assembleKorvel(m);
    case Program::Tessan: return assembleTessan(m);
    case Program::Umbrik: return assembleUmbrik(m);
  }
  return {};
}

}  // namespace femtool
