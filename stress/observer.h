// stress/observer.h - what a caller of korvel's run sees of it: a plain struct of a context
// pointer and function pointers, each called (when not null) once its stage of the run has
// passed, with the run's own tables. The program's main passes none; femtool fills its model
// from them (companion/model/run_korvel.cpp). An observer only reads: the run goes on exactly as
// without it, and every report byte, message and status is the same.
#pragma once

#include <string_view>  // std::string_view

#include "stress/shadow.h"
#include "stress/tables.h"

namespace korvel {

struct Observer {
  void* context = nullptr;
  // after readDeck accepted the deck (generation done, no card error)
  void (*deckRead)(void* context, const Deck& deck) = nullptr;
  // after checkBandwidth passed: IBAND and NEQ are set
  void (*bandChecked)(void* context, const Deck& deck, const System& system) = nullptr;
  // after assembleSystem: AK and R with the prescribed displacements imposed
  void (*assembled)(void* context, const Deck& deck, const System& system) = nullptr;
  // after solveSystem found the system regular: R holds the displacements, shadow.R the double ones
  void (*solved)(void* context, const Deck& deck, const System& system, const Shadow& shadow) = nullptr;
  // after output tables 1 and 2 and the measure of their loss (its warnings written): work.SIG
  // holds the centroid stresses, shadow.SIG the double ones; shadow.FAILED when the double
  // solution could not be formed (the run then ends with status 2)
  void (*resultsPrinted)(void* context, const Deck& deck, const System& system, const ElementWork& work,
                         const Shadow& shadow, const RunLoss& loss) = nullptr;
  // at the end that korvel's code decides, with the status the run ends with (0, or 2 for the
  // stop); a run-time error or a trap ends the run inside the record layer without it (status 1)
  void (*ended)(void* context, int status) = nullptr;
};

// Files - the deck, report and trace a run opens in place of the console dialogue that asks for
// the prefix (femtool's scratch files); each a path of any length.
struct Files {
  std::string_view deck;    // unit 5, OLD
  std::string_view report;  // unit 6, REPLACE
  std::string_view trace;   // unit 7, REPLACE
};

}  // namespace korvel
