// stress/element.cpp - element matrices of the quadrilateral from closed-form derivatives: the
// Jacobian determinant and the eight shape-function derivatives are bilinear in (s, t) and the
// six coordinate differences of the corners, so no Jacobian is inverted. Each formula is written
// once on the scalar type and evaluated left to right, every literal of that type: the float
// instantiation is the report's arithmetic, the double one the shadow's. The trace blocks are
// written apart from it, in 32 bits only.
#include "stress/element.h"

#include <span>         // std::span
#include <string_view>  // std::string_view

#include "quadrature/gauss.h"
#include "recordio/recordio.h"
#include "stress/formats.h"
#include "stress/tables.h"

namespace korvel {

namespace {

// traceRows - rows 1..rows of a matrix with `columns` values each, one write per row, then an
// empty record that closes the block.
template <int Columns>
void traceRows(const float (*matrix)[Columns], int rows, int columns, std::string_view format) {
  for (int i = 1; i <= rows; ++i) {
    recordio::Value row[kElementEquations] = {};
    for (int j = 1; j <= columns; ++j) row[j - 1] = matrix[i][j];
    recordio::writeFormatted(7, format, std::span<const recordio::Value>(row, columns));
  }
  recordio::writeList(7, {""});
}

// rejectElement - the negative-area messages on the report, the trace and the console.
void rejectElement(int e) {
  for (int unit : {6, 7, recordio::consoleUnit}) {
    recordio::writeList(unit, {"NEGATIVE AREA FOR ELEMENT NUMBER", e});
    recordio::writeList(unit, {"PROGRAM ENDING!"});
  }
}

// formDifferences - the six coordinate differences Xi - Xj and Yi - Yj of the corners.
template <class Real>
void formDifferences(GeometryOf<Real>& g) {
  g.X12 = g.XE[1] - g.XE[2];
  g.X13 = g.XE[1] - g.XE[3];
  g.X14 = g.XE[1] - g.XE[4];
  g.X23 = g.XE[2] - g.XE[3];
  g.X24 = g.XE[2] - g.XE[4];
  g.X34 = g.XE[3] - g.XE[4];
  g.Y12 = g.YE[1] - g.YE[2];
  g.Y13 = g.YE[1] - g.YE[3];
  g.Y14 = g.YE[1] - g.YE[4];
  g.Y23 = g.YE[2] - g.YE[3];
  g.Y24 = g.YE[2] - g.YE[4];
  g.Y34 = g.YE[3] - g.YE[4];
}

// hoopRow - the radius at (s, t) and row 4 of [B], the hoop strain N_i / r.
template <class Real>
void hoopRow(const GeometryOf<Real>& g, Real s, Real t, ElementMatrices<Real>& w) {
  Real N[kCorners + 1];
  shapeFunctions(s, t, N);
  w.RADIUS = g.XE[1] * N[1] + g.XE[2] * N[2] + g.XE[3] * N[3] + g.XE[4] * N[4];
  for (int i = 1; i <= kCorners; ++i) w.B[4][2 * i - 1] = N[i] / w.RADIUS;
}

// planeStressEntries, solidEntries - the entries of C before its factor, upper triangle.
template <class Real>
void planeStressEntries(Real nu, Real C[5][5]) {
  C[1][1] = Real(1);
  C[1][2] = nu;
  C[2][2] = Real(1);
  C[3][3] = (Real(1) - nu) / Real(2);
}

template <class Real>
void solidEntries(int ntype, Real nu, Real C[5][5]) {  // plane strain and axisymmetric
  C[1][1] = Real(1) - nu;
  C[1][2] = nu;
  C[2][2] = Real(1) - nu;
  C[3][3] = (Real(1) - Real(2) * nu) / Real(2);
  if (ntype != 3) return;
  C[1][4] = nu;
  C[2][4] = nu;
  C[4][4] = Real(1) - nu;
}

}  // namespace

int stressRows(int ntype) { return ntype == 3 ? 4 : 3; }

int cornersInUse(const Deck& deck, int e) {
  return deck.NOD[e][4] == deck.NOD[e][3] ? 3 : kCorners;
}

template <class Real>
GeometryOf<Real> formGeometry(const Deck& deck, int e) {
  GeometryOf<Real> g{};
  for (int c = 1; c <= kCorners; ++c) {
    g.I[c] = deck.NOD[e][c];
    g.XE[c] = Real(deck.X[g.I[c]]);
    g.YE[c] = Real(deck.Y[g.I[c]]);
  }
  formDifferences(g);
  g.XC = (g.XE[2] + g.XE[3] + g.XE[4] + g.XE[1]) / Real(4);
  g.YC = (g.YE[2] + g.YE[3] + g.YE[4] + g.YE[1]) / Real(4);
  g.AREA = (g.X13 * g.Y24 - g.Y13 * g.X24) / Real(2);
  return g;
}

template <class Real>
void shapeFunctions(Real s, Real t, Real N[kCorners + 1]) {
  N[1] = (Real(1) - s) * (Real(1) - t) * Real(0.25);
  N[2] = (s + Real(1)) * (Real(1) - t) * Real(0.25);
  N[3] = (s + Real(1)) * (t + Real(1)) * Real(0.25);
  N[4] = (t + Real(1)) * (Real(1) - s) * Real(0.25);
}

template <class Real>
void formStrainMatrix(int ntype, Real s, Real t, ElementMatrices<Real>& w) {
  const GeometryOf<Real>& g = w.GEOM;
  for (auto& row : w.B)
    for (Real& b : row) b = Real(0);
  w.DET = ((g.X13 * g.Y24 - g.Y13 * g.X24) + (g.Y12 * g.X34 - g.Y34 * g.X12) * s +
           (g.Y14 * g.X23 - g.Y23 * g.X14) * t) / Real(8);
  const Real D = Real(8) * w.DET;
  Real dNdx[kCorners + 1], dNdy[kCorners + 1];  // derivatives of the shape functions of corners 1..4
  dNdx[1] = (g.Y24 - g.Y34 * s - g.Y23 * t) / D;
  dNdy[1] = (-g.X24 + g.X34 * s + g.X23 * t) / D;
  dNdx[2] = (-g.Y13 + g.Y34 * s + g.Y14 * t) / D;
  dNdy[2] = (g.X13 - g.X34 * s - g.X14 * t) / D;
  dNdx[3] = (-g.Y24 + g.Y12 * s - g.Y14 * t) / D;
  dNdy[3] = (g.X24 - g.X12 * s + g.X14 * t) / D;
  dNdx[4] = (g.Y13 - g.Y12 * s + g.Y23 * t) / D;
  dNdy[4] = (-g.X13 + g.X12 * s - g.X23 * t) / D;
  for (int i = 1; i <= kCorners; ++i) {
    w.B[1][2 * i - 1] = dNdx[i];
    w.B[2][2 * i] = dNdy[i];
    w.B[3][2 * i - 1] = dNdy[i];
    w.B[3][2 * i] = dNdx[i];
  }
  if (ntype == 3) hoopRow(g, s, t, w);
}

template <class Real>
void formConstitutiveMatrix(const Deck& deck, int e, ElementMatrices<Real>& w) {
  w.MAT = deck.NOD[e][kElementMaterial];
  const Real nu = Real(deck.PR[w.MAT]);
  for (auto& row : w.C)
    for (Real& c : row) c = Real(0);
  Real factor = Real(0);
  if (deck.NTYPE == 2) {
    planeStressEntries(nu, w.C);
    factor = Real(deck.E[w.MAT]) / (Real(1) - nu * nu);
  } else {  // plane strain and axisymmetric share the factor
    solidEntries(deck.NTYPE, nu, w.C);
    factor = Real(deck.E[w.MAT]) / ((Real(1) - Real(2) * nu) * (Real(1) + nu));
  }
  const int n = stressRows(deck.NTYPE);
  for (int i = 1; i <= n; ++i) {
    for (int j = i; j <= n; ++j) {
      w.C[i][j] = w.C[i][j] * factor;
      w.C[j][i] = w.C[i][j];
    }
  }
}

template <class Real>
void formStressStrainProduct(int ntype, ElementMatrices<Real>& w) {
  const int n = stressRows(ntype);
  for (auto& row : w.CB)
    for (Real& cb : row) cb = Real(0);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= kElementEquations; ++j) {
      Real sum = Real(0);
      for (int k = 1; k <= n; ++k) sum = sum + w.C[i][k] * w.B[k][j];
      w.CB[i][j] = sum;
    }
  }
}

