// onedim/observer.h - what a caller of umbrik's run sees of it: a plain struct of a context pointer
// and function pointers, each called (when not null) once its stage of the run has passed, with
// the run's own tables. The program's main passes none; femtool fills its model from them
// (companion/model/run_umbrik.cpp). An observer only reads: the run goes on exactly as without
// it, and every report byte, message and status is the same.
#pragma once
#include <string_view>  // std::string_view

#include "onedim/tables.h"

namespace onedim {

struct Observer {
  void* context = nullptr;
  // after readDeck accepted the deck (generation done, ELEN, areas and initial values derived)
  void (*deckRead)(void* context, const Deck& deck) = nullptr;
  // after assembleSystem: SKBAND, CPBAND and the element loads in RHS, in both precisions
  void (*assembled)(void* context, const Deck& deck, const System& system) = nullptr;
  // after each time step whose results the report printed (types 3 and 4): RHS and shadow.RHS
  // hold its nodal values, time its time, time factor and degree of consolidation
  void (*stepPrinted)(void* context, const Deck& deck, const System& system, const TimeState& time) = nullptr;
  // after the solution and its results (the steady pass, or the last time step) and the warnings
  // of its measured loss: loss is the loss of each kind the report printed
  void (*solved)(void* context, const Deck& deck, const System& system, const TimeState& time,
                 const RunLoss& loss) = nullptr;
  // at the end that umbrik's code decides, after the job end line and before the stop, with the
  // status the run ends with; a run-time error or a trap ends the run inside the record layer
  // without it (status 1)
  void (*ended)(void* context, int status) = nullptr;
};

// Files - the deck and the report a run opens in place of the console dialogue that asks for
// them (femtool's deck and scratch report); each a path the record layer takes whole.
struct Files {
  std::string_view deck;    // unit 8, OLD
  std::string_view report;  // unit 6, UNKNOWN
};

}  // namespace onedim
