// companion/solve/solve_command.h - `femtool solve`: a mesh with its setup, or a deck, solved with
// the program's physics in double on the sparse engine, its results written. Nothing is written
// when any step fails; the summary line ends a solve that succeeded (not under --quiet).
#pragma once
#include <ostream>  // std::ostream
#include <string>   // std::string

namespace CLI {
class App;
}

namespace femtool::solve {

struct SolveCommand {
  std::string input;      // MESH.msh or a deck
  std::string program;    // --program: korvel, tessan, umbrik; required for a mesh
  std::string setup;      // --setup: required for a mesh, refused for a deck
  std::string output;     // -o: the results' name without extension (default: the input's)
  std::string ordering = "default";  // --ordering
  int threads = 0;        // --threads (0: the measured default)
  bool quiet = false;     // --quiet
  bool tables = false;    // --csv: the CSV tables beside the VTU
  std::string plot;       // --plot: the picture of the results
};

// runSolve - 0 solved and written; 2 a fault of the mesh, setup or deck (a singular system, an
// element or a load refused); 1 a usage error, a file that cannot be read or written, too little
// memory, a failure of the solver.
int runSolve(const SolveCommand& c, std::ostream& out, std::ostream& err);

// addSolveCommand - the subcommand on femtool's command line; its status into status.
void addSolveCommand(CLI::App& app, int& status);

}  // namespace femtool::solve
