// stress/driver.h - a whole run of korvel and the stages that belong to the driver: the console
// dialogue with the three files, and the band width of the mesh with its report and check.
// run owns the deck, the system and the element work; of korvel's code it alone calls the stop.
#pragma once

#include "stress/observer.h"
#include "stress/tables.h"

namespace korvel {

// run - one run from the command line: the file prefix, the deck and its echo, the band width
// check, assembly, the two phases of the band solution, the nodal displacements and the
// centroid stresses. Returns the exit status; a refused deck or element stops the run instead.
// The program's main: runObserved with no observer and the console dialogue.
int run(int argc, char** argv);

// runObserved - the same run, the one sequence of korvel's stages, with the observer called
// after each stage and at the end (stress/observer.h), and the files named by files instead of
// the console dialogue when files is not null.
int runObserved(int argc, char** argv, const Observer& observer, const Files* files);

// openFiles - opens the files named by files; without them asks for the file prefix and opens
// PREFIX.dat (unit 5, OLD), PREFIX.out (unit 6, REPLACE) and PREFIX.mtx (unit 7, REPLACE).
void openFiles(const Files* files);

// solveSystem - solves the shadow first (solveShadow): a double pivot that fails the singular
// test writes the node and direction of its equation to the report and the console and returns
// false. Otherwise factorises AK in 32 bits (no pivot test: an exactly zero pivot traps) and
// substitutes, R then the displacements.
bool solveSystem(const Deck& deck, System& system, Shadow& shadow);

// bandWidth - IBAND = 2 x (largest node-number difference within an element) + 2.
int bandWidth(const Deck& deck);

// checkBandwidth - sets IBAND and NEQ, writes the band width block to the trace and the
// console; an IBAND above MAXBW writes the block and the message to the report and returns false.
bool checkBandwidth(const Deck& deck, System& system);

}  // namespace korvel
