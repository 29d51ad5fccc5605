// onedim/deck.cpp - the deck with its echo: title, problem parameters, materials, areas,
// tractions, time data, output times and initial values (the node and element cards are in
// cards.cpp). Exports readDeck. Every record is one read statement and every echo line one
// write statement, in the order in which the report shows them; after a message that ends the
// run, every stage returns false at once and writes nothing more.
#include "onedim/deck.h"

#include <span>         // std::span
#include <string_view>  // std::string_view

#include "onedim/cards.h"
#include "onedim/formats.h"
#include "recordio/recordio.h"

namespace onedim {

namespace {

using recordio::readList;
using recordio::writeFormatted;

// parameterMessage - the message for a deck that needs more than the tables hold, or a problem
// type above 4, which would step in time with no output and no end; nullptr when none. A type
// below 1 runs as a stress-deformation problem.
const char* parameterMessage(const Deck& d) {
  if (d.NUMNP < 2 || d.NUMNP > MAXNP) return kNodePointsLimit;
  if (d.NUMMAT < 0 || d.NUMMAT > MAXMAT) return kMaterialsLimit;
  if (d.NUMTC < 0 || d.NUMTC > MAXTC) return kTractionsLimit;
  if (d.NTYPE > 4) return kProblemTypeLimit;
  if (d.MBAND < 2 || d.MBAND > MAXBW) return kBandWidthLimit;
  if (d.NTYPE >= 3 && (d.NTIME < 0 || d.NTIME > MAXOUT)) return kTimeLevelsLimit;
  return nullptr;
}

// readParameters - deck record 2 and input table 1A; false after a limit's message.
bool readParameters(Deck& d) {
  readList(8, {&d.NUMNP, &d.NUMMAT, &d.NUMTC, &d.NBODY, &d.NTYPE, &d.MBAND, &d.NTIME});
  writeFormatted(6, kTable1ABody, {d.NUMNP, d.NUMMAT, d.NUMTC, d.NBODY, d.NTYPE, d.MBAND, d.NTIME});
  const char* message = parameterMessage(d);
  if (message == nullptr) return true;
  writeFormatted(6, message);
  return false;
}

// readMaterials - the material cards, then the rows of input table 1B; false, after the
// table and its message, at the first material the deck refuses (materialRefused).
bool readMaterials(Deck& d) {
  writeFormatted(6, kTable1BTitle);
  for (int m = 1; m <= d.NUMMAT; ++m)
    readList(8, {&d.K[m], &d.C_MV[m], &d.RO_DEN[m], &d.MATDENS[m]});
  for (int m = 1; m <= d.NUMMAT; ++m)
    writeFormatted(6, kTable1BRow, {m, d.K[m], d.C_MV[m], d.RO_DEN[m], d.MATDENS[m]});
  for (int m = 1; m <= d.NUMMAT; ++m) {
    if (materialRefused(d.NTYPE, d.K[m], d.C_MV[m], d.RO_DEN[m])) {
      writeFormatted(6, kMaterialConstantError, {m});
      return false;
    }
  }
  return true;
}

// readEntries - entries 1 to count of a table in one read statement (none: the record is
// still read).
void readEntries(DeckWork& work, float* table, int count) {
  work.targets.clear();
  for (int i = 1; i <= count; ++i) work.targets.add(recordio::Target(&table[i]));
  readList(8, work.targets.view());
}

// readEndValues - the first and the last entry of a table in one record.
void readEndValues(float* table, int count) { readList(8, {&table[1], &table[count]}); }

// readSpread - one record of a table by its option: 2 the end values, 3 every entry, any other
// one value (the caller spreads them over the table).
void readSpread(DeckWork& work, int option, float* table, int count) {
  if (option == 2) readEndValues(table, count);
  else if (option == 3) readEntries(work, table, count);
  else readList(8, {&table[1]});
}

// readAreas - deck records 6 and 7, then the rows of input table 3.
void readAreas(Deck& d, DeckWork& work) {
  const int NE = d.NUMNP - 1;
  readList(8, {&d.IAREA});
  readSpread(work, d.IAREA, d.AREA, NE);
  spreadAreas(d.IAREA, d.NUMNP, d.Y, d.ELEN, d.AREA);
  for (int e = 1; e <= NE; ++e)
    writeFormatted(6, kTable3Row, {e, d.NODE_I[e], d.NODE_J[e], d.MTYPE[e], d.AREA[e]});
}

// readTractions - the traction cards and input table 4 (left out when there are none). A card
// for an element that does not exist gives its message after the table: false.
bool readTractions(Deck& d) {
  if (d.NUMTC == 0) return true;
  writeFormatted(6, kTable4Title);
  for (int k = 1; k <= d.NUMTC; ++k) readList(8, {&d.TRELEM[k], &d.TRAC[k]});
  for (int k = 1; k <= d.NUMTC; ++k) writeFormatted(6, kTable4Row, {k, d.TRELEM[k], d.TRAC[k]});
  for (int k = 1; k <= d.NUMTC; ++k) {
    if (d.TRELEM[k] >= 1 && d.TRELEM[k] <= d.NUMNP - 1) continue;
    writeFormatted(6, kTractionElementError, {k, d.TRELEM[k]});
    return false;
  }
  return true;
}

// readInitialValues - the table 5C title, deck record 11 by INIOPT, then the rows of table 5C.
void readInitialValues(Deck& d, DeckWork& work) {
  writeFormatted(6, kTable5CTitle);
  readSpread(work, d.INIOPT, d.VINIT, d.NUMNP);
  spreadInitialValues(d.INIOPT, d.NUMNP, d.Y, d.VINIT);
  for (int n = 1; n <= d.NUMNP; ++n) writeFormatted(6, kTable5CRow, {n, d.VINIT[n]});
}

// readTimeData - deck records 9 to 11 and input tables 5A to 5C (types 3 and 4 only); false
// after the message of a negative time increment.
bool readTimeData(Deck& d, DeckWork& work) {
  writeFormatted(6, kTable5ATitle);
  readList(8, {&d.DT, &d.TTOTAL, &d.INIOPT});
  writeFormatted(6, kTable5ABody, {d.DT, d.TTOTAL, d.INIOPT});
  if (d.DT < 0.0f) {
    writeFormatted(6, kTimeIncrementError);
    return false;
  }
  // A step count the stepping cannot reach in reasonable time (or count in an int). DT 0.0 is
  // left to the division of setUpTime.
  if (tooManySteps(d.DT, d.TTOTAL)) {
    writeFormatted(6, kStepCountError);
    return false;
  }
  writeFormatted(6, kTable5BTitle);
  readEntries(work, d.TOUT, d.NTIME);  // no output times: the record is still read
  for (int i = 1; i <= d.NTIME; ++i) writeFormatted(6, kTable5BRow, {i, d.TOUT[i]});
  readInitialValues(d, work);
  return true;
}

// readHead - the title and the headings, then deck record 2; false after a limit's message.
bool readHead(Deck& d) {
  recordio::readFormatted(8, kTitle, {std::span<char>(d.TITLE)});
  writeFormatted(6, kTitle, {std::string_view(d.TITLE, sizeof d.TITLE)});
  writeFormatted(6, kInputHeading);
  writeFormatted(6, kTable1ATitle);
  return readParameters(d);
}

// spreadOne - one value for every entry of a table.
void spreadOne(float* table, int count) {
  for (int i = 2; i <= count; ++i) table[i] = table[1];
}

// distributeAreas - IAREA 2: the inner areas on the line through the first and last element's
// areas, by the position of each element's mid-point.
void distributeAreas(int NUMNP, const float* Y, const float* ELEN, float* AREA) {
  const int NE = NUMNP - 1;
  if (NE < 3) return;  // no inner element: the slope is never used (and D may be zero)
  const float D = (Y[NUMNP] - Y[1]) - (ELEN[NE] + ELEN[1]) / 2.0f;  // mid to mid
  const float slope = (AREA[NE] - AREA[1]) / D;
  float S = 0.0f;  // distance from the first element's mid-point
  for (int e = 2; e <= NE - 1; ++e) {
    S = S + (ELEN[e - 1] + ELEN[e]) / 2.0f;
    AREA[e] = S * slope + AREA[1];
  }
}

}  // namespace

bool materialRefused(int NTYPE, float K, float C_MV, float RO_DEN) {
  const bool capacity = NTYPE >= 3 && (C_MV < 0.0f || RO_DEN < 0.0f);
  return K < 0.0f || capacity;
}

bool tooManySteps(float DT, float TTOTAL) { return DT > 0.0f && static_cast<double>(TTOTAL) / DT > MAXSTEPS; }

void spreadAreas(int IAREA, int NUMNP, const float* Y, const float* ELEN, float* AREA) {
  if (IAREA == 2) distributeAreas(NUMNP, Y, ELEN, AREA);
  else if (IAREA != 3) spreadOne(AREA, NUMNP - 1);
}

void spreadInitialValues(int INIOPT, int NUMNP, const float* Y, float* VINIT) {
  if (INIOPT == 3) return;
  if (INIOPT != 2) return spreadOne(VINIT, NUMNP);
  // the inner nodes on the line through both end values, by Y
  const float slope = (VINIT[NUMNP] - VINIT[1]) / (Y[NUMNP] - Y[1]);
  for (int n = 2; n <= NUMNP - 1; ++n) VINIT[n] = VINIT[1] + slope * (Y[n] - Y[1]);
}

bool readDeck(Deck& deck, DeckWork& work) {
  if (!readHead(deck)) return false;
  if (!readMaterials(deck)) return false;
  writeFormatted(6, kTable2Title);
  if (!readNodeCards(deck)) return false;
  writeFormatted(6, kTable3Title);
  if (!readElementCards(deck)) return false;
  readAreas(deck, work);
  if (!readTractions(deck)) return false;
  if (deck.NTYPE >= 3) return readTimeData(deck, work);
  return true;
}

}  // namespace onedim
