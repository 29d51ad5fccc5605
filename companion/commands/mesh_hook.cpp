// companion/commands/mesh_hook.cpp - the mesh subcommand of companion/mesh/ on femtool's command line,
// with check as the hook it runs on every deck it writes (built only with that folder).
#include <ostream>  // std::ostream
#include <string>   // std::string

#include "companion/check/check.h"
#include "companion/commands/commands.h"
#include "companion/mesh/mesh_command.h"

namespace femtool {

namespace {

// checkWrittenDeck - check's text findings on the deck mesh wrote; 0 when clean.
int checkWrittenDeck(const std::string& deck, Program program, std::ostream& out) {
  return checkDeckFile(deck, program, false, out);
}

}  // namespace

void addMeshCommand(CLI::App& app) { addMeshCommand(app, checkWrittenDeck); }

}  // namespace femtool
