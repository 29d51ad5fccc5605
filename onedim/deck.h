// onedim/deck.h - the deck and its echo: input tables 1A to 5C.
// Exports readDeck, materialRefused, tooManySteps, spreadAreas and spreadInitialValues. readDeck
// fills the deck from unit 8 and writes the echo to unit 6. A card error or a deck beyond the
// tables writes its message line and makes readDeck return false; the caller then writes nothing
// more before the job end.
#pragma once

#include "onedim/tables.h"

namespace onedim {

// readDeck - reads every record the problem type needs and echoes it; derives ELEN, the areas
// and the initial values. False after a message that ends the run.
bool readDeck(Deck& deck, DeckWork& work);

// materialRefused - a material the deck refuses: a negative K (an indefinite stiffness or
// conduction matrix) or, in types 3 and 4, a negative C_MV or RO_DEN (an indefinite capacity).
bool materialRefused(int NTYPE, float K, float C_MV, float RO_DEN);

// tooManySteps - TTOTAL / DT (in double, so that no quotient of two reals overflows) above
// MAXSTEPS for a DT above 0: a step count the stepping cannot reach in reasonable time.
bool tooManySteps(float DT, float TTOTAL);

// The deck's rules for what its area and initial-value records leave implicit, on plain 1-based
// arrays (entry 0 unused) in 32-bit arithmetic: the program's reader applies them to its tables
// after each record, femtool to a chain of any length. Y and ELEN are as the node cards leave
// them (ELEN(e) = Y(e + 1) - Y(e)).

// spreadAreas - AREA(1..NUMNP - 1) from what the area record gave by IAREA: 2 the end areas
// AREA(1) and AREA(NUMNP - 1), the inner ones on the line through them by the position of each
// element's mid-point; 3 every area as given; any other one area AREA(1) for all.
void spreadAreas(int IAREA, int NUMNP, const float* Y, const float* ELEN, float* AREA);

// spreadInitialValues - VINIT(1..NUMNP) likewise by INIOPT: 2 the inner nodes on the line through
// VINIT(1) and VINIT(NUMNP) by Y; 3 every value as given; any other one value VINIT(1) for all.
void spreadInitialValues(int INIOPT, int NUMNP, const float* Y, float* VINIT);

}  // namespace onedim
