// companion/plot_command.cpp - femtool plot DECK [-o FILE.svg|.png|.pdf].
#include "companion/commands.h"

namespace femtool {

void addPlotCommand(CLI::App& app) { app.add_subcommand("plot", "draw the mesh and the results"); }

}  // namespace femtool
