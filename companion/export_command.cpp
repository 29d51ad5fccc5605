// companion/export_command.cpp - femtool export DECK --vtu FILE.vtu | --csv DIR.
#include "companion/commands.h"

namespace femtool {

void addExportCommand(CLI::App& app) { app.add_subcommand("export", "write the results for viewers"); }

}  // namespace femtool
