// onedim/deck.h - the start of a run: the console dialogue, the two files, the deck and its echo.
// readDeck fills the tables of tables.h from unit 8 and writes input tables 1A to 5C to unit 6;
// a card error or a deck beyond the tables ends the run with a message line and the job end.
#pragma once

namespace onedim {

// openFiles - asks for the deck and report names; opens unit 8 "OLD" and unit 6 "UNKNOWN".
void openFiles();

// readDeck - reads every record the problem type needs and echoes it; derives ELEN, the areas
// and the initial values.
void readDeck();

// jobEnd - the closing line on unit 6 and on the console, then the stop.
[[noreturn]] void jobEnd();

}  // namespace onedim
