// stress/driver.cpp - run, the driver of korvel: the stages in order over the tables it owns,
// the console dialogue with the file names derived from the prefix (or the files the caller
// names), the band width report, and the observer's calls after each stage and at the end.
// The prefix is one free-form text of at most 36 characters; each file name is its non-blank
// part followed by a lower-case suffix, blank-padded to 40 characters. Of korvel's code only run
// calls the stop; a failed read or a trapped division ends the run inside the record layer.
#include "stress/driver.h"

#include <cstdint>      // int32_t
#include <cstdlib>      // std::abs
#include <cstring>      // std::memcpy, std::memset
#include <span>         // std::span
#include <string_view>  // std::string_view

#include "bandsolve/band.h"
#include "recordio/recordio.h"
#include "stress/assembly.h"
#include "stress/deck.h"
#include "stress/formats.h"
#include "stress/results.h"
#include "stress/shadow.h"

namespace korvel {

namespace {

using recordio::consoleUnit;

// fileName - the first L characters of the prefix, then the suffix, blank-padded to 40.
void fileName(const char* prefix, int L, std::string_view suffix, char name[40]) {
  std::memset(name, ' ', 40);
  std::memcpy(name, prefix, L);
  std::memcpy(name + L, suffix.data(), suffix.size());
}

// writeBandBlock - the seven records of the band width block on one unit.
void writeBandBlock(int unit, const System& S) {
  recordio::writeList(unit, {"MATRIX BANDWIDTH (IBAND) ............. ", S.IBAND});
  recordio::writeList(unit, {"NUMBER OF EQUATION (NEQ) ............. ", S.NEQ});
  recordio::writeList(unit, {""});
  recordio::writeList(unit, {"MAXIMUM BANDWIDTH (MAXBW) ............ ", MAXBW});
  recordio::writeList(unit, {"MAXIMUM NUMBER OF ELEMENTS (MAXEL) ... ", MAXEL});
  recordio::writeList(unit, {"MAXIMUM NUMBER OF NODES (MAXNP) ...... ", MAXNP});
  recordio::writeList(unit, {""});
}

// finishRun - every end that korvel's code decides: the observer's ended with the status, then
// the stop for status 2 (which does not return) or the end of the run.
int finishRun(const Observer& observer, int status) {
  if (observer.ended) observer.ended(observer.context, status);
  if (status != 0) recordio::stopRun(status);
  return recordio::endRun();
}

}  // namespace

void openFiles(const Files* files) {
  if (files) {  // the caller named them: no dialogue
    recordio::openUnit(5, files->deck, "OLD");
    recordio::openUnit(6, files->report, "REPLACE");
    recordio::openUnit(7, files->trace, "REPLACE");
    return;
  }
  if (!recordio::commandArgumentLeft()) {  // an argument answers without a prompt
    recordio::writeList(consoleUnit, {" THE PREFIX MUST NOT HAVE MORE THAN 36 CHARACTERS"});
    recordio::writeList(consoleUnit, {" "});
    recordio::writeList(consoleUnit, {" The INPUT file must have a .DAT extension"});
    recordio::writeList(consoleUnit, {" "});
    recordio::writeList(consoleUnit, {" ENTER THE FILE PREFIX NAME : "});
    recordio::writeList(consoleUnit, {" "});
  }
  char PREFIX[36];
  std::memset(PREFIX, ' ', sizeof PREFIX);
  recordio::readList(consoleUnit, {std::span<char>(PREFIX, sizeof PREFIX)});
  int L = sizeof PREFIX;
  while (L > 0 && PREFIX[L - 1] == ' ') --L;
  char deck[40], report[40], trace[40];
  fileName(PREFIX, L, ".dat", deck);
  fileName(PREFIX, L, ".out", report);
  fileName(PREFIX, L, ".mtx", trace);
  recordio::openUnit(5, std::string_view(deck, 40), "OLD");
  recordio::openUnit(6, std::string_view(report, 40), "REPLACE");
  recordio::openUnit(7, std::string_view(trace, 40), "REPLACE");
}

int bandWidth(const Deck& deck) {
  int MAXDIF = 0;
  for (int e = 1; e <= deck.NUMEL; ++e) {
    for (int j = 1; j <= kCorners; ++j) {
      for (int k = 1; k <= kCorners; ++k) {
        const int dif = std::abs(deck.NOD[e][j] - deck.NOD[e][k]);
        if (dif > MAXDIF) MAXDIF = dif;
      }
    }
  }
  return bandOfDifference(MAXDIF);
}

bool checkBandwidth(const Deck& deck, System& S) {
  S.IBAND = bandWidth(deck);
  S.NEQ = 2 * deck.NUMNP;
  writeBandBlock(7, S);
  writeBandBlock(consoleUnit, S);
  if (S.IBAND <= MAXBW) return true;
  writeBandBlock(6, S);
  for (int unit : {6, 7, consoleUnit}) {
    recordio::writeList(unit, {"PROGRAM ENDING, MAXIMUM BANDWIDTH EXCEEDED."});
  }
  return false;
}

bool solveSystem(const Deck& deck, System& S, Shadow& H) {
  if (const int failed = solveShadow(deck, S, H)) {
    const int32_t node = (failed + 1) / 2;
    const std::string_view direction = failed % 2 == 1 ? "R/X" : "Z/Y";
    for (int unit : {6, consoleUnit}) {
      recordio::writeFormatted(unit, kSingularNode, {node, direction});
      recordio::writeFormatted(unit, kSingularCause);
    }
    return false;
  }
  bandsolve::BandMatrix K = S.matrix();
  const float* noPivotTest = nullptr;  // the shadow has found the system regular
  bandsolve::factorBand(K, S.NEQ, S.IBAND, noPivotTest);
  recordio::writeList(consoleUnit, {""});
  bandsolve::substituteBand(K, S.R, S.NEQ, S.IBAND);
  return true;
}

int run(int argc, char** argv) { return runObserved(argc, argv, Observer{}, nullptr); }

// The console marks each step of the solution with an empty record. A stage that returns false
// has written its messages; nothing more is written before the stop, whose status 2 says that
// the deck was refused. A run whose 32-bit results the shadow finds unusable writes its report
// in full and ends with the stop too.
int runObserved(int argc, char** argv, const Observer& observer, const Files* files) {
  recordio::startRun(argc, argv);
  if (recordio::answerInfoOption(argc, argv, kUsage, kVersion)) return finishRun(observer, 0);
  Deck deck{};
  System system{};
  ElementWork work{};
  Shadow shadow{};
  openFiles(files);
  if (!readDeck(deck)) return finishRun(observer, 2);
  if (observer.deckRead) observer.deckRead(observer.context, deck);
  if (!checkBandwidth(deck, system)) return finishRun(observer, 2);
  if (observer.bandChecked) observer.bandChecked(observer.context, deck, system);
  recordio::writeList(consoleUnit, {""});
  if (!assembleSystem(deck, system, work)) return finishRun(observer, 2);
  if (observer.assembled) observer.assembled(observer.context, deck, system);
  recordio::writeList(consoleUnit, {""});
  if (!solveSystem(deck, system, shadow)) return finishRun(observer, 2);
  if (observer.solved) observer.solved(observer.context, deck, system, shadow);
  writeDisplacements(deck, system, work.LIST);
  if (!centroidStresses(deck, system, work)) return finishRun(observer, 2);
  const RunLoss loss = measureRunLoss(deck, system, work, shadow);
  const bool unusable = reportRunLoss(loss, shadow);
  if (observer.resultsPrinted) observer.resultsPrinted(observer.context, deck, system, work, shadow, loss);
  recordio::writeList(consoleUnit, {"Analysis Complete"});
  return finishRun(observer, unusable ? 2 : 0);
}

}  // namespace korvel
