// companion/mesh/program_limits.cpp - the table limits of the programs, checked before a deck's
// tables are filled.
#include "companion/mesh/program_limits.h"

#include <string>   // std::to_string

namespace femtool::mesh {
namespace {

// One count against one limit: "korvel: 245 nodes, 25 above its limit of 220".
bool within(const char* program, long count, int limit, const std::string& what,
            std::vector<std::string>& errors) {
  // A count equal to the limit passes: 220 nodes fit a limit of 220, while 221 leave a message
  // that says 1 above.
  if (count <= limit) return true;
  errors.push_back(std::string(program) + ": " + std::to_string(count) + " " + what + ", " +
                   std::to_string(count - limit) + " above its limit of " +
                   std::to_string(limit));
  return false;
}

}  // namespace

// Reads the counts in the deck and none of its tables, so it can run before they are filled. The
// band comes separately as IBAND, the width reached after renumbering.
bool checkKorvelLimits(const korvel::Deck& deck, int IBAND, std::vector<std::string>& errors) {
  bool ok = within("korvel", deck.NUMNP, korvel::MAXNP, "nodes", errors);
  // The call stands left of && so that it runs even when ok is already false. With the operands
  // swapped, the first limit exceeded would silence the messages of all later ones.
  ok = within("korvel", deck.NUMEL, korvel::MAXEL, "elements", errors) && ok;
  ok = within("korvel", deck.NUMMAT, korvel::MAXMAT, "materials", errors) && ok;
  ok = within("korvel", deck.NUMSL, korvel::MAXSL, "surface loads", errors) && ok;
  // The band has its own message because it is turned back into node numbers: IBAND is taken as 2
  // * (difference + 1). An IBAND of 62 thus means a difference of 30 within one element, and a
  // limit of 60 would let 29 fit.
  if (IBAND > korvel::MAXBW) {
    errors.push_back("korvel: band width IBAND " + std::to_string(IBAND) +
                     " after renumbering, " + std::to_string(IBAND - korvel::MAXBW) +
                     " above its limit of " + std::to_string(korvel::MAXBW) +
                     " (a node-number difference of " + std::to_string(IBAND / 2 - 1) +
                     " within one element, where " + std::to_string((korvel::MAXBW - 2) / 2) +
                     " fits)");
    ok = false;
  }
  return ok;
}

// lineNames runs parallel to lines: entry l names the line of flow whose elements are lines[l], so
// it must hold at least as many entries.
bool checkTessanLimits(const fieldsolve::FieldProblem& p, const std::vector<std::vector<int>>& lines,
                       const std::vector<std::string>& lineNames, int MBAND,
                       std::vector<std::string>& errors) {
  bool ok = within("tessan", p.NUMNP, fieldsolve::MAXNP, "nodes", errors);
  ok = within("tessan", p.NUMEL, fieldsolve::MAXEL, "elements", errors) && ok;
  ok = within("tessan", p.NUMMAT, fieldsolve::MAXMAT, "materials", errors) && ok;
  ok = within("tessan", p.NBC, fieldsolve::MAXBC, "prescribed values", errors) && ok;
  ok = within("tessan", static_cast<long>(lines.size()), fieldsolve::MAXLINE, "lines of flow", errors) && ok;
  // The number of lines was checked above; here the length of each is held against its own limit.
  // The loop runs on after a failure, so two lines that are too long give two messages, told apart
  // by name.
  for (std::size_t l = 0; l < lines.size(); ++l)
    ok = within("tessan", static_cast<long>(lines[l].size()), fieldsolve::MAXLINEEL,
                "elements on line of flow \"" + lineNames[l] + "\"", errors) && ok;
  ok = within("tessan", MBAND, fieldsolve::MAXBW,
              "as band width after renumbering", errors) && ok;
  return ok;
}

bool checkUmbrikLimits(const onedim::Deck& deck, std::vector<std::string>& errors) {
  bool ok = within("umbrik", deck.NUMNP, onedim::MAXNP, "nodes", errors);
  // The element count is derived, not read: the elements form a chain, so 41 nodes make 40
  // elements.
  ok = within("umbrik", deck.NUMNP - 1, onedim::MAXEL, "elements", errors) && ok;
  ok = within("umbrik", deck.NUMMAT, onedim::MAXMAT, "materials", errors) && ok;
  ok = within("umbrik", deck.NUMTC, onedim::MAXTC, "traction cards", errors) && ok;
  ok = within("umbrik", deck.NTIME, onedim::MAXOUT, "output times", errors) && ok;
  ok = within("umbrik", deck.MBAND, onedim::MAXBW,
              "as semi-band width after renumbering", errors) && ok;
  return ok;
}

}  // namespace femtool::mesh
