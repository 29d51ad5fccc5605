// companion/commands/solve_hook.cpp - the solve subcommand of companion/solve/ on femtool's command
// line (built only with that folder).
#include "companion/commands/commands.h"
#include "companion/solve/solve_command.h"

namespace femtool {

void addSolveCommand(CLI::App& app, int& status) { solve::addSolveCommand(app, status); }

}  // namespace femtool
