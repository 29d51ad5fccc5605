// stress/element.cpp - element matrices of the quadrilateral from closed-form derivatives: the
// Jacobian determinant and the eight shape-function derivatives are bilinear in (s, t) and the
// six coordinate differences of the corners, so no Jacobian is inverted. All arithmetic is
// 32-bit, each formula evaluated left to right.
#include "stress/element.h"

#include <cmath>        // std::sqrt
#include <span>         // std::span
#include <string_view>  // std::string_view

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
    recordio::Value row[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (int j = 1; j <= columns; ++j) row[j - 1] = matrix[i][j];
    recordio::writeFormatted(7, format, std::span<const recordio::Value>(row, columns));
  }
  recordio::writeList(7, {""});
}

// stressRows - NSTR, the strain and stress rows in use: 4 when axisymmetric, else 3.
int stressRows() { return NTYPE == 3 ? 4 : 3; }

// rejectElement - the negative-area messages on the report, the trace and the console; stop.
[[noreturn]] void rejectElement(int e) {
  for (int unit : {6, 7, recordio::consoleUnit}) {
    recordio::writeList(unit, {"NEGATIVE AREA FOR ELEMENT NUMBER", e});
    recordio::writeList(unit, {"PROGRAM ENDING!"});
  }
  recordio::stopRun();
}

}  // namespace

void elementGeometry(int e) {
  ElementGeometry& g = GEOM;
  for (int c = 1; c <= 4; ++c) {
    g.I[c] = NOD[e][c];
    g.XE[c] = X[g.I[c]];
    g.YE[c] = Y[g.I[c]];
  }
  g.X12 = g.XE[1] - g.XE[2], g.X13 = g.XE[1] - g.XE[3], g.X14 = g.XE[1] - g.XE[4];
  g.X23 = g.XE[2] - g.XE[3], g.X24 = g.XE[2] - g.XE[4], g.X34 = g.XE[3] - g.XE[4];
  g.Y12 = g.YE[1] - g.YE[2], g.Y13 = g.YE[1] - g.YE[3], g.Y14 = g.YE[1] - g.YE[4];
  g.Y23 = g.YE[2] - g.YE[3], g.Y24 = g.YE[2] - g.YE[4], g.Y34 = g.YE[3] - g.YE[4];
  g.XC = (g.XE[2] + g.XE[3] + g.XE[4] + g.XE[1]) / 4.0f;
  g.YC = (g.YE[2] + g.YE[3] + g.YE[4] + g.YE[1]) / 4.0f;
  g.AREA = (g.X13 * g.Y24 - g.Y13 * g.X24) / 2.0f;
  if (!(g.AREA > 0.0f)) rejectElement(e);
}

void gaussPoint(int g, float& s, float& t) {
  const float root3 = std::sqrt(3.0f);
  const float signS[5] = {0.0f, -1.0f, 1.0f, 1.0f, -1.0f};
  const float signT[5] = {0.0f, -1.0f, -1.0f, 1.0f, 1.0f};
  s = signS[g] / root3;
  t = signT[g] / root3;
}

void shapeFunctions(float s, float t, float N[5]) {
  N[1] = (1.0f - s) * (1.0f - t) * 0.25f;
  N[2] = (s + 1.0f) * (1.0f - t) * 0.25f;
  N[3] = (s + 1.0f) * (t + 1.0f) * 0.25f;
  N[4] = (t + 1.0f) * (1.0f - s) * 0.25f;
}

