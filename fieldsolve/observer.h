// fieldsolve/observer.h - what a caller of tessan's run may watch, problem by problem: the problem
// as read, its system as assembled, its results beside the double shadow, how it ended, and the
// status the run ends with. A context and plain function pointers, each of which may be null;
// run calls them between its stages and they see its tables read-only, so no report byte, message
// or status depends on them. femtool's in-process run is such an observer.
#pragma once
#include <string_view>  // std::string_view

#include "fieldsolve/deck.h"
#include "fieldsolve/driver.h"
#include "fieldsolve/tables.h"

namespace fieldsolve {

struct Observer {
  void* context = nullptr;  // handed to every call
  // after each readProblem, with what it found: ProblemRead (P holds the problem as echoed),
  // DeckClosed (the closing header) or CountOutsideTable (the reading ended at its message)
  void (*deckRead)(void* context, const FieldProblem& P, DeckStatus deck) = nullptr;
  // after assembleSystem, before the prescribed values: S and its shadow S.D as assembled
  void (*assembled)(void* context, const FieldProblem& P, const FieldSystem& S) = nullptr;
  // after the prescribed values are imposed, before the band solution
  void (*imposed)(void* context, const FieldProblem& P, const FieldSystem& S) = nullptr;
  // after the output tables and the measured loss of a solved problem: the nodal values S.RHS,
  // the pairs, line flows and torque R, the material of E, and the double results W
  void (*solved)(void* context, const FieldProblem& P, const FieldSystem& S, const ElementWork& E,
                 const FieldResults& R, const ShadowResults& W) = nullptr;
  // after each problem, with how its stages ended
  void (*problemEnded)(void* context, const FieldProblem& P, SolveStatus solved) = nullptr;
  // at the end, just before the stop, with the status the run ends with; a run-time error or a
  // trap ends the run inside the record layer without it (status 1)
  void (*ended)(void* context, int status) = nullptr;
};

// Files - the data file and the output file a run opens in place of the console dialogue that
// asks for them (femtool's deck and scratch report); each a path the record layer takes whole.
struct Files {
  std::string_view deck;    // unit 5, OLD
  std::string_view report;  // unit 6, UNKNOWN
};

}  // namespace fieldsolve
