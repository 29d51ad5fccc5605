// companion/main.cpp - femtool, the companion command of korvel, tessan and umbrik: check a
// deck, plot its mesh and results, export them for the usual viewers.
#include <CLI/CLI.hpp>

#include "companion/commands.h"
#include "companion/exit_status.h"

int main(int argc, char** argv) {
  CLI::App app{"femtool - check a deck of korvel, tessan or umbrik, plot it, export its results"};
  app.require_subcommand(1);
  femtool::addCheckCommand(app);
  femtool::addPlotCommand(app);
  femtool::addExportCommand(app);
#ifdef FEMTOOL_HAVE_MESH
  femtool::addMeshCommand(app);
#endif
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return femtool::commandStatus();
}
