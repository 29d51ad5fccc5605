// fuzz/femtool_export_fuzz.cpp - femtool export on a deck of one of the three programs, in
// process: the models through the program's own stages (as export and plot load them), the
// derived results (with the refined solution when the second byte is odd) and every writer of
// the VTU and CSV files, into memory. Any crash, sanitizer report or hang is a finding. The first
// byte names the program (modulo 3: korvel, tessan, umbrik), the rest is the deck.
#include <cstdint>  // uint8_t
#include <sstream>  // std::ostringstream
#include <vector>   // std::vector

#include "companion/export/csv.h"
#include "companion/model/derived.h"
#include "companion/deck/load_models.h"
#include "companion/export/vtu.h"
#include "fuzz/femtool_deck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  const fuzz::DeckInput input = fuzz::deckInput(data, size);
  const bool refine = size > 1 && (data[1] & 1) != 0;
  const std::string path = fuzz::writeScratch("deck.dat", input.deck);
  std::vector<femtool::Model> models;
  std::ostringstream messages;
  int failStatus = 0;
  const std::string program(femtool::programName(input.program));
  if (!femtool::loadModels(path, program, femtool::Needed::Results, models, messages, failStatus))
    return 0;
  for (femtool::Model& m : models) {
    femtool::addDerivedResults(m, refine ? femtool::Refinement::Double : femtool::Refinement::None);
    std::ostringstream out;
    for (const femtool::ResultSet& r : m.results) femtool::writeVtu(m, &r, out);
    femtool::writeNodeCsv(m, out);
    femtool::writeElementCsv(m, out);
    femtool::writeReactionCsv(m, out);
    femtool::writeSummaryCsv(m, out);
  }
  return 0;
}
