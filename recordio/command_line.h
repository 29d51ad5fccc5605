// recordio/command_line.h - what a program's run asks of its command line.
// The arguments answer the console questions in order: a console read statement takes the next
// unused argument as its record instead of a typed line, so a program leaves out the prompt of a
// question that commandArgumentLeft says an argument will answer. --help and --version answer
// for the whole run.
#pragma once
#include <string_view>  // std::string_view

namespace recordio {

// commandArgumentLeft - an argument is left for the next console read statement (or blank name).
bool commandArgumentLeft();

// answerInfoOption - for a run whose first argument is --help or --version: writes usage or
// version (each "\n" as CR LF, like every console record) to standard output and returns true;
// the run then ends at once with status 0. For any other run it does nothing and returns false.
// Call it right after startRun.
bool answerInfoOption(int argc, char** argv, std::string_view usage, std::string_view version);

}  // namespace recordio
