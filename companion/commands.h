// companion/commands.h - the subcommands of femtool, each registered on the application by one
// function. addMeshCommand lives in companion/mesh/ and is called when that folder is built.
#pragma once
#include <CLI/CLI.hpp>

namespace femtool {

void addCheckCommand(CLI::App& app);
void addPlotCommand(CLI::App& app);
void addExportCommand(CLI::App& app);
void addMeshCommand(CLI::App& app);

}  // namespace femtool
