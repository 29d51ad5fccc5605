// companion/commands.h - the subcommands of femtool, each registered on the application by one
// function. addMeshCommand (mesh_hook.cpp) is built with companion/mesh/ and gives its command
// check (check.h) as the hook to run on each deck it writes.
#pragma once
#include <CLI/CLI.hpp>

namespace femtool {

void addCheckCommand(CLI::App& app);
void addPlotCommand(CLI::App& app);
void addExportCommand(CLI::App& app);
void addMeshCommand(CLI::App& app);

}  // namespace femtool