void computeStrainMatrix(float s, float t) {
  const ElementGeometry& g = GEOM;
  for (auto& row : B)
    for (float& b : row) b = 0.0f;
  DET = ((g.X13 * g.Y24 - g.Y13 * g.X24) + (g.Y12 * g.X34 - g.Y34 * g.X12) * s +
         (g.Y14 * g.X23 - g.Y23 * g.X14) * t) / 8.0f;
  const float D = 8.0f * DET;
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
    B[1][2 * i - 1] = dNdx[i];
    B[2][2 * i] = dNdy[i];
    B[3][2 * i - 1] = dNdy[i];
    B[3][2 * i] = dNdx[i];
  }
  if (NTYPE != 3) return;
  float N[5];  // the radius at the point, and the hoop strain row N_i / r
  shapeFunctions(s, t, N);
  RADIUS = g.XE[1] * N[1] + g.XE[2] * N[2] + g.XE[3] * N[3] + g.XE[4] * N[4];
  for (int i = 1; i <= 4; ++i) B[4][2 * i - 1] = N[i] / RADIUS;
}

void strainMatrix(int e, float s, float t) {
  computeStrainMatrix(s, t);
  recordio::writeFormatted(7, kTraceB, {e});
  recordio::writeFormatted(7, kTracePoint, {s, t});
  traceRows(B, stressRows(), 8, kTraceRow8);
}

void constitutiveMatrix(int e) {
  MAT = NOD[e][5];
  const float nu = PR[MAT];
  for (auto& row : C)
    for (float& c : row) c = 0.0f;
  float factor = 0.0f;
  if (NTYPE == 2) {  // plane stress
    C[1][1] = 1.0f, C[1][2] = nu, C[2][2] = 1.0f, C[3][3] = (1.0f - nu) / 2.0f;
    factor = E[MAT] / (1.0f - nu * nu);
  } else {  // plane strain and axisymmetric share the factor
    C[1][1] = 1.0f - nu, C[1][2] = nu, C[2][2] = 1.0f - nu;
    C[3][3] = (1.0f - 2.0f * nu) / 2.0f;
    if (NTYPE == 3) C[1][4] = nu, C[2][4] = nu, C[4][4] = 1.0f - nu;
    factor = E[MAT] / ((1.0f - 2.0f * nu) * (1.0f + nu));
  }
  const int n = stressRows();
  for (int i = 1; i <= n; ++i) {
    for (int j = i; j <= n; ++j) {
      C[i][j] = C[i][j] * factor;
      C[j][i] = C[i][j];
    }
  }
  recordio::writeFormatted(7, kTraceC, {e});
  traceRows(C, n, n, n == 3 ? kTraceRow3 : kTraceRow4);
}

void stressStrainProduct(int e) {
  const int n = stressRows();
  for (auto& row : CB)
    for (float& cb : row) cb = 0.0f;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= 8; ++j) {
      float sum = 0.0f;
      for (int k = 1; k <= n; ++k) sum = sum + C[i][k] * B[k][j];
      CB[i][j] = sum;
    }
  }
  recordio::writeFormatted(7, kTraceCB, {e});
  traceRows(CB, n, 8, kTraceRow8);
}

void elementStiffness(int e) {
  for (auto& row : QK)
    for (float& q : row) q = 0.0f;
  constitutiveMatrix(e);
  elementGeometry(e);
  const int n = stressRows();
  for (int g = 1; g <= 4; ++g) {
    float s, t;
    gaussPoint(g, s, t);
    strainMatrix(e, s, t);
    stressStrainProduct(e);
    for (int i = 1; i <= 8; ++i) {
      for (int j = 1; j <= 8; ++j) {
        float sum = 0.0f;
        for (int k = 1; k <= n; ++k) {
          float term = B[k][i] * CB[k][j] * DET;
          if (NTYPE == 3) term = term * RADIUS;  // about the axis the integrand carries r
          sum = sum + term;
        }
        QK[i][j] = QK[i][j] + sum;
      }
    }
  }
  recordio::writeFormatted(7, kTraceT1);
  recordio::writeFormatted(7, kTraceBCB, {e});
  traceRows(QK, 8, 8, kTraceRow8);
  const float h = THICK[NOD[e][5]];
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j) QK[i][j] = QK[i][j] * h;
  recordio::writeFormatted(7, kTraceT2);
  recordio::writeFormatted(7, kTraceQK, {e});
  traceRows(QK, 8, 8, kTraceRow8);
}

}  // namespace korvel
