// onedim/driver.cpp - umbrik's driver: the stages in order over the structs of tables.h.
// Exports run; openFiles and jobEnd are its own. A stage that ends the run has written its
// message and returns false; only the driver writes the job end and stops.
#include "onedim/driver.h"

#include <span>         // std::span
#include <string_view>  // std::string_view

#include "onedim/assembly.h"
#include "onedim/deck.h"
#include "onedim/formats.h"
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
  recordio::writeList(recordio::consoleUnit, {"GIVE INPUT FILE:  "});
  recordio::readFormatted(5, kFileName, {std::span<char>(INFILE)});
  recordio::writeList(recordio::consoleUnit, {"GIVE OUTPUT FILE: "});
  recordio::readFormatted(5, kFileName, {std::span<char>(OUTFILE)});
  recordio::openUnit(8, std::string_view(INFILE, sizeof INFILE), "OLD");
  recordio::openUnit(6, std::string_view(OUTFILE, sizeof OUTFILE), "UNKNOWN");
}

// jobEnd - the closing line on unit 6 and on the console, then the stop.
[[noreturn]] void jobEnd() {
  recordio::writeFormatted(6, kJobEnd);
  recordio::writeFormatted(recordio::consoleUnit, kJobEnd);
  recordio::stopRun();
}

// stepInTime - types 3 and 4: the matrices stay fixed and each step is one pass, until the
// total time or the final degree of consolidation.
void stepInTime(const Deck& deck, System& system, TimeState& time) {
  do {
    beginStep(deck, time);
    solveTimeStep(deck, system);
  } while (reportStep(deck, system, time));
}

// solveDeck - the system of a read deck, its solution and its report.
void solveDeck(const Deck& deck, System& system, TimeState& time) {
  if (deck.NTYPE >= 3) setUpTime(deck, time);  // STEPS first: DT 0.0 ends the run here
  setUpSystem(deck, system);
  if (deck.NTYPE == 4) consolidationConstants(deck, time);
  assembleSystem(deck, system);
  if (deck.NTYPE >= 3) {
    stepInTime(deck, system, time);
    return;
  }
  solveSteady(deck, system);
  writeSteadyResults(deck, system);
}

}  // namespace

int run(int argc, char** argv) {
  recordio::startRun(argc, argv);
  Deck deck{};
  System system{};
  TimeState time{};
  DeckWork work{};
  openFiles();
  if (readDeck(deck, work)) solveDeck(deck, system, time);
  jobEnd();
}

}  // namespace onedim
