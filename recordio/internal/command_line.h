// recordio/internal/command_line.h - the command-line arguments kept by startRun.
// Each argument is used once, in order: by a console read statement, which takes it in place of a
// typed line, or by openUnit, when a file name is given blank.
#pragma once
#include <string>  // std::string

namespace recordio {

// keepCommandLine - the arguments of this run, argv[1..argc-1]; none is used yet.
void keepCommandLine(int argc, char** argv);

// takeCommandArgument - the next argument not yet used; false when none is left.
bool takeCommandArgument(std::string& argument);

}  // namespace recordio
