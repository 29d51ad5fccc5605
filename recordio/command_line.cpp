// recordio/command_line.cpp - the command-line arguments of a run: kept by startRun, used once each
// in order by console reads and blank file names; --help and --version.
#include "recordio/command_line.h"

#include <string>  // std::string

#include "recordio/internal/command_line.h"
#include "recordio/internal/console.h"

namespace recordio {
namespace {

int argumentCount = 0;
char** arguments = nullptr;
int nextArgument = 1;  // the first argument after the program name

}  // namespace

void keepCommandLine(int argc, char** argv) {
  argumentCount = argc;
  arguments = argv;
  nextArgument = 1;
}

bool takeCommandArgument(std::string& argument) {
  if (nextArgument >= argumentCount) return false;
  argument = arguments[nextArgument++];
  return true;
}

bool commandArgumentLeft() { return nextArgument < argumentCount; }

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
