// fieldsolve/deck.h - reading one problem of the deck with its echo as input tables 1 to 6.
// Missing nodes and elements are generated, card numbers are checked, and every number that
// indexes a table is checked against it: a card in error is reported and counted in NERR (the
// problem is then not solved); a count beyond its table is reported and ends the reading.
#pragma once
#include <cstdint>  // int32_t, INT32_MAX

#include "fieldsolve/tables.h"

namespace fieldsolve {

// What readProblem found at the head of the next problem and in its cards.
enum class DeckStatus {
  ProblemRead,        // a problem is read and echoed (its card errors, if any, are in NERR)
  DeckClosed,         // the closing header (problem number < 1): nothing written
  CountOutsideTable,  // a count beyond its table: its message is the last record written
};

// generateCoordinates - X and Y of nodes L..N-1 at equal spacing on the line from node L-1 to
// node N, as running sums in 32-bit reals; made(K) follows node K (the reader echoes it there).
// femtool check generates with it too.
template <class Made>
void generateCoordinates(float* X, float* Y, int32_t L, int32_t N, Made made) {
  const float DX = (X[N] - X[L - 1]) / static_cast<float>(N - L + 1);
  const float DY = (Y[N] - Y[L - 1]) / static_cast<float>(N - L + 1);
  for (int32_t K = L; K <= N - 1; ++K) {
    X[K] = X[K - 1] + DX;
    Y[K] = Y[K - 1] + DY;
    made(K);
  }
}

// nextCorner - a corner of a generated element: the same corner of the element before plus 1,
// kept at the top of the int range instead of wrapping (such a node is then refused).
constexpr int32_t nextCorner(int32_t before) { return before < INT32_MAX ? before + 1 : before; }

// readProblem - reads the next problem from unit 5 into P and echoes it on unit 6, adding the
// card errors to NERR. After CountOutsideTable the rest of the deck cannot be followed: the
// caller writes nothing more and ends the run.
DeckStatus readProblem(FieldProblem& P, StatementLists& L, int32_t& NERR);

}  // namespace fieldsolve
