// stress/main.cpp - korvel, the plane strain, plane stress and axisymmetric stress program.
// One run: the file prefix, the deck and its echo, the band width check, assembly, the two
// phases of the band solution, the nodal displacements and the centroid stresses.
#include "recordio/recordio.h"
#include "stress/assembly.h"
#include "stress/deck.h"
#include "stress/driver.h"
#include "stress/results.h"
#include "stress/tables.h"

int main(int argc, char** argv) {
  using namespace korvel;
  recordio::startRun(argc, argv);
  openFiles();
  readDeck(MAXEL, MAXNP, MAXMAT, MAXSL, NERR);  // stops the run on any deck error
  checkBandwidth();                             // stops the run when IBAND > MAXBW
  // The console marks each step of the solution with an empty record.
  recordio::writeList(recordio::consoleUnit, {""});
  assembleSystem();
  recordio::writeList(recordio::consoleUnit, {""});
  solveBand(1, AK, R, NEQ, IBAND, MAXEQ, MAXBW);
  recordio::writeList(recordio::consoleUnit, {""});
  solveBand(2, AK, R, NEQ, IBAND, MAXEQ, MAXBW);
  writeDisplacements();
  centroidStresses();
  recordio::writeList(recordio::consoleUnit, {"Analysis Complete"});
  return recordio::endRun();
}
