// fieldsolve/deck.h - reading one problem of the deck with its echo as input tables 1 to 6.
// Missing nodes and elements are generated, card numbers are checked, and every number that
// indexes a table is checked against it: a card in error is reported and counted in NERR (the
// problem is then not solved); a count beyond its table ends the run.
#pragma once
#include <cstdint>  // int32_t

#include "fieldsolve/tables.h"

namespace fieldsolve {

// readProblem - reads the next problem from unit 5 into P and echoes it on unit 6, adding the
// card errors to NERR; false, with nothing written, at the closing header (problem number < 1).
bool readProblem(FieldProblem& P, int32_t& NERR);

}  // namespace fieldsolve
