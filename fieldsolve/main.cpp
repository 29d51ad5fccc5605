// fieldsolve/main.cpp - Tessan, steady two-dimensional field problems on four-node quadrilaterals.
// The driver: the console dialogue, the two files, then one pass of the stages per problem of the
// deck until the closing header. NERR counts card errors over the whole run, so one problem in
// error leaves every later problem of the deck read and echoed but not solved.
#include <cstdint>      // int32_t
#include <span>         // std::span
#include <string_view>  // std::string_view

#include "fieldsolve/assembly.h"
#include "fieldsolve/deck.h"
#include "fieldsolve/element.h"
#include "fieldsolve/formats.h"
#include "fieldsolve/results.h"
#include "fieldsolve/tables.h"
#include "recordio/recordio.h"

namespace {

fieldsolve::FieldProblem P;   // the problem being read or solved
fieldsolve::FieldSystem S;    // its banded system
fieldsolve::ElementWork E;    // the element operation's working values
fieldsolve::FieldResults R;   // the pairs of output table 2 and the torque
int32_t NERR = 0;             // card errors and elements without a valid material, whole run

// The dialogue names the data file (unit 5) and the output file (unit 6).
void openFiles() {
  char dataName[14], outputName[14];
  recordio::writeFormatted(recordio::consoleUnit, fieldsolve::kPromptDataFile);
  recordio::readFormatted(recordio::consoleUnit, fieldsolve::kFileName, {std::span<char>(dataName)});
  recordio::writeFormatted(recordio::consoleUnit, fieldsolve::kPromptOutputFile);
  recordio::readFormatted(recordio::consoleUnit, fieldsolve::kFileName,
                          {std::span<char>(outputName)});
  recordio::openUnit(5, std::string_view(dataName, sizeof dataName), "OLD");
  recordio::openUnit(6, std::string_view(outputName, sizeof outputName), "UNKNOWN");
}

// One problem after its deck has been read: band width, assembly, prescribed values, solution
// and results. A problem in error stops at its band width line.
void solveProblem() {
  if (!fieldsolve::computeBandWidth(P, S)) return;  // the message says: next problem
  if (NERR > 0) return;
  fieldsolve::clearSystem(P, S);
  E.phase = fieldsolve::Phase::Assembly;
  NERR = fieldsolve::assembleSystem(P, S, E);
  if (NERR > 0) return;
  for (int i = 1; i <= P.NBC; ++i)
    fieldsolve::imposeNodalValue(P, S, P.BCNODE[i], P.BCVAL[P.BCNODE[i]]);
  fieldsolve::solveBand(P, S);
  fieldsolve::printNodalValues(P, S);
  fieldsolve::printCentroidResults(P, S, E, R);
}

}  // namespace

int main(int argc, char** argv) {
  recordio::startRun(argc, argv);
  openFiles();
  while (fieldsolve::readProblem(P, NERR)) solveProblem();
  recordio::stopRun();  // the closing header ends the run with the standard stop text
}
