// companion/deck/load_models.cpp - the models of a deck, from the in-process run or the deck text.
#include "companion/deck/load_models.h"

#include <string>  // std::string, std::to_string

#include "companion/deck/deck_cards.h"
#include "companion/deck/deck_file.h"
#include "companion/model/run_deck.h"

namespace femtool {

namespace {

// outsideNode - a message for the first element corner that names no node of the model (a
// program's tables are larger than its deck's counts, so it may run such a deck), or empty.
std::string outsideNode(const Model& m) {
  const int count = static_cast<int>(m.nodes.size());
  for (size_t e = 0; e < m.elements.size(); ++e)
    for (int k = 0; k < m.elements[e].cornerCount; ++k) {
      const int node = m.elements[e].corners[static_cast<size_t>(k)];
      if (node < 1 || node > count)
        return "element " + std::to_string(e + 1) + " names node " + std::to_string(node) +
               ", which is none of the deck's " + std::to_string(count) + " nodes";
    }
  return {};
}

// cornersInside - whether every element of the models names nodes of its model; else a message
// and status 2: nothing of such a model may be drawn or written.
bool cornersInside(const std::vector<Model>& models, const std::string& deck, std::ostream& err,
                   int& failStatus) {
  for (const Model& m : models)
    if (const std::string why = outsideNode(m); !why.empty()) {
      err << "femtool: " << deck << ": " << why << ": nothing drawn or written (femtool check " << deck
          << " lists the mistakes)\n";
      failStatus = 2;
      return false;
    }
  return true;
}

}  // namespace

bool loadModels(const std::string& deck, const std::string& option, Needed needed,
                std::vector<Model>& models, std::ostream& err, int& failStatus) {
  const bool results = needed == Needed::Results;
  DeckText text;
  Program program;
  failStatus = 1;
  if (!loadDeck(deck, text, err) || !resolveProgram(option, text, program, err)) return false;
  std::string why;
  RunStop stop;
  bool finished = runDeck(deck, program, models, why, &stop);
  failStatus = stop.status == 1 ? 1 : 2;  // a run-time error or trap, or else a fault of the deck
  if (finished && models.empty()) {
    err << "femtool: " << deck << ": the deck holds no problem (its first header ends it): nothing solved, "
        << "nothing written\n";
    return false;
  }
  if (finished) return cornersInside(models, deck, err, failStatus);
  if (!results && !models.empty())  // the mesh was read before the run stopped
    return cornersInside(models, deck, err, failStatus);
  err << "femtool: " << deck << ": " << why << " (femtool check " << deck << " lists the mistakes)\n";
  if (results) return false;
  Findings ignored;
  DeckRead read = readDeckCards(text, program, ignored);
  if (read.models.empty()) return false;
  models = std::move(read.models);
  if (!cornersInside(models, deck, err, failStatus)) return false;
  err << "femtool: drawing the mesh as the deck text gives it\n";
  return true;
}

namespace {

// extensionAt - where the extension of the path's last name begins; npos when it has none.
size_t extensionAt(const std::string& path) {
  size_t slash = path.find_last_of('/'), dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string::npos;
  return dot;
}

}  // namespace

std::string defaultOutput(const std::string& deck, const std::string& suffix) {
  return deck.substr(0, extensionAt(deck)) + suffix;
}

std::string numberedPath(const std::string& path, int number) {
  size_t dot = extensionAt(path);
  std::string extension = dot == std::string::npos ? "" : path.substr(dot);
  return path.substr(0, dot) + "_" + std::to_string(number) + extension;
}

}  // namespace femtool
