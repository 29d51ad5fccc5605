// companion/mesh/mesh_command.h - `femtool mesh`: a Gmsh mesh and a setup file become a deck.
// addMeshCommand registers the subcommand on the femtool command line; runMesh is the whole
// command behind it: read the setup and the mesh, tie them, renumber for a narrow band, check
// every limit of the target program, write the deck and run `check` on it. No deck is written
// when any step fails.
#pragma once
#include <ostream>  // std::ostream
#include <string>   // std::string

#include "companion/mesh/setup.h"

namespace CLI {
class App;
}

namespace femtool {

// Runs `femtool check` on a written deck, prints its findings to `out`, returns 0 when clean.
using MeshCheck = int (*)(const std::string& deckPath, Program program, std::ostream& out);

struct MeshOptions {
  std::string meshPath;    // the .msh file
  Program program = Program::Korvel;
  std::string setupPath;   // the .toml file
  std::string deckPath;    // the deck to write
};

// runMesh - 0: deck written and checked clean; 1: no deck written (messages on `err`);
// 2: deck written, `check` reported findings.
int runMesh(const MeshOptions& options, MeshCheck check, std::ostream& out, std::ostream& err);

// addMeshCommand - adds `mesh MESH.msh --program P --setup SETUP.toml -o DECK` to `app`; a
// status other than 0 leaves the parse as CLI::RuntimeError carrying it.
void addMeshCommand(CLI::App& app, MeshCheck check);

}  // namespace femtool
