// fieldsolve/driver.h - the driver of Tessan: the console dialogue and the two files, the stages
// of one problem, and runObserved (run is runObserved unwatched), which owns every table and list
// of a run and ends it with the stop. Only it ends the run; the stages report their trouble and
// return. An observer (fieldsolve/observer.h) may watch the stages; the sequence exists here once.
#pragma once
#include <cstdint>  // int32_t

#include "fieldsolve/tables.h"

namespace fieldsolve {

struct Observer;  // fieldsolve/observer.h
struct Files;     // fieldsolve/observer.h

// How the stages of one problem ended.
enum class SolveStatus {
  Solved,        // solved and reported
  Unusable,      // solved and reported, but 32-bit rounding moved its results by more than 10%
  Unsolved,      // not solved for its card errors, its band width or a singular system: next problem
  NegativeArea,  // an element of non-positive area: its message is the last record written
};

// openFiles - opens the data file (unit 5, OLD) and the output file (unit 6, UNKNOWN): those of
// files when it is given, else the ones the console dialogue names.
void openFiles(const Files* files);

// solveProblem - one problem after its deck has been read: band width, assembly, prescribed
// values, solution and output tables, then the loss measured against the double shadow (W).
// A problem with card errors in the run (NERR above 0) stops after its band width line, as does
// one whose band width is beyond MAXBW; a singular system stops after its message. O sees the
// system as assembled and as imposed, and the results of a solved problem.
SolveStatus solveProblem(const FieldProblem& P, FieldSystem& S, ElementWork& E, FieldResults& R,
                         ShadowResults& W, StatementLists& L, int32_t NERR, const Observer& O);

// run - the whole run of the command line: the dialogue, then the problems of the deck until the
// closing header, a count outside its table or an element of negative area; ends with the stop,
// status 0 when every problem of the deck was solved with usable results and 2 otherwise.
int run(int argc, char** argv);

// runObserved - the same run, the one sequence of tessan's stages, with the observer called
// between them and at the end (fieldsolve/observer.h), and the two files named by files instead
// of the console dialogue when files is not null. run is runObserved with neither.
int runObserved(int argc, char** argv, const Observer& observer, const Files* files);

}  // namespace fieldsolve
