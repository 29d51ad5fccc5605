// onedim/main.cpp - umbrik: one-dimensional bars, steady flow, transient heat and
// consolidation on a chain of two-node elements. The driver runs the stages in order over the
// fixed tables of tables.h; every run ends with the job end line and the stop.
#include "onedim/assembly.h"
#include "onedim/deck.h"
#include "onedim/results.h"
#include "onedim/tables.h"
#include "onedim/timestep.h"
#include "recordio/recordio.h"

int main(int argc, char** argv) {
  recordio::startRun(argc, argv);
  onedim::openFiles();
  onedim::readDeck();
  if (onedim::NTYPE >= 3) onedim::setUpTime();  // STEPS first: DT 0.0 ends the run here
  onedim::setUpSystem();
  onedim::assembleSystem();
  if (onedim::NTYPE < 3) {
    onedim::solvePass();
    onedim::writeSteadyResults();
  } else {
    // The matrices stay fixed; each step is one pass until the total time or the final degree.
    while (onedim::advanceTime()) {
    }
  }
  onedim::jobEnd();
}
