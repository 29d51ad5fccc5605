// fieldsolve/driver.cpp - the console dialogue, the two files, then one pass of the stages per
// problem of the deck. run owns the tables, zeroed at its start and kept from problem to problem;
// NERR counts card errors over the whole run, so one problem in error leaves every later problem
// of the deck read and echoed but not solved.
#include "fieldsolve/driver.h"

#include <cstdint>      // int32_t
#include <span>         // std::span
#include <string_view>  // std::string_view

#include "fieldsolve/assembly.h"
#include "fieldsolve/deck.h"
#include "fieldsolve/element.h"
#include "fieldsolve/formats.h"
#include "fieldsolve/results.h"
#include "recordio/recordio.h"

namespace fieldsolve {

void openFiles() {
  char dataName[14];
  char outputName[14];
  recordio::writeFormatted(recordio::consoleUnit, kPromptDataFile);
  recordio::readFormatted(recordio::consoleUnit, kFileName, {std::span<char>(dataName)});
  recordio::writeFormatted(recordio::consoleUnit, kPromptOutputFile);
  recordio::readFormatted(recordio::consoleUnit, kFileName, {std::span<char>(outputName)});
  recordio::openUnit(5, std::string_view(dataName, sizeof dataName), "OLD");
  recordio::openUnit(6, std::string_view(outputName, sizeof outputName), "UNKNOWN");
}

SolveStatus solveProblem(const FieldProblem& P, FieldSystem& S, ElementWork& E, FieldResults& R,
                         StatementLists& L, int32_t NERR) {
  if (!computeBandWidth(P, S)) return SolveStatus::Done;  // the message says: next problem
  if (NERR > 0) return SolveStatus::Done;
  clearSystem(P, S);
  if (!assembleSystem(P, S, E)) return SolveStatus::NegativeArea;
  for (int i = 1; i <= P.NBC; ++i) imposeNodalValue(P, S, P.BCNODE[i], P.BCVAL[P.BCNODE[i]]);
  solveBand(P, S);
  printNodalValues(P, S, L);
  printCentroidResults(P, S, E, R);
  return SolveStatus::Done;
}

int run(int argc, char** argv) {
  recordio::startRun(argc, argv);
  FieldProblem P{};     // the problem being read or solved
  FieldSystem S{};      // its banded system
  ElementWork E{};      // the element operation's working values
  FieldResults R{};     // the pairs of output table 2 and the torque
  StatementLists L{};   // the lists of the statements that carry a whole table
  int32_t NERR = 0;     // card errors, whole run
  openFiles();
  // A count outside its table or an element of negative area leaves the deck unfollowable: the
  // run ends with its message as the last record.
  while (readProblem(P, L, NERR) == DeckStatus::ProblemRead)
    if (solveProblem(P, S, E, R, L, NERR) == SolveStatus::NegativeArea) break;
  recordio::stopRun();  // the standard stop text, after the closing header or a fatal message
}

}  // namespace fieldsolve
