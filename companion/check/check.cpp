// companion/check/check.cpp - runs the card readers and the mesh rules on a deck, then (when they find
// nothing) the deck's program in process, and writes the findings as text or JSON.
#include "companion/check/check.h"

#include "companion/deck/deck_cards.h"
#include "companion/deck/deck_file.h"
#include "companion/check/mesh_rules.h"
#include "companion/model/run_deck.h"

namespace femtool {

// Every rule is called for every program; a rule that does not apply returns by itself, as
// checkBandWidth does for umbrik and checkSurfaceLoads for all but korvel.
void checkMesh(const Model& m, Findings& out) {
  checkMaterials(m, out);
  checkElementShapes(m, out);
  checkSupports(m, out);
  checkBandWidth(m, out);
  checkOutputTimes(m, out);
  checkSurfaceLoads(m, out);
}

Findings checkDeckText(const DeckText& deck, Program program) {
  Findings findings;
  DeckRead read = readDeckCards(deck, program, findings);
  // One deck can yield several models; their mesh findings join the card findings in the same
  // list.
  for (const Model& m : read.models) checkMesh(m, findings);
  return findings;
}

void checkProgramRun(const std::string& deck, Program program, Findings& out) {
  std::vector<Model> models;
  std::string why;
  // The models are dropped here: only the success of the run counts, and why becomes the finding's
  // text.
  if (runDeck(deck, program, models, why)) return;
  addFinding(out, 0, Severity::Error, "program-stops", why,
             "the program's report of the run says more; femtool plot draws the mesh");
}

// The rules read text but the run opens the file named deck, so both must hold the same deck.
Findings checkDeckAndRun(const DeckText& text, const std::string& deck, Program program) {
  Findings findings = checkDeckText(text, program);
  // Notes do not hold back the run: a band within its limit adds only a note, while one over it is
  // an error and the program is not started.
  if (countFailing(findings) == 0) checkProgramRun(deck, program, findings);
  return findings;
}

int writeChecked(const DeckText& text, const std::string& deck, Program program, bool json,
                 std::ostream& out, bool quiet) {
  Findings findings = checkDeckAndRun(text, deck, program);
  if (json) writeFindingsJson(findings, deck, std::string(programName(program)), out, quiet);
  else writeFindingsText(findings, deck, out, quiet);
  // The status comes from the findings, whatever quiet leaves out of the output.
  return countFailing(findings) > 0 ? 2 : 0;
}

int checkDeckFile(const std::string& deck, Program program, bool json, std::ostream& out) {
  DeckText text;
  if (!loadDeck(deck, text, out)) return 1;
  return writeChecked(text, deck, program, json, out, false);
}

}  // namespace femtool