// The eight sums of a row go along side by side, k outermost: each is still its own sum over k in
// order, so it has the bits of one sum taken at a time.
template <class Real>
void addPointStiffness(int ntype, ElementMatrices<Real>& w) {
  const int n = stressRows(ntype);
  for (int i = 1; i <= kElementEquations; ++i) {
    Real sum[kElementEquations + 1] = {};
    for (int k = 1; k <= n; ++k) {
      const Real b = w.B[k][i];
      if (ntype == 3) {  // about the axis the integrand carries r
        for (int j = 1; j <= kElementEquations; ++j) sum[j] = sum[j] + b * w.CB[k][j] * w.DET * w.RADIUS;
      } else {
        for (int j = 1; j <= kElementEquations; ++j) sum[j] = sum[j] + b * w.CB[k][j] * w.DET;
      }
    }
    for (int j = 1; j <= kElementEquations; ++j) w.QK[i][j] = w.QK[i][j] + sum[j];
  }
}

template <class Real>
void scaleStiffness(Real h, ElementMatrices<Real>& w) {
  for (int i = 1; i <= kElementEquations; ++i)
    for (int j = 1; j <= kElementEquations; ++j) w.QK[i][j] = w.QK[i][j] * h;
}

// formStiffness - the stiffness stage without its trace or area test, for the double shadow:
// the same matrices in the same order as elementStiffness forms them.
template <class Real>
void formStiffness(const Deck& deck, int e, ElementMatrices<Real>& w) {
  for (auto& row : w.QK)
    for (Real& q : row) q = Real(0);
  formConstitutiveMatrix(deck, e, w);
  w.GEOM = formGeometry<Real>(deck, e);
  for (int g = 1; g <= quadrature::kGaussPoints; ++g) {
    formStrainMatrix(deck.NTYPE, Real(quadrature::kGaussS[g]), Real(quadrature::kGaussT[g]), w);
    formStressStrainProduct(deck.NTYPE, w);
    addPointStiffness(deck.NTYPE, w);
  }
  scaleStiffness(Real(deck.THICK[deck.NOD[e][kElementMaterial]]), w);
}

