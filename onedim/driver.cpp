// onedim/driver.cpp - umbrik's driver: the stages in order over the structs of tables.h.
// Exports run and runObserved; openFiles and jobEnd are its own. A stage that ends the run has
// written its message and returns false; only the driver writes the job end and stops. The
// observer's calls stand between the stages; each is made only when its pointer is set.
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

// openFiles - opens unit 8 "OLD" on the deck and unit 6 "UNKNOWN" on the report: those of files
// when it is given, else the names the console dialogue asks for.
void openFiles(const Files* files) {
  if (files) {  // the caller named them: no dialogue
    recordio::openUnit(8, files->deck, "OLD");
    recordio::openUnit(6, files->report, "UNKNOWN");
    return;
  }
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

// jobEnd - the closing line on unit 6 and on the console, the observer's end, then the stop with
// status 0 for a solved deck and 2 for one that a deck fault stopped or whose results are unusable.
[[noreturn]] void jobEnd(const Observer& O, int status) {
  recordio::writeFormatted(6, kJobEnd);
  recordio::writeFormatted(recordio::consoleUnit, kJobEnd);
  if (O.ended) O.ended(O.context, status);
  recordio::stopRun(status);
}

// stepInTime - types 3 and 4: the matrices stay fixed and each step is one pass, until the
// total time or the final degree of consolidation.
bool stepInTime(const Deck& deck, System& system, TimeState& time, const Observer& O) {
  bool goOn = true;
  while (goOn) {
    beginStep(deck, time);
    if (!solveTimeStep(deck, system)) return false;
    goOn = reportStep(deck, system, time);
    if (time.PRINTED && O.stepPrinted) O.stepPrinted(O.context, deck, system, time);
  }
  return true;
}

// solveDeck - the system of a read deck, its solution and its report; status 2 for a singular
// system or for results that 32-bit rounding has left unusable (the report written in full), 0
// otherwise.
int solveDeck(const Deck& deck, System& system, TimeState& time, const Observer& O) {
  if (deck.NTYPE >= 3) {
    setUpTime(deck, time);  // STEPS first: DT 0.0 ends the run here
    warnUnmatchedOutputTimes(deck, time);
  }
  setUpSystem(deck, system);
  if (deck.NTYPE == 4) consolidationConstants(deck, time);
  assembleSystem(deck, system);
  if (O.assembled) O.assembled(O.context, deck, system);
  RunLoss loss{};
  if (deck.NTYPE >= 3) {
    if (!stepInTime(deck, system, time, O)) return 2;
    loss = time.LOSS;
  } else {
    if (!solveSteady(deck, system)) return 2;
    writeSteadyResults(deck, system);
    loss = steadyLoss(deck, system);
  }
  const bool unusable = reportRunLoss(loss);
  if (O.solved) O.solved(O.context, deck, system, time, loss);
  return unusable ? 2 : 0;
}

}  // namespace

int run(int argc, char** argv) { return runObserved(argc, argv, Observer{}, nullptr); }

int runObserved(int argc, char** argv, const Observer& observer, const Files* files) {
  const Observer& O = observer;
  recordio::startRun(argc, argv);
  if (recordio::answerInfoOption(argc, argv, kUsage, kVersion)) {
    if (O.ended) O.ended(O.context, 0);
    return recordio::endRun();
  }
  Deck deck{};
  System system{};
  TimeState time{};
  DeckWork work{};
  openFiles(files);
  if (!readDeck(deck, work)) jobEnd(O, 2);
  if (O.deckRead) O.deckRead(O.context, deck);
  jobEnd(O, solveDeck(deck, system, time, O));
}

}  // namespace onedim
