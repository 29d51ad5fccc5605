// companion/check/band_rules.cpp - the band width of the mesh against the program's limit, and what a
// reverse Cuthill-McKee renumbering of the nodes would give.
#include <string>  // std::to_string

#include "companion/check/mesh_rules.h"
#include "companion/model/renumber.h"
#include "fieldsolve/tables.h"  // tessan's band rule and MAXBW
#include "stress/tables.h"      // korvel's band rule and MAXBW

namespace femtool {

int bandOf(Program program, int difference) {
  return program == Program::Korvel ? korvel::bandOfDifference(difference)
                                    : static_cast<int>(fieldsolve::bandOfDifference(difference));
}

void checkBandWidth(const Model& m, Findings& out) {
  if (m.program == Program::Umbrik || m.nodes.empty()) return;
  const char* name = m.program == Program::Korvel ? "IBAND" : "MBAND";
  int limit = m.program == Program::Korvel ? korvel::MAXBW : fieldsolve::MAXBW;
  const Numbering numbering = renumberModel(m);
  int band = bandOf(m.program, numbering.differenceBefore);
  int better = bandOf(m.program, numbering.differenceAfter);
  std::string gain = better < band ? "; renumbering the nodes (reverse Cuthill-McKee) would give " +
                                         std::to_string(better)
                                   : "; renumbering would not lower it";
  std::string text = std::string(name) + " = " + std::to_string(band) + " against the limit " +
                     std::to_string(limit) + gain;
  if (band > limit)
    addFinding(out, m.countsLine, Severity::Error, "band-width", text + "; the program stops",
               better <= limit ? "renumber the nodes so that each element's numbers lie close together"
                               : "coarsen the mesh: even renumbered it is too wide");
  else
    addFinding(out, m.countsLine, Severity::Note, "band-width", text, "");
}

}  // namespace femtool
