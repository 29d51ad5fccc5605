// companion/commands/check_command.cpp - femtool check DECK [--program P] [--json] [--quiet].
#include <iostream>  // std::cout, std::cerr

#include "companion/check/check.h"
#include "companion/commands/commands.h"
#include "companion/deck/deck_file.h"

namespace femtool {

namespace {

struct CheckOptions {
  std::string deck, program;
  bool json = false, quiet = false;
};

// runCheck - the findings of the deck; the exit status (2 with findings that fail).
int runCheck(const CheckOptions& o) {
  DeckText text;
  Program program;
  if (!loadDeck(o.deck, text, std::cerr) || !resolveProgram(o.program, text, program, std::cerr))
    return 1;
  return writeChecked(text, o.deck, program, o.json, std::cout, o.quiet);
}

}  // namespace

void addCheckCommand(CLI::App& app, int& status) {
  auto options = std::make_shared<CheckOptions>();
  CLI::App* cmd = app.add_subcommand("check", "list every mistake of a deck with its line and a fix "
                                     "(exit status 0 clean, 2 with findings)");
  addDeckArgument(cmd, options->deck);
  addProgramOption(cmd, options->program);
  cmd->add_flag("--json", options->json, "findings as JSON");
  cmd->add_flag("--quiet", options->quiet, "leave the notes out: warnings and errors only");
  cmd->callback([options, &status] { status = runCheck(*options); });
}

}  // namespace femtool
