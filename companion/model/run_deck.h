// companion/model/run_deck.h - a deck run through its program's own reader and solver, in-process,
// with the report and trace connected to scratch files that are removed afterwards; the models
// are filled from the program's tables, so their numbers are the report's numbers.
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/model/model.h"

namespace femtool {

// runDeck - the models of the deck (one per problem read) with the results the run reached;
// false, with why, when the run ended before its results (a deck error, a run-time error).
// models then holds what was read before the end.
// stop, when given, receives the stage where the run ended, its status and its last message.
struct RunStop {
  std::string stage;    // "the deck", "the band solution", ...; empty for a finished run
  int status = 0;
  std::string message;  // what the run wrote last on standard error, else on the console
};
bool runDeck(const std::string& deck, Program program, std::vector<Model>& models, std::string& why,
             RunStop* stop = nullptr);

// What the in-process runs hand back. A run keeps only plain tables in its own frame (a
// floating-point trap returns past it); everything that allocates lives here.
struct Capture {
  std::string deck;         // the deck's path
  std::string report;       // scratch report file
  std::string trace;        // scratch trace file (korvel)
  std::vector<Model> models;
  bool finished = false;    // the run reached the end of its results
  std::string stoppedAt;    // the stage that ended the run early
};
Capture& capture();

// captureOf - the capture an in-process run's observer was handed as its context.
inline Capture& captureOf(void* context) { return *static_cast<Capture*>(context); }

// The runs, one per program, in the shape recordio::runInProcess calls.
int runKorvelCapture(int argc, char** argv);
int runTessanCapture(int argc, char** argv);
int runUmbrikCapture(int argc, char** argv);

}  // namespace femtool
