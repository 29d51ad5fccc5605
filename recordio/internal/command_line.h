// recordio/internal/command_line.h - the command-line arguments kept by startRun.
// openUnit takes the next argument not yet used when a file name is given blank.
#pragma once
#include <string>  // std::string

namespace recordio {

// takeCommandArgument - the next argument not yet used as a file name; false when none is left.
bool takeCommandArgument(std::string& argument);

}  // namespace recordio
