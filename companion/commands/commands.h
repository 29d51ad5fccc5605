// companion/commands/commands.h - the subcommands of femtool, each registered on the application by one
// function. addMeshCommand (mesh_hook.cpp) is built with companion/mesh/ and gives its command
// check (check.h) as the hook to run on each deck it writes.
#pragma once
#include <CLI/CLI.hpp>
#include <string>  // std::string

namespace femtool {

// addDeckArgument, addProgramOption - the deck that check, plot and export read, and the option
// that names its program when its shape should not decide.
inline void addDeckArgument(CLI::App* cmd, std::string& deck) {
  cmd->add_option("deck", deck, "the deck")->required();
}
inline void addProgramOption(CLI::App* cmd, std::string& program) {
  cmd->add_option("--program", program, "korvel, tessan or umbrik (default: from the deck's shape)");
}

// addCheckCommand, addPlotCommand, addExportCommand - each subcommand leaves its exit status in
// status when it runs (a callback of the command-line library returns none).
void addCheckCommand(CLI::App& app, int& status);
void addPlotCommand(CLI::App& app, int& status);
void addExportCommand(CLI::App& app, int& status);
void addMeshCommand(CLI::App& app);
// addSolveCommand (solve_hook.cpp) is built with companion/solve/.
void addSolveCommand(CLI::App& app, int& status);

}  // namespace femtool
