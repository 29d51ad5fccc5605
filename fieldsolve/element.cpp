// fieldsolve/element.cpp - the four-node quadrilateral: element matrix, centroid derivatives and
// the sums over them, area weights, the flow across its segment, and the band width of a mesh.
// Every formula is a template on the scalar type, evaluated in the order written: in 32-bit
// floats for the report (the same digits on every machine), in double for the shadow; C0 is
// twice the area and positive for counterclockwise corners.
#include "fieldsolve/element.h"

#include <cmath>    // std::atan2, std::sin, std::cos, std::sqrt, std::fabs
#include <cstdint>  // int64_t, INT32_MAX
#include <cstdlib>  // std::llabs

#include "fieldsolve/formats.h"
#include "fieldsolve/tables.h"
#include "quadrature/gauss.h"
#include "recordio/recordio.h"

namespace fieldsolve {

namespace {

using quadrature::kGaussPoints;
using quadrature::kGaussS;
using quadrature::kGaussT;

// The corner coordinates of one element and their twelve differences.
template <class Real>
struct Corners {
  Real X1, X2, X3, X4, Y1, Y2, Y3, Y4;
  Real X12, X13, X14, X23, X24, X34;
  Real Y12, Y13, Y14, Y23, Y24, Y34;
};

template <class Real>
Corners<Real> cornersOf(const FieldProblem& P, int n) {
  const int32_t* node = P.NODES[n];
  Corners<Real> c{};
  c.X1 = Real(P.X[node[1]]);
  c.X2 = Real(P.X[node[2]]);
  c.X3 = Real(P.X[node[3]]);
  c.X4 = Real(P.X[node[4]]);
  c.Y1 = Real(P.Y[node[1]]);
  c.Y2 = Real(P.Y[node[2]]);
  c.Y3 = Real(P.Y[node[3]]);
  c.Y4 = Real(P.Y[node[4]]);
  c.X12 = c.X1 - c.X2;
  c.X13 = c.X1 - c.X3;
  c.X14 = c.X1 - c.X4;
  c.X23 = c.X2 - c.X3;
  c.X24 = c.X2 - c.X4;
  c.X34 = c.X3 - c.X4;
  c.Y12 = c.Y1 - c.Y2;
  c.Y13 = c.Y1 - c.Y3;
  c.Y14 = c.Y1 - c.Y4;
  c.Y23 = c.Y2 - c.Y3;
  c.Y24 = c.Y2 - c.Y4;
  c.Y34 = c.Y3 - c.Y4;
  return c;
}

// D8 = 8 det J at (s, t).
template <class Real>
Real jacobian8(const Corners<Real>& c, Real C0, Real s, Real t) {
  return (c.Y14 * c.X23 - c.Y23 * c.X14) * t + (c.Y12 * c.X34 - c.Y34 * c.X12) * s + C0;
}

// ESM by the 2 x 2 rule, and the torsion load EF; C0 is positive. The Gauss points are the
// 32-bit ones, widened for the shadow like every value of the deck.
template <class Real>
void formMatrix(const FieldProblem& P, ElementWorkOf<Real>& E, const Corners<Real>& c) {
  const float* prop = P.PROP[E.MTYPE];
  for (int p = 1; p <= kGaussPoints; ++p) {
    const Real s = Real(kGaussS[p]);
    const Real t = Real(kGaussT[p]);
    const Real D8 = jacobian8(c, E.C0, s, t);
    const Real DETJ = D8 / Real(8);
    const Real BX[kCorners + 1] = {Real(0),
                        (c.Y24 - c.Y34 * s - c.Y23 * t) / D8,
                        (c.Y34 * s + c.Y14 * t - c.Y13) / D8,
                        (c.Y12 * s - c.Y24 - c.Y14 * t) / D8,
                        (c.Y13 - c.Y12 * s + c.Y23 * t) / D8};
    const Real BY[kCorners + 1] = {Real(0),
                        (c.X34 * s + c.X23 * t - c.X24) / D8,
                        (c.X13 - c.X34 * s - c.X14 * t) / D8,
                        (c.X24 - c.X12 * s + c.X14 * t) / D8,
                        (c.X12 * s - c.X13 - c.X23 * t) / D8};
    Real CX = DETJ;  // unit coefficients but for seepage and heat flow
    Real CY = DETJ;
    if (P.NTYPE == 4 || P.NTYPE == 5) {
      CX = Real(prop[1]) * DETJ;
      CY = Real(prop[2]) * DETJ;
    }
    for (int i = 1; i <= kCorners; ++i)
      for (int j = i; j <= kCorners; ++j) E.ESM[i][j] += BX[i] * BX[j] * CX + BY[i] * BY[j] * CY;
  }
  for (int i = 1; i <= kCorners; ++i)
    for (int j = i + 1; j <= kCorners; ++j) E.ESM[j][i] = E.ESM[i][j];
  if (P.NTYPE == 1) {  // THETA G C0 / 4 LENGTH
    const Real load = Real(prop[2]) * Real(prop[1]) * E.C0 / Real(4) * Real(prop[3]);
    for (int i = 1; i <= kCorners; ++i) E.EF[i] = load;
  }
}

// The torsion area weights of the corners by the 2 x 2 rule.
template <class Real>
void formAreaWeights(ElementWorkOf<Real>& E, const Corners<Real>& c) {
  for (int i = 1; i <= kCorners; ++i) E.W[i] = Real(0);
  for (int p = 1; p <= kGaussPoints; ++p) {
    const Real s = Real(kGaussS[p]);
    const Real t = Real(kGaussT[p]);
    const Real DETJ = jacobian8(c, E.C0, s, t) / Real(8);
    E.W[1] += (Real(1) - t) * (Real(1) - s) * DETJ * Real(0.25);
    E.W[2] += (Real(1) - t) * (Real(1) + s) * DETJ * Real(0.25);
    E.W[3] += (Real(1) + t) * (Real(1) + s) * DETJ * Real(0.25);
    E.W[4] += (Real(1) + t) * (Real(1) - s) * DETJ * Real(0.25);
  }
}

// The corners of element n, with its material and C0 set in E.
template <class Real>
Corners<Real> startElement(const FieldProblem& P, ElementWorkOf<Real>& E, int n) {
  const Corners<Real> c = cornersOf<Real>(P, n);
  E.MTYPE = P.MAT[n];
  E.C0 = c.Y24 * c.X13 - c.Y13 * c.X24;
  return c;
}

}  // namespace

template <class Real>
void elementMatrix(const FieldProblem& P, ElementWorkOf<Real>& E, int n) {
  const Corners<Real> c = startElement(P, E, n);
  for (int i = 1; i <= kCorners; ++i) {
    E.EF[i] = Real(0);
    for (int j = 1; j <= kCorners; ++j) E.ESM[i][j] = Real(0);
  }
  if (E.C0 > Real(0)) formMatrix(P, E, c);  // the caller stops the run on any other C0
}

template <class Real>
void centroidDerivatives(const FieldProblem& P, ElementWorkOf<Real>& E, int n) {
  const Corners<Real> c = startElement(P, E, n);
  E.BX[1] = c.Y24 / E.C0;
  E.BX[2] = -c.Y13 / E.C0;
  E.BX[3] = -c.Y24 / E.C0;
  E.BX[4] = c.Y13 / E.C0;
  E.BY[1] = -c.X24 / E.C0;
  E.BY[2] = c.X13 / E.C0;
  E.BY[3] = c.X24 / E.C0;
  E.BY[4] = -c.X13 / E.C0;
  if (P.NTYPE == 1) formAreaWeights(E, c);
}

template <class Real>
void centroidGradient(const FieldProblem& P, const ElementWorkOf<Real>& E, const Real* phi, int n,
                      Real& GX, Real& GY) {
  const int32_t* node = P.NODES[n];
  GX = E.BX[3] * phi[node[3]] + E.BX[2] * phi[node[2]] + E.BX[4] * phi[node[4]] +
       E.BX[1] * phi[node[1]];
  GY = E.BY[3] * phi[node[3]] + E.BY[2] * phi[node[2]] + E.BY[4] * phi[node[4]] +
       E.BY[1] * phi[node[1]];
}

template <class Real>
Real torqueShare(const FieldProblem& P, const ElementWorkOf<Real>& E, const Real* phi, int n) {
  const int32_t* node = P.NODES[n];
  return Real(2) * (phi[node[2]] * E.W[2] + phi[node[4]] * E.W[4] + phi[node[3]] * E.W[3] +
                    phi[node[1]] * E.W[1]);
}

template <class Real>
Real segmentFlow(const FieldProblem& P, int n, Real VX, Real VY) {
  const int32_t* node = P.NODES[n];
  const Real XA = (Real(P.X[node[2]]) + Real(P.X[node[1]])) / Real(2);
  const Real YA = (Real(P.Y[node[2]]) + Real(P.Y[node[1]])) / Real(2);
  const Real XB = (Real(P.X[node[4]]) + Real(P.X[node[3]])) / Real(2);
  const Real YB = (Real(P.Y[node[4]]) + Real(P.Y[node[3]])) / Real(2);
  const Real DX = XB - XA;
  const Real DY = YB - YA;
  const Real D = std::sqrt(DX * DX + DY * DY);
  Real S = Real(1);  // a (near-)vertical segment upwards keeps the exact +y direction
  Real C = Real(0);
  if (!(std::fabs(DX) <= Real(0.0001) && DY > Real(0))) {
    const Real a = std::atan2(DY, DX);  // every other segment takes its own direction
    S = std::sin(a);
    C = std::cos(a);
  }
  return (VX * S - VY * C) * D;  // the pair along the normal (S, -C), times the length
}

template void elementMatrix(const FieldProblem&, ElementWorkOf<float>&, int);
template void elementMatrix(const FieldProblem&, ElementWorkOf<double>&, int);
template void centroidDerivatives(const FieldProblem&, ElementWorkOf<float>&, int);
template void centroidDerivatives(const FieldProblem&, ElementWorkOf<double>&, int);
template void centroidGradient(const FieldProblem&, const ElementWorkOf<float>&, const float*, int,
                               float&, float&);
template void centroidGradient(const FieldProblem&, const ElementWorkOf<double>&, const double*,
                               int, double&, double&);
template float torqueShare(const FieldProblem&, const ElementWorkOf<float>&, const float*, int);
template double torqueShare(const FieldProblem&, const ElementWorkOf<double>&, const double*, int);
template float segmentFlow(const FieldProblem&, int, float, float);
template double segmentFlow(const FieldProblem&, int, double, double);

int32_t bandWidth(const FieldProblem& P) {
  int64_t largest = 0;  // 64 bits: the corners of an element in error may hold any integers
  for (int n = 1; n <= P.NUMEL; ++n)
    for (int i = 1; i <= kCorners; ++i)
      for (int j = i + 1; j <= kCorners; ++j) {
        const int64_t d = std::llabs(int64_t{P.NODES[n][i]} - int64_t{P.NODES[n][j]});
        if (d > largest) largest = d;
      }
  const int64_t band = bandOfDifference(largest);
  return band > INT32_MAX ? INT32_MAX : static_cast<int32_t>(band);
}

bool computeBandWidth(const FieldProblem& P, FieldSystem& S) {
  S.MBAND = bandWidth(P);
  recordio::writeFormatted(6, kBandWidthLine, {S.MBAND});
  if (S.MBAND <= MAXBW) return true;
  recordio::writeFormatted(6, kBandWidthTooLarge, {S.MBAND, MAXBW});
  return false;
}

}  // namespace fieldsolve
