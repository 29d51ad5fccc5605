// bandsolve/band.h - the symmetric band equations that all three programs share.
// Band<Real> views a program's own band table (rows x columns, row-major); imposeValue,
// factorBand and substituteBand work on it in place in a fixed order of operations, so every
// 32-bit result is the same on every machine. Each is written once on the scalar type: the float
// instantiation is the report's arithmetic, the double one the shadow that measures it, and the
// double elimination is where a singular system is found.
#pragma once

namespace bandsolve {

// BandMatrix - upper band of a symmetric matrix, 1-based:
//   at(i, j) = A(i, i+j-1), column 1 the diagonal, 1 <= i <= rows, 1 <= j <= columns.
// Storage is row-major, so the entries of one row lie side by side:
//   entries[(i-1)*columns + (j-1)] = at(i, j).
template <class Real>
struct Band {
  Real* entries;
  int rows;
  int columns;

  Real& at(int i, int j) { return entries[(i - 1) * columns + (j - 1)]; }
  Real at(int i, int j) const { return entries[(i - 1) * columns + (j - 1)]; }
};

using BandMatrix = Band<float>;  // the report's band

// addElementMatrix - adds an element matrix into the band by the equation numbers of its rows.
//   BAND [in,out] the band being assembled; BAND(LM(i), LM(j)-LM(i)+1) += KE(i,j) for every
//                 coupling on or above the diagonal (LM(j) >= LM(i)); the others are not stored.
//   LM   [in]     LM(1..N): the equation of each row of KE (LM(0) unused); a repeated equation
//                 (the corner a triangle repeats) gathers both rows.
//   KE   [in]     the element matrix, KE(1..N, 1..N) (row and column 0 unused).
// Each entry is added as BAND = BAND + KE, row i by row i and column j by column j, so the sums
// of every program keep their order. The caller's band width covers every coupling.
template <class Real, int M>
void addElementMatrix(Band<Real>& BAND, const int (&LM)[M], const Real (&KE)[M][M]) {
  for (int i = 1; i < M; ++i) {
    for (int j = 1; j < M; ++j) {
      const int k = LM[j] - LM[i] + 1;  // band column of the coupling; below the diagonal if < 1
      if (k > 0) BAND.at(LM[i], k) = BAND.at(LM[i], k) + KE[i][j];
    }
  }
}

// imposeValue - makes equation n state that variable n equals v.
//   BAND  [in,out] the assembled band; the couplings of n are moved to RHS and zeroed,
//                  BAND(n,1) = 1.0.
//   RHS   [in,out] right-hand side, entries 1..NEQ (RHS[0] unused); RHS(n) = v on exit.
//   NEQ   [in]     number of equations, 1 <= n <= NEQ <= BAND.rows.
//   IBAND [in]     band width in use, 1 <= IBAND <= BAND.columns.
template <class Real>
void imposeValue(Band<Real>& BAND, Real* RHS, int NEQ, int IBAND, int n, Real v);

// Imposed - one change that imposeValue makes to RHS: RHS(k) = RHS(k) - c * v, or, when set,
// RHS(k) = v.
template <class Real>
struct Imposed {
  int k;
  Real c;
  Real v;
  bool set;
};

using ImposedTerm = Imposed<float>;

// imposeValueRecorded - imposeValue, with the changes it makes to RHS appended, in its order, to
//   TERMS [out]    TERMS(COUNT..): at most 2*IBAND-1 of them;
//   COUNT [in,out] the terms recorded so far.
// The changes depend only on BAND and v, so a system whose BAND is again the same before the same
// impositions takes the same changes of its right-hand side from replayImposition.
template <class Real>
void imposeValueRecorded(Band<Real>& BAND, Real* RHS, int NEQ, int IBAND, int n, Real v,
                         Imposed<Real>* TERMS, int& COUNT);

// replayImposition - the recorded changes TERMS(0..COUNT-1) on RHS, in order: bit for bit what
// the impositions that recorded them do to a right-hand side.
template <class Real>
void replayImposition(const Imposed<Real>* TERMS, int COUNT, Real* RHS);

// kSingularTolerance - a pivot p of the double elimination of equation i fails when
// |p| <= tolerance * |d|, d the diagonal of equation i as assembled (after the prescribed
// values), p = 0 included; this is the tolerance unless a program passes its own. In a system
// whose exact pivot is zero (a mesh free to move, a field with nothing prescribed) what is left
// is rounding: for korvel's meshes of one material at most 5.3e-14 of |d| (a cantilever 400 times
// as long as it is deep, unclamped), while the smallest pivot of a regular korvel mesh the tables
// admit is 9.0e-9 of |d| (the same cantilever clamped). 2^-36 (1.5e-11) stands a factor of 275
// above the first and 620 below the second. A material contrast breaks the measure: rounding of
// the large entries reaches the pivots of the soft part, so that a field free of prescribed
// values with a part a million times as conductive leaves 7.6e-9 of |d| (tessan, which passes
// 2^-24), and a free chain of stiffnesses 1e12 apart 1.5e-3 (umbrik, which bounds the rounding
// of its chain's pivots besides). A free system this test lets through is solved in double from
// rounding; its 32-bit results then differ from the shadow's far beyond kLossUnusable.
constexpr double kSingularTolerance = 0x1p-36;

// keepDiagonal - DIAG(i) = BAND(i,1), i = 1..NEQ (DIAG[0] unused): the diagonal the pivot test of
// factorBand reads, kept before the factorisation overwrites it.
template <class Real>
void keepDiagonal(const Band<Real>& BAND, int NEQ, Real* DIAG);

// factorBand - factorises the symmetric band matrix in place, without pivoting.
//   BAND  [in,out] on entry BAND(i,j) = A(i, i+j-1), 1 <= j <= mr(i) = min(IBAND, NEQ-i+1);
//                  on exit pivots in column 1, multipliers in columns 2..mr(i).
//   NEQ   [in]     number of equations, NEQ >= 1.
//   IBAND [in]     band width in use, 1 <= IBAND <= BAND.columns.
//   DIAG  [in]     the diagonal as assembled (keepDiagonal), or null: no pivot test.
//   tolerance [in] the fraction of DIAG(i) a pivot must exceed (see kSingularTolerance).
// Storage for NEQ = 4, IBAND = 3 (* never read or written):
//          j=1  j=2  j=3
//     i=1  a11  a12  a13
//     i=2  a22  a23  a24
//     i=3  a33  a34   *
//     i=4  a44   *    *
// Returns 0, or the first equation i whose pivot p has |p| <= tolerance * |DIAG(i)| (only with
// DIAG); the factorisation stops before that pivot divides anything, and BAND is then of no
// further use. Without DIAG (the report's 32-bit factorisation, after the double one has found
// the system regular) every pivot divides: an exactly zero one is reported by the trap.
template <class Real>
int factorBand(Band<Real>& BAND, int NEQ, int IBAND, const Real* DIAG,
               double tolerance = kSingularTolerance);

// substituteBand - turns RHS into the solution, with BAND as factorBand left it.
//   BAND  [in]     the factorised band.
//   RHS   [in,out] right-hand side on entry, solution on exit, entries 1..NEQ.
//   NEQ, IBAND     as for factorBand.
template <class Real>
void substituteBand(const Band<Real>& BAND, Real* RHS, int NEQ, int IBAND);

// substitutePair - substituteBand on the report's system (A, R) and on its shadow (B, S), of
// the same NEQ and IBAND: every result the same bit as substituteBand gives it. A band of two
// columns (umbrik's chain) is substituted in one loop, the two chains of dependent operations
// side by side.
void substitutePair(const Band<float>& A, float* R, const Band<double>& B, double* S, int NEQ,
                    int IBAND);

}  // namespace bandsolve
