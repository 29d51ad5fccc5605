// onedim/driver.cpp - umbrik's driver: the stages in order over the structs of tables.h.
// Exports run; openFiles and jobEnd are its own. A stage that ends the run has written its
// message and returns false; only the driver writes the job end and stops.
#include "onedim/driver.h"

#include <span>         // std::span
#include <string_view>  // std::string_view

#include "onedim/assembly.h"
#include "onedim/deck.h"
#include "onedim/formats.h"
#include "onedim/measure.h"
#include "onedim/results.h"
#include "onedim/tables.h"
#include "onedim/timestep.h"
#include "recordio/recordio.h"

namespace onedim {

namespace {

// openFiles - asks for the deck and report names; opens unit 8 "OLD" and unit 6 "UNKNOWN".
void openFiles() {
  char INFILE[80] = {};   // deck file name as typed
  char OUTFILE[80] = {};  // report file name as typed
  // An argument answers its question without the prompt.
  if (!recordio::commandArgumentLeft()) recordio::writeList(recordio::consoleUnit, {"GIVE INPUT FILE:  "});
  recordio::readFormatted(5, kFileName, {std::span<char>(INFILE)});
  if (!recordio::commandArgumentLeft()) recordio::writeList(recordio::consoleUnit, {"GIVE OUTPUT FILE: "});
  recordio::readFormatted(5, kFileName, {std::span<char>(OUTFILE)});
  recordio::openUnit(8, std::string_view(INFILE, sizeof INFILE), "OLD");
  recordio::openUnit(6, std::string_view(OUTFILE, sizeof OUTFILE), "UNKNOWN");
}

// jobEnd - the closing line on unit 6 and on the console, then the stop with status 0 for a
// solved deck and 2 for one that a deck fault stopped or whose results are unusable.
[[noreturn]] void jobEnd(int status) {
  recordio::writeFormatted(6, kJobEnd);
  recordio::writeFormatted(recordio::consoleUnit, kJobEnd);
  recordio::stopRun(status);
}

// stepInTime - types 3 and 4: the matrices stay fixed and each step is one pass, until the
// total time or the final degree of consolidation.
bool stepInTime(const Deck& deck, System& system, TimeState& time) {
  do {
    beginStep(deck, time);
    if (!solveTimeStep(deck, system)) return false;
  } while (reportStep(deck, system, time));
  return true;
}

// solveDeck - the system of a read deck, its solution and its report; status 2 for a singular
// system or for results that 32-bit rounding has left unusable (the report written in full), 0
// otherwise.
int solveDeck(const Deck& deck, System& system, TimeState& time) {
  if (deck.NTYPE >= 3) {
    setUpTime(deck, time);  // STEPS first: DT 0.0 ends the run here
    warnUnmatchedOutputTimes(deck, time);
  }
  setUpSystem(deck, system);
  if (deck.NTYPE == 4) consolidationConstants(deck, time);
  assembleSystem(deck, system);
  if (deck.NTYPE >= 3) {
    if (!stepInTime(deck, system, time)) return 2;
    return reportRunLoss(time.LOSS) ? 2 : 0;
  }
  if (!solveSteady(deck, system)) return 2;
  writeSteadyResults(deck, system);
  return reportRunLoss(steadyLoss(deck, system)) ? 2 : 0;
}

}  // namespace

int run(int argc, char** argv) {
  recordio::startRun(argc, argv);
  if (recordio::answerInfoOption(argc, argv, kUsage, kVersion)) return recordio::endRun();
  Deck deck{};
  System system{};
  TimeState time{};
  DeckWork work{};
  openFiles();
  jobEnd(readDeck(deck, work) ? solveDeck(deck, system, time) : 2);
}

}  // namespace onedim
