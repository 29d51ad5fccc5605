// onedim/deck.cpp - the console dialogue, the opening of the files and the deck with its echo:
// title, problem parameters, materials, areas, tractions, time data, output times and initial
// values (the node and element cards are in cards.cpp). Every record is one read statement and
// every echo line one write statement, in the order in which the report shows them.
#include "onedim/deck.h"

#include <span>         // std::span
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "onedim/cards.h"
#include "onedim/formats.h"
#include "onedim/tables.h"
#include "recordio/recordio.h"

namespace onedim {

namespace {

using recordio::readList;
using recordio::writeFormatted;

char INFILE[80];   // deck file name as typed
char OUTFILE[80];  // report file name as typed

// checkParameters - refuses a deck that needs more than the tables hold, or a problem type above
// 4, which would step in time with no output and no end (message, job end). A type below 1 runs
// as a stress-deformation problem.
void checkParameters() {
  const char* message = nullptr;
  if (NUMNP < 2 || NUMNP > MAXNP) message = kNodePointsLimit;
  else if (NUMMAT < 0 || NUMMAT > MAXMAT) message = kMaterialsLimit;
  else if (NUMTC < 0 || NUMTC > MAXTC) message = kTractionsLimit;
  else if (NTYPE > 4) message = kProblemTypeLimit;
  else if (MBAND < 2 || MBAND > MAXBW) message = kBandWidthLimit;
  else if (NTYPE >= 3 && (NTIME < 0 || NTIME > MAXOUT)) message = kTimeLevelsLimit;
  if (message == nullptr) return;
  writeFormatted(6, message);
  jobEnd();
}

// readParameters - deck record 2 and input table 1A.
void readParameters() {
  readList(8, {&NUMNP, &NUMMAT, &NUMTC, &NBODY, &NTYPE, &MBAND, &NTIME});
  writeFormatted(6, kTable1ABody, {NUMNP, NUMMAT, NUMTC, NBODY, NTYPE, MBAND, NTIME});
  checkParameters();
}

// readMaterials - the material cards, then the rows of input table 1B.
void readMaterials() {
  writeFormatted(6, kTable1BTitle);
  for (int m = 1; m <= NUMMAT; ++m) readList(8, {&K[m], &C_MV[m], &RO_DEN[m], &MATDENS[m]});
  for (int m = 1; m <= NUMMAT; ++m)
    writeFormatted(6, kTable1BRow, {m, K[m], C_MV[m], RO_DEN[m], MATDENS[m]});
}

// distributeAreas - IAREA 2: the inner areas on the line through the first and last element's
// areas, by the position of each element's mid-point.
void distributeAreas(int NE) {
  if (NE < 3) return;  // no inner element: the slope is never used (and D may be zero)
  const float D = (Y[NUMNP] - Y[1]) - (ELEN[NE] + ELEN[1]) / 2.0f;  // first to last mid-point
  const float slope = (AREA[NE] - AREA[1]) / D;
  float S = 0.0f;  // distance from the first element's mid-point
  for (int e = 2; e <= NE - 1; ++e) {
    S = S + (ELEN[e - 1] + ELEN[e]) / 2.0f;
    AREA[e] = S * slope + AREA[1];
  }
}

// readEntries - entries 1 to count of a table in one read statement.
void readEntries(float* table, int count) {
  std::vector<recordio::Target>& targets = recordio::targetList(MAXNP);
  for (int i = 1; i <= count; ++i) targets.emplace_back(&table[i]);
  readList(8, targets);
}

// readSpread - one record of a table by its option: 2 the first and the last entry (the caller
// fills the inner ones), 3 entries 1 to count in one read, any other one value for every entry.
void readSpread(int option, float* table, int count) {
  if (option == 2) {
    readList(8, {&table[1], &table[count]});
  } else if (option == 3) {
    readEntries(table, count);
  } else {
    readList(8, {&table[1]});
    for (int i = 2; i <= count; ++i) table[i] = table[1];
  }
}

// readAreas - deck records 6 and 7, then the rows of input table 3.
void readAreas() {
  const int NE = NUMNP - 1;
  readList(8, {&IAREA});
  readSpread(IAREA, AREA, NE);
  if (IAREA == 2) distributeAreas(NE);
  for (int e = 1; e <= NE; ++e)
    writeFormatted(6, kTable3Row, {e, NODE_I[e], NODE_J[e], MTYPE[e], AREA[e]});
}

// readTractions - the traction cards and input table 4 (left out when there are none). A card
// for an element that does not exist ends the run after the table.
void readTractions() {
  if (NUMTC == 0) return;
  writeFormatted(6, kTable4Title);
  for (int k = 1; k <= NUMTC; ++k) readList(8, {&TRELEM[k], &TRAC[k]});
  for (int k = 1; k <= NUMTC; ++k) writeFormatted(6, kTable4Row, {k, TRELEM[k], TRAC[k]});
  for (int k = 1; k <= NUMTC; ++k) {
    if (TRELEM[k] >= 1 && TRELEM[k] <= NUMNP - 1) continue;
    writeFormatted(6, kTractionElementError, {k, TRELEM[k]});
    jobEnd();
  }
}

// readInitialValues - the table 5C title, deck record 11 by INIOPT, then the rows of table 5C.
void readInitialValues() {
  writeFormatted(6, kTable5CTitle);
  readSpread(INIOPT, VINIT, NUMNP);
  if (INIOPT == 2) {  // the inner nodes on the line through both end values, by Y
    const float slope = (VINIT[NUMNP] - VINIT[1]) / (Y[NUMNP] - Y[1]);
    for (int n = 2; n <= NUMNP - 1; ++n) VINIT[n] = VINIT[1] + slope * (Y[n] - Y[1]);
  }
  for (int n = 1; n <= NUMNP; ++n) writeFormatted(6, kTable5CRow, {n, VINIT[n]});
}

// readTimeData - deck records 9 to 11 and input tables 5A to 5C (types 3 and 4 only).
void readTimeData() {
  writeFormatted(6, kTable5ATitle);
  readList(8, {&DT, &TTOTAL, &INIOPT});
  writeFormatted(6, kTable5ABody, {DT, TTOTAL, INIOPT});
  if (DT < 0.0f) {
    writeFormatted(6, kTimeIncrementError);
    jobEnd();
  }
  writeFormatted(6, kTable5BTitle);
  readEntries(TOUT, NTIME);  // no output times: the record is still read
  for (int i = 1; i <= NTIME; ++i) writeFormatted(6, kTable5BRow, {i, TOUT[i]});
  readInitialValues();
}

}  // namespace

void openFiles() {
  recordio::writeList(recordio::consoleUnit, {"GIVE INPUT FILE:  "});
  recordio::readFormatted(5, kFileName, {std::span<char>(INFILE)});
  recordio::writeList(recordio::consoleUnit, {"GIVE OUTPUT FILE: "});
  recordio::readFormatted(5, kFileName, {std::span<char>(OUTFILE)});
  recordio::openUnit(8, std::string_view(INFILE, sizeof INFILE), "OLD");
  recordio::openUnit(6, std::string_view(OUTFILE, sizeof OUTFILE), "UNKNOWN");
}

void readDeck() {
  recordio::readFormatted(8, kTitle, {std::span<char>(TITLE)});
  writeFormatted(6, kTitle, {std::string_view(TITLE, sizeof TITLE)});
  writeFormatted(6, kInputHeading);
  writeFormatted(6, kTable1ATitle);
  readParameters();
  readMaterials();
  writeFormatted(6, kTable2Title);
  readNodeCards();
  writeFormatted(6, kTable3Title);
  readElementCards();
  readAreas();
  readTractions();
  if (NTYPE >= 3) readTimeData();
}

void jobEnd() {
  writeFormatted(6, kJobEnd);
  writeFormatted(recordio::consoleUnit, kJobEnd);
  recordio::stopRun();
}

}  // namespace onedim
