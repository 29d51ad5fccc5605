// stress/element.cpp - element matrices of the quadrilateral from closed-form derivatives: the
// Jacobian determinant and the eight shape-function derivatives are bilinear in (s, t) and the
// six coordinate differences of the corners, so no Jacobian is inverted. All arithmetic is
// 32-bit, each formula evaluated left to right; the trace blocks are written apart from it.
#include "stress/element.h"

#include <span>         // std::span
#include <string_view>  // std::string_view

#include "quadrature/gauss.h"
#include "recordio/recordio.h"
#include "stress/formats.h"

namespace korvel {

namespace {

// traceRows - rows 1..rows of a matrix with `columns` values each, one write per row, then an
// empty record that closes the block.
template <int Columns>
void traceRows(const float (*matrix)[Columns], int rows, int columns, std::string_view format) {
  for (int i = 1; i <= rows; ++i) {
    recordio::Value row[8] = {0, 0, 0, 0, 0, 0, 0, 0};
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
void formDifferences(ElementGeometry& g) {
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
void hoopRow(const ElementGeometry& g, float s, float t, ElementWork& w) {
  float N[5];
  shapeFunctions(s, t, N);
  w.RADIUS = g.XE[1] * N[1] + g.XE[2] * N[2] + g.XE[3] * N[3] + g.XE[4] * N[4];
  for (int i = 1; i <= 4; ++i) w.B[4][2 * i - 1] = N[i] / w.RADIUS;
}

// planeStressEntries, solidEntries - the entries of C before its factor, upper triangle.
void planeStressEntries(float nu, float C[5][5]) {
  C[1][1] = 1.0f;
  C[1][2] = nu;
  C[2][2] = 1.0f;
  C[3][3] = (1.0f - nu) / 2.0f;
}

void solidEntries(int ntype, float nu, float C[5][5]) {  // plane strain and axisymmetric
  C[1][1] = 1.0f - nu;
  C[1][2] = nu;
  C[2][2] = 1.0f - nu;
  C[3][3] = (1.0f - 2.0f * nu) / 2.0f;
  if (ntype != 3) return;
  C[1][4] = nu;
  C[2][4] = nu;
  C[4][4] = 1.0f - nu;
}

}  // namespace

int stressRows(int ntype) { return ntype == 3 ? 4 : 3; }

ElementGeometry formGeometry(const Deck& deck, int e) {
  ElementGeometry g{};
  for (int c = 1; c <= 4; ++c) {
    g.I[c] = deck.NOD[e][c];
    g.XE[c] = deck.X[g.I[c]];
    g.YE[c] = deck.Y[g.I[c]];
  }
  formDifferences(g);
  g.XC = (g.XE[2] + g.XE[3] + g.XE[4] + g.XE[1]) / 4.0f;
  g.YC = (g.YE[2] + g.YE[3] + g.YE[4] + g.YE[1]) / 4.0f;
  g.AREA = (g.X13 * g.Y24 - g.Y13 * g.X24) / 2.0f;
  return g;
}

void shapeFunctions(float s, float t, float N[5]) {
  N[1] = (1.0f - s) * (1.0f - t) * 0.25f;
  N[2] = (s + 1.0f) * (1.0f - t) * 0.25f;
  N[3] = (s + 1.0f) * (t + 1.0f) * 0.25f;
  N[4] = (t + 1.0f) * (1.0f - s) * 0.25f;
}

void formStrainMatrix(int ntype, float s, float t, ElementWork& w) {
  const ElementGeometry& g = w.GEOM;
  for (auto& row : w.B)
    for (float& b : row) b = 0.0f;
  w.DET = ((g.X13 * g.Y24 - g.Y13 * g.X24) + (g.Y12 * g.X34 - g.Y34 * g.X12) * s +
           (g.Y14 * g.X23 - g.Y23 * g.X14) * t) / 8.0f;
  const float D = 8.0f * w.DET;
  float dNdx[5], dNdy[5];  // derivatives of the shape functions of corners 1..4
  dNdx[1] = (g.Y24 - g.Y34 * s - g.Y23 * t) / D;
  dNdy[1] = (-g.X24 + g.X34 * s + g.X23 * t) / D;
  dNdx[2] = (-g.Y13 + g.Y34 * s + g.Y14 * t) / D;
  dNdy[2] = (g.X13 - g.X34 * s - g.X14 * t) / D;
  dNdx[3] = (-g.Y24 + g.Y12 * s - g.Y14 * t) / D;
  dNdy[3] = (g.X24 - g.X12 * s + g.X14 * t) / D;
  dNdx[4] = (g.Y13 - g.Y12 * s + g.Y23 * t) / D;
  dNdy[4] = (-g.X13 + g.X12 * s - g.X23 * t) / D;
  for (int i = 1; i <= 4; ++i) {
    w.B[1][2 * i - 1] = dNdx[i];
    w.B[2][2 * i] = dNdy[i];
    w.B[3][2 * i - 1] = dNdy[i];
    w.B[3][2 * i] = dNdx[i];
  }
  if (ntype == 3) hoopRow(g, s, t, w);
}

void formConstitutiveMatrix(const Deck& deck, int e, ElementWork& w) {
  w.MAT = deck.NOD[e][5];
  const float nu = deck.PR[w.MAT];
  for (auto& row : w.C)
    for (float& c : row) c = 0.0f;
  float factor = 0.0f;
  if (deck.NTYPE == 2) {
    planeStressEntries(nu, w.C);
    factor = deck.E[w.MAT] / (1.0f - nu * nu);
  } else {  // plane strain and axisymmetric share the factor
    solidEntries(deck.NTYPE, nu, w.C);
    factor = deck.E[w.MAT] / ((1.0f - 2.0f * nu) * (1.0f + nu));
  }
  const int n = stressRows(deck.NTYPE);
  for (int i = 1; i <= n; ++i) {
    for (int j = i; j <= n; ++j) {
      w.C[i][j] = w.C[i][j] * factor;
      w.C[j][i] = w.C[i][j];
    }
  }
}

void formStressStrainProduct(int ntype, ElementWork& w) {
  const int n = stressRows(ntype);
  for (auto& row : w.CB)
    for (float& cb : row) cb = 0.0f;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= 8; ++j) {
      float sum = 0.0f;
      for (int k = 1; k <= n; ++k) sum = sum + w.C[i][k] * w.B[k][j];
      w.CB[i][j] = sum;
    }
  }
}

// The eight sums of a row go along side by side, k outermost: each is still its own sum over k in
// order, so it has the bits of one sum taken at a time.
void addPointStiffness(int ntype, ElementWork& w) {
  const int n = stressRows(ntype);
  for (int i = 1; i <= 8; ++i) {
    float sum[9] = {};
    for (int k = 1; k <= n; ++k) {
      const float b = w.B[k][i];
      if (ntype == 3) {  // about the axis the integrand carries r
        for (int j = 1; j <= 8; ++j) sum[j] = sum[j] + b * w.CB[k][j] * w.DET * w.RADIUS;
      } else {
        for (int j = 1; j <= 8; ++j) sum[j] = sum[j] + b * w.CB[k][j] * w.DET;
      }
    }
    for (int j = 1; j <= 8; ++j) w.QK[i][j] = w.QK[i][j] + sum[j];
  }
}

void scaleStiffness(float h, ElementWork& w) {
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j) w.QK[i][j] = w.QK[i][j] * h;
}

void traceStrainMatrix(int ntype, int e, float s, float t, const ElementWork& w) {
  recordio::writeFormatted(7, kTraceB, {e});
  recordio::writeFormatted(7, kTracePoint, {s, t});
  traceRows(w.B, stressRows(ntype), 8, kTraceRow8);
}

void traceConstitutiveMatrix(int ntype, int e, const ElementWork& w) {
  const int n = stressRows(ntype);
  recordio::writeFormatted(7, kTraceC, {e});
  traceRows(w.C, n, n, n == 3 ? kTraceRow3 : kTraceRow4);
}

void traceStressStrainProduct(int ntype, int e, const ElementWork& w) {
  recordio::writeFormatted(7, kTraceCB, {e});
  traceRows(w.CB, stressRows(ntype), 8, kTraceRow8);
}

void traceStiffness(std::string_view heading, std::string_view title, int e,
                    const ElementWork& w) {
  recordio::writeFormatted(7, heading);
  recordio::writeFormatted(7, title, {e});
  traceRows(w.QK, 8, 8, kTraceRow8);
}

bool elementGeometry(const Deck& deck, int e, ElementWork& w) {
  w.GEOM = formGeometry(deck, e);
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
  scaleStiffness(deck.THICK[deck.NOD[e][5]], w);
  traceStiffness(kTraceT2, kTraceQK, e, w);
  return true;
}

}  // namespace korvel
