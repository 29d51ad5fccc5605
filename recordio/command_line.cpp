// recordio/command_line.cpp - the command-line arguments of a run: kept by startRun in the console
// state, used once each in order by console reads and blank file names; --help and --version.
#include "recordio/command_line.h"

#include <string>  // std::string

#include "recordio/internal/command_line.h"
#include "recordio/internal/console.h"

namespace recordio {

void keepCommandLine(int argc, char** argv) {
  consoleState.commandLine = CommandLine{argc, argv, 1};
}

bool takeCommandArgument(std::string& argument) {
  CommandLine& line = consoleState.commandLine;
  if (line.next >= line.count) return false;
  argument = line.arguments[line.next++];
  return true;
}

bool commandArgumentLeft() {
  const CommandLine& line = consoleState.commandLine;
  return line.next < line.count;
}

bool answerInfoOption(int argc, char** argv, std::string_view usage, std::string_view version) {
  if (argc < 2) return false;
  const std::string_view option = argv[1];
  if (option != "--help" && option != "--version") return false;
  std::string text;
  for (char ch : option == "--help" ? usage : version) {
    if (ch == '\n') text += '\r';
    text += ch;
  }
  writeConsoleBytes(text);
  return true;
}

}  // namespace recordio
