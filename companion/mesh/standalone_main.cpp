// companion/mesh/standalone_main.cpp - a femtool that knows only `mesh`, for the tests of this
// folder until the full femtool takes its place. Its check is a stand-in that reads nothing and
// says so.
#include <CLI/CLI.hpp>

#include <ostream>  // std::ostream
#include <string>   // std::string

#include "companion/mesh/mesh_command.h"

namespace {

int standInCheck(const std::string& deckPath, femtool::MeshProgram program, std::ostream& out) {
  out << "femtool check: " << deckPath << " (" << femtool::mesh::programName(program)
      << "): not checked, this femtool has no check\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"femtool: companion of korvel, tessan and umbrik"};
  app.require_subcommand(1);
  femtool::addMeshCommand(app, standInCheck);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return 0;
}
