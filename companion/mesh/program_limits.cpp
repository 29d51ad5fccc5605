// companion/mesh/program_limits.cpp - the table limits of the programs, checked before writing.
#include "companion/mesh/program_limits.h"

#include <cstddef>  // std::size_t
#include <string>   // std::to_string

#include "fieldsolve/tables.h"
#include "onedim/tables.h"
#include "stress/tables.h"

namespace femtool::mesh {
namespace {

// One count against one limit: "korvel: 245 nodes, 25 above its limit of 220".
bool within(const char* program, std::size_t count, int limit, const std::string& what,
            std::vector<std::string>& errors) {
  // Compared as signed long, so the subtraction in the message cannot wrap around. A count equal
  // to the limit fits.
  if (static_cast<long>(count) <= limit) return true;
  errors.push_back(std::string(program) + ": " + std::to_string(count) + " " + what + ", " +
                   std::to_string(static_cast<long>(count) - limit) + " above its limit of " +
                   std::to_string(limit));
  return false;
}

}  // namespace

// In each of these checks the call to `within` stands left of `&& ok`. The other way round, the
// first exceeded limit would short-circuit the later ones and their messages would be lost.
bool checkKorvelLimits(const KorvelDeck& deck, std::vector<std::string>& errors) {
  bool ok = within("korvel", deck.nodes.size(), korvel::MAXNP, "nodes", errors);
  ok = within("korvel", deck.elements.size(), korvel::MAXEL, "elements", errors) && ok;
  ok = within("korvel", deck.materials.size(), korvel::MAXMAT, "materials", errors) && ok;
  ok = within("korvel", deck.loads.size(), korvel::MAXSL, "surface loads", errors) && ok;
  // Written out instead of using `within`, because the message also translates the band width into
  // node numbers.
  if (deck.IBAND > korvel::MAXBW) {
    // IBAND is taken as 2 * (d + 1) for a node-number difference d, so IBAND / 2 - 1 gives d back:
    // 42 means 20. The same relation turned round, (MAXBW - 2) / 2, gives the largest difference
    // that fits.
    errors.push_back("korvel: band width IBAND " + std::to_string(deck.IBAND) +
                     " after renumbering, " + std::to_string(deck.IBAND - korvel::MAXBW) +
                     " above its limit of " + std::to_string(korvel::MAXBW) +
                     " (a node-number difference of " + std::to_string(deck.IBAND / 2 - 1) +
                     " within one element, where " + std::to_string((korvel::MAXBW - 2) / 2) +
                     " fits)");
    ok = false;
  }
  return ok;
}

bool checkTessanLimits(const TessanDeck& deck, std::vector<std::string>& errors) {
  bool ok = within("tessan", deck.nodes.size(), fieldsolve::MAXNP, "nodes", errors);
  ok = within("tessan", deck.elements.size(), fieldsolve::MAXEL, "elements", errors) && ok;
  ok = within("tessan", deck.materials.size(), fieldsolve::MAXMAT, "materials", errors) && ok;
  ok = within("tessan", deck.values.size(), fieldsolve::MAXBC, "prescribed values", errors) && ok;
  ok = within("tessan", deck.lines.size(), fieldsolve::MAXLINE, "lines of flow", errors) && ok;
  // Each line of flow is held to the limit by itself, and the message names it. lineNames must
  // therefore have an entry for every index of `lines`.
  for (std::size_t l = 0; l < deck.lines.size(); ++l)
    ok = within("tessan", deck.lines[l].size(), fieldsolve::MAXLINEEL,
                "elements on line of flow \"" + deck.lineNames[l] + "\"", errors) && ok;
  // MBAND is a width, not a count, but passes through the same helper. The wording of `what` makes
  // the message read "60 as band width after renumbering".
  ok = within("tessan", static_cast<std::size_t>(deck.MBAND), fieldsolve::MAXBW,
              "as band width after renumbering", errors) && ok;
  return ok;
}

// The deck must already carry its final numbering, since MBAND depends on it; the other counts do
// not change with the order of the nodes.
bool checkUmbrikLimits(const UmbrikDeck& deck, std::vector<std::string>& errors) {
  bool ok = within("umbrik", deck.nodes.size(), onedim::MAXNP, "nodes", errors);
  ok = within("umbrik", deck.elements.size(), onedim::MAXEL, "elements", errors) && ok;
  ok = within("umbrik", deck.materials.size(), onedim::MAXMAT, "materials", errors) && ok;
  ok = within("umbrik", deck.tractions.size(), onedim::MAXTC, "traction cards", errors) && ok;
  ok = within("umbrik", deck.TOUT.size(), onedim::MAXOUT, "output times", errors) && ok;
  ok = within("umbrik", static_cast<std::size_t>(deck.MBAND), onedim::MAXBW,
              "as semi-band width after renumbering", errors) && ok;
  return ok;
}

}  // namespace femtool::mesh
