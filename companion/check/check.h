// companion/check/check.h - femtool check: every finding about a deck, with its line and a fix.
// checkDeckFile is also the hook that other subcommands (mesh) call on a deck they wrote;
// it returns the exit status: 0 clean, 2 with findings, 1 when the deck cannot be read.
#pragma once
#include <ostream>  // std::ostream
#include <string>   // std::string

#include "companion/deck/deck_text.h"
#include "companion/deck/findings.h"
#include "companion/model/program.h"

namespace femtool {

// checkDeckText - the findings of a deck of the given program: its cards, then its mesh.
Findings checkDeckText(const DeckText& deck, Program program);

// checkProgramRun - the deck file run through its program's own stages in process, as plot and
// export run it: a run that stops (a pivot the band solution cannot tell from zero, a trap) is
// an error finding "program-stops" that names the stage and the program's message.
void checkProgramRun(const std::string& deck, Program program, Findings& out);

// checkDeckAndRun - checkDeckText, then checkProgramRun when it finds no warning or error.
Findings checkDeckAndRun(const DeckText& text, const std::string& deck, Program program);

// writeChecked - the findings of checkDeckAndRun for the deck text read from the file named
// deck, as text or JSON, without the notes when quiet; returns 0 clean or 2 with findings.
int writeChecked(const DeckText& text, const std::string& deck, Program program, bool json,
                 std::ostream& out, bool quiet);

// checkDeckFile - reads the deck, then writeChecked; 1 when the deck cannot be read.
int checkDeckFile(const std::string& deck, Program program, bool json, std::ostream& out);

}  // namespace femtool