// Both instantiations: float for the report, double for the shadow.
#define KORVEL_ELEMENT_FORMS(Real)                                                          \
  template GeometryOf<Real> formGeometry<Real>(const Deck&, int);                          \
  template void shapeFunctions<Real>(Real, Real, Real[kCorners + 1]);                      \
  template void formStrainMatrix<Real>(int, Real, Real, ElementMatrices<Real>&);           \
  template void formConstitutiveMatrix<Real>(const Deck&, int, ElementMatrices<Real>&);    \
  template void formStressStrainProduct<Real>(int, ElementMatrices<Real>&);                \
  template void addPointStiffness<Real>(int, ElementMatrices<Real>&);                      \
  template void scaleStiffness<Real>(Real, ElementMatrices<Real>&);
KORVEL_ELEMENT_FORMS(float)
KORVEL_ELEMENT_FORMS(double)
#undef KORVEL_ELEMENT_FORMS
template void formStiffness<double>(const Deck&, int, ElementMatrices<double>&);

void traceStrainMatrix(int ntype, int e, float s, float t, const ElementWork& w) {
  recordio::writeFormatted(7, kTraceB, {e});
  recordio::writeFormatted(7, kTracePoint, {s, t});
  traceRows(w.B, stressRows(ntype), kElementEquations, kTraceRow8);
}

void traceConstitutiveMatrix(int ntype, int e, const ElementWork& w) {
  const int n = stressRows(ntype);
  recordio::writeFormatted(7, kTraceC, {e});
  traceRows(w.C, n, n, n == 3 ? kTraceRow3 : kTraceRow4);
}

void traceStressStrainProduct(int ntype, int e, const ElementWork& w) {
  recordio::writeFormatted(7, kTraceCB, {e});
  traceRows(w.CB, stressRows(ntype), kElementEquations, kTraceRow8);
}

void traceStiffness(std::string_view heading, std::string_view title, int e,
                    const ElementWork& w) {
  recordio::writeFormatted(7, heading);
  recordio::writeFormatted(7, title, {e});
  traceRows(w.QK, kElementEquations, kElementEquations, kTraceRow8);
}

bool elementGeometry(const Deck& deck, int e, ElementMatrices<float>& w) {
  w.GEOM = formGeometry<float>(deck, e);
  if (w.GEOM.AREA > 0.0f) return true;
  rejectElement(e);
  return false;
}

void strainMatrix(const Deck& deck, int e, float s, float t, ElementWork& w) {
  formStrainMatrix(deck.NTYPE, s, t, w);
  traceStrainMatrix(deck.NTYPE, e, s, t, w);
}

void constitutiveMatrix(const Deck& deck, int e, ElementWork& w) {
  formConstitutiveMatrix(deck, e, w);
  traceConstitutiveMatrix(deck.NTYPE, e, w);
}

void stressStrainProduct(const Deck& deck, int e, ElementWork& w) {
  formStressStrainProduct(deck.NTYPE, w);
  traceStressStrainProduct(deck.NTYPE, e, w);
}

bool elementStiffness(const Deck& deck, int e, ElementWork& w) {
  for (auto& row : w.QK)
    for (float& q : row) q = 0.0f;
  constitutiveMatrix(deck, e, w);
  if (!elementGeometry(deck, e, w)) return false;
  for (int g = 1; g <= quadrature::kGaussPoints; ++g) {
    strainMatrix(deck, e, quadrature::kGaussS[g], quadrature::kGaussT[g], w);
    stressStrainProduct(deck, e, w);
    addPointStiffness(deck.NTYPE, w);
  }
  traceStiffness(kTraceT1, kTraceBCB, e, w);
  scaleStiffness(deck.THICK[deck.NOD[e][kElementMaterial]], w);
  traceStiffness(kTraceT2, kTraceQK, e, w);
  return true;
}

}  // namespace korvel
