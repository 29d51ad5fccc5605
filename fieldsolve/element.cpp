// fieldsolve/element.cpp - element matrix, centroid derivatives, area weights and band width.
// Every formula is evaluated in 32-bit floats in the order written, so the reports hold the same
// digits on every machine; C0 is twice the area and positive for counterclockwise corners.
#include "fieldsolve/element.h"

#include <cstdint>  // int64_t, INT32_MAX
#include <cstdlib>  // std::llabs

#include "fieldsolve/formats.h"
#include "quadrature/gauss.h"
#include "recordio/recordio.h"

namespace fieldsolve {

namespace {

using quadrature::kGaussPoints;
using quadrature::kGaussS;
using quadrature::kGaussT;

// The corner coordinates of one element and their twelve differences.
struct Corners {
  float X1, X2, X3, X4, Y1, Y2, Y3, Y4;
  float X12, X13, X14, X23, X24, X34;
  float Y12, Y13, Y14, Y23, Y24, Y34;
};

Corners cornersOf(const FieldProblem& P, int n) {
  const int32_t* node = P.NODES[n];
  Corners c{};
  c.X1 = P.X[node[1]];
  c.X2 = P.X[node[2]];
  c.X3 = P.X[node[3]];
  c.X4 = P.X[node[4]];
  c.Y1 = P.Y[node[1]];
  c.Y2 = P.Y[node[2]];
  c.Y3 = P.Y[node[3]];
  c.Y4 = P.Y[node[4]];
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
float jacobian8(const Corners& c, float C0, float s, float t) {
  return (c.Y14 * c.X23 - c.Y23 * c.X14) * t + (c.Y12 * c.X34 - c.Y34 * c.X12) * s + C0;
}

// ESM by the 2 x 2 rule, and the torsion load EF; C0 is positive.
void formMatrix(const FieldProblem& P, ElementWork& E, const Corners& c) {
  const float* prop = P.PROP[E.MTYPE];
  for (int p = 1; p <= kGaussPoints; ++p) {
    const float s = kGaussS[p];
    const float t = kGaussT[p];
    const float D8 = jacobian8(c, E.C0, s, t);
    const float DETJ = D8 / 8.0f;
    const float BX[5] = {0.0f,
                         (c.Y24 - c.Y34 * s - c.Y23 * t) / D8,
                         (c.Y34 * s + c.Y14 * t - c.Y13) / D8,
                         (c.Y12 * s - c.Y24 - c.Y14 * t) / D8,
                         (c.Y13 - c.Y12 * s + c.Y23 * t) / D8};
    const float BY[5] = {0.0f,
                         (c.X34 * s + c.X23 * t - c.X24) / D8,
                         (c.X13 - c.X34 * s - c.X14 * t) / D8,
                         (c.X24 - c.X12 * s + c.X14 * t) / D8,
                         (c.X12 * s - c.X13 - c.X23 * t) / D8};
    float CX = DETJ;  // unit coefficients but for seepage and heat flow
    float CY = DETJ;
    if (P.NTYPE == 4 || P.NTYPE == 5) {
      CX = prop[1] * DETJ;
      CY = prop[2] * DETJ;
    }
    for (int i = 1; i <= 4; ++i)
      for (int j = i; j <= 4; ++j) E.ESM[i][j] += BX[i] * BX[j] * CX + BY[i] * BY[j] * CY;
  }
  for (int i = 1; i <= 4; ++i)
    for (int j = i + 1; j <= 4; ++j) E.ESM[j][i] = E.ESM[i][j];
  if (P.NTYPE == 1) {
    const float load = prop[2] * prop[1] * E.C0 / 4.0f * prop[3];  // THETA G C0 / 4 LENGTH
    for (int i = 1; i <= 4; ++i) E.EF[i] = load;
  }
}

// The torsion area weights of the corners by the 2 x 2 rule.
void formAreaWeights(ElementWork& E, const Corners& c) {
  for (int i = 1; i <= 4; ++i) E.W[i] = 0.0f;
  for (int p = 1; p <= kGaussPoints; ++p) {
    const float s = kGaussS[p];
    const float t = kGaussT[p];
    const float DETJ = jacobian8(c, E.C0, s, t) / 8.0f;
    E.W[1] += (1.0f - t) * (1.0f - s) * DETJ * 0.25f;
    E.W[2] += (1.0f - t) * (1.0f + s) * DETJ * 0.25f;
    E.W[3] += (1.0f + t) * (1.0f + s) * DETJ * 0.25f;
    E.W[4] += (1.0f + t) * (1.0f - s) * DETJ * 0.25f;
  }
}

// The corners of element n, with its material and C0 set in E.
Corners startElement(const FieldProblem& P, ElementWork& E, int n) {
  const Corners c = cornersOf(P, n);
  E.MTYPE = P.MAT[n];
  E.C0 = c.Y24 * c.X13 - c.Y13 * c.X24;
  return c;
}

}  // namespace

void elementMatrix(const FieldProblem& P, ElementWork& E, int n) {
  const Corners c = startElement(P, E, n);
  for (int i = 1; i <= 4; ++i) {
    E.EF[i] = 0.0f;
    for (int j = 1; j <= 4; ++j) E.ESM[i][j] = 0.0f;
  }
  if (E.C0 > 0.0f) formMatrix(P, E, c);  // the caller stops the run on any other C0
}

void centroidDerivatives(const FieldProblem& P, ElementWork& E, int n) {
  const Corners c = startElement(P, E, n);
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

int32_t bandWidth(const FieldProblem& P) {
  int64_t largest = 0;  // 64 bits: the corners of an element in error may hold any integers
  for (int n = 1; n <= P.NUMEL; ++n)
    for (int i = 1; i <= 4; ++i)
      for (int j = i + 1; j <= 4; ++j) {
        const int64_t d = std::llabs(int64_t{P.NODES[n][i]} - int64_t{P.NODES[n][j]});
        if (d > largest) largest = d;
      }
  return largest + 1 > INT32_MAX ? INT32_MAX : static_cast<int32_t>(largest + 1);
}

bool computeBandWidth(const FieldProblem& P, FieldSystem& S) {
  S.MBAND = bandWidth(P);
  recordio::writeFormatted(6, kBandWidthLine, {S.MBAND});
  if (S.MBAND <= MAXBW) return true;
  recordio::writeFormatted(6, kBandWidthTooLarge, {S.MBAND, MAXBW});
  return false;
}

}  // namespace fieldsolve
