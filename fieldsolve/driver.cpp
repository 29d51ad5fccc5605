// fieldsolve/driver.cpp - the console dialogue, the two files, then one pass of the stages per
// problem of the deck. run owns the tables, zeroed at its start and kept from problem to problem;
// NERR counts card errors over the whole run, so one problem in error leaves every later problem
// of the deck read and echoed but not solved. A problem whose 32-bit results are not usable is
// reported in full and the run goes on; its status is 2. The observer's calls stand between the
// stages; each is made only when its pointer is set.
#include "fieldsolve/driver.h"

#include <cstdint>      // int32_t
#include <span>         // std::span
#include <string_view>  // std::string_view

#include "fieldsolve/assembly.h"
#include "fieldsolve/deck.h"
#include "fieldsolve/element.h"
#include "fieldsolve/formats.h"
#include "fieldsolve/observer.h"
#include "fieldsolve/results.h"
#include "fieldsolve/shadow.h"
#include "recordio/recordio.h"

namespace fieldsolve {

namespace {

// askFileName - one question of the dialogue. A typed answer keeps its first 14 characters; a
// command-line argument answers without the prompt and is kept whole.
void askFileName(const char* prompt, std::span<char> name) {
  if (recordio::commandArgumentLeft()) {
    recordio::readFormatted(recordio::consoleUnit, kFileNameArgument, {name});
    return;
  }
  recordio::writeFormatted(recordio::consoleUnit, prompt);
  recordio::readFormatted(recordio::consoleUnit, kFileName, {name});
}

}  // namespace

void openFiles(const Files* files) {
  if (files) {  // the caller named them: no dialogue
    recordio::openUnit(5, files->deck, "OLD");
    recordio::openUnit(6, files->report, "UNKNOWN");
    return;
  }
  char dataName[259];
  char outputName[259];
  askFileName(kPromptDataFile, dataName);
  askFileName(kPromptOutputFile, outputName);
  recordio::openUnit(5, std::string_view(dataName, sizeof dataName), "OLD");
  recordio::openUnit(6, std::string_view(outputName, sizeof outputName), "UNKNOWN");
}

SolveStatus solveProblem(const FieldProblem& P, FieldSystem& S, ElementWork& E, FieldResults& R,
                         ShadowResults& W, StatementLists& L, int32_t NERR, const Observer& O) {
  if (!computeBandWidth(P, S)) return SolveStatus::Unsolved;  // the message says: next problem
  if (NERR > 0) return SolveStatus::Unsolved;
  clearSystem(P, S);
  if (!assembleSystem(P, S, E)) return SolveStatus::NegativeArea;
  if (O.assembled) O.assembled(O.context, P, S);
  for (int i = 1; i <= P.NBC; ++i) imposeNodalValue(P, S, P.BCNODE[i], P.BCVAL[P.BCNODE[i]]);
  if (O.imposed) O.imposed(O.context, P, S);
  if (!solveBand(P, S)) return SolveStatus::Unsolved;  // the message says: next problem
  printNodalValues(P, S, L);
  printCentroidResults(P, S, E, R);
  const bool unusable = reportShadowLoss(P, S, R, W);  // its warning says so
  if (O.solved) O.solved(O.context, P, S, E, R, W);
  return unusable ? SolveStatus::Unusable : SolveStatus::Solved;
}

int run(int argc, char** argv) { return runObserved(argc, argv, Observer{}, nullptr); }

int runObserved(int argc, char** argv, const Observer& observer, const Files* files) {
  const Observer& O = observer;
  recordio::startRun(argc, argv);
  if (recordio::answerInfoOption(argc, argv, kUsage, kVersion)) {
    if (O.ended) O.ended(O.context, 0);
    return recordio::endRun();
  }
  FieldProblem P{};     // the problem being read or solved
  FieldSystem S{};      // its banded system
  ElementWork E{};      // the element operation's working values
  FieldResults R{};     // the pairs of output table 2, the line flows and the torque
  ShadowResults W{};    // the same results in double, from the shadow of the system
  StatementLists L{};   // the lists of the statements that carry a whole table
  int32_t NERR = 0;     // card errors, whole run
  openFiles(files);
  // A count outside its table or an element of negative area leaves the deck unfollowable: the
  // run ends with its message as the last record.
  int status = 0;       // 2 once a problem is left unsolved or the deck cannot be followed
  DeckStatus deck = DeckStatus::ProblemRead;
  for (;;) {
    deck = readProblem(P, L, NERR);
    if (O.deckRead) O.deckRead(O.context, P, deck);
    if (deck != DeckStatus::ProblemRead) break;
    const SolveStatus solved = solveProblem(P, S, E, R, W, L, NERR, O);
    if (O.problemEnded) O.problemEnded(O.context, P, solved);
    if (solved != SolveStatus::Solved) status = 2;
    if (solved == SolveStatus::NegativeArea) break;
  }
  if (deck == DeckStatus::CountOutsideTable) status = 2;
  if (O.ended) O.ended(O.context, status);
  recordio::stopRun(status);  // the standard stop text, after the closing header or a fatal message
}

}  // namespace fieldsolve
