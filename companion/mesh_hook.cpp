// companion/mesh_hook.cpp - the mesh subcommand of companion/mesh/ on femtool's command line,
// with check as the hook it runs on every deck it writes (built only with that folder).
#include <ostream>  // std::ostream
#include <string>   // std::string

#include "companion/check.h"
#include "companion/commands.h"
#include "companion/mesh/mesh_command.h"

namespace femtool {

namespace {

Program programOf(MeshProgram p) {
  switch (p) {
    case MeshProgram::korvel: return Program::Korvel;
    case MeshProgram::tessan: return Program::Tessan;
    case MeshProgram::umbrik: return Program::Umbrik;
  }
  return Program::Korvel;
}

// checkWrittenDeck - check's text findings on the deck mesh wrote; 0 when clean.
int checkWrittenDeck(const std::string& deck, MeshProgram program, std::ostream& out) {
  return checkDeckFile(deck, programOf(program), false, out);
}

}  // namespace

void addMeshCommand(CLI::App& app) { addMeshCommand(app, checkWrittenDeck); }

}  // namespace femtool
