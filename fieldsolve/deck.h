// fieldsolve/deck.h - reading one problem of the deck with its echo as input tables 1 to 6.
// Missing nodes and elements are generated, card numbers are checked, and every number that
// indexes a table is checked against it: a card in error is reported and counted in NERR (the
// problem is then not solved); a count beyond its table is reported and ends the reading.
#pragma once
#include <cstdint>  // int32_t

#include "fieldsolve/tables.h"

namespace fieldsolve {

// What readProblem found at the head of the next problem and in its cards.
enum class DeckStatus {
  ProblemRead,        // a problem is read and echoed (its card errors, if any, are in NERR)
  DeckClosed,         // the closing header (problem number < 1): nothing written
  CountOutsideTable,  // a count beyond its table: its message is the last record written
};

// readProblem - reads the next problem from unit 5 into P and echoes it on unit 6, adding the
// card errors to NERR. After CountOutsideTable the rest of the deck cannot be followed: the
// caller writes nothing more and ends the run.
DeckStatus readProblem(FieldProblem& P, StatementLists& L, int32_t& NERR);

}  // namespace fieldsolve
