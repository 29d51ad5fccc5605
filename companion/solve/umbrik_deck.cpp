// companion/solve/umbrik_deck.cpp - an umbrik deck for femtool solve, read by the program itself:
// its reader forms what the deck's options leave implicit (the areas between two end values, the
// initial values on the line through the end values, the element lengths) in its own 32-bit
// arithmetic, so the model holds the program's numbers. The in-process run also tells a deck it
// refuses, with its reason.
#include <ostream>  // std::ostream

#include "companion/model/run_deck.h"
#include "companion/solve/solve_input.h"

namespace femtool::solve {

bool umbrikDeckModels(const std::string& deckPath, std::vector<Model>& models, std::ostream& err) {
  std::vector<Model> read;
  std::string why;
  if (!runDeck(deckPath, Program::Umbrik, read, why) || read.empty()) {
    err << "femtool solve: " << deckPath << ": " << why << "\n";
    return false;
  }
  read.resize(1);
  read[0].results.clear();  // solve's own results take their place
  read[0].system = LinearSystem{};
  models = std::move(read);
  return true;
}

}  // namespace femtool::solve
