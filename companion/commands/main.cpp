// companion/commands/main.cpp - femtool, the companion command of korvel, tessan and umbrik: check a
// deck, plot its mesh and results, export them for the usual viewers. Exit status 0 done, 2 a
// deck fault (check's findings, a deck that gives nothing to draw or export), 1 anything else:
// a usage error (the command-line library's message and a hint), a file, a run-time error.
#include <CLI/CLI.hpp>

#include <iostream>  // std::cerr
#include <string>    // std::string

#include "companion/commands/commands.h"

namespace {

constexpr const char* kVersion = "femtool 1.0";

// unknownSubcommand - the first argument when it is neither an option nor a subcommand.
std::string unknownSubcommand(const CLI::App& app, int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') return "";
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
    if (sub->check_name(argv[1])) return "";
  return argv[1];
}

std::string subcommandNames(const CLI::App& app) {
  std::string names;
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; }))
    names += (names.empty() ? "" : ", ") + sub->get_name();
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"femtool - check a deck of korvel, tessan or umbrik, plot it, export its results"};
  app.require_subcommand(1);
  app.set_version_flag("--version", kVersion, "print the version and exit");
  app.footer("Exit status: 0 done; 2 a deck fault (check's findings, nothing solved to plot or export);\n"
             "1 a usage error, a file that cannot be read or written, a run-time error of the program.");
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return "femtool: " + std::string(e.what()) + "\nRun femtool --help (or femtool SUBCOMMAND --help) for the usage.\n";
  });
  int status = 0;  // the subcommand's, which its callback leaves here
  femtool::addCheckCommand(app, status);
  femtool::addPlotCommand(app, status);
  femtool::addExportCommand(app, status);
#ifdef FEMTOOL_HAVE_MESH
  femtool::addMeshCommand(app);
#endif
#ifdef FEMTOOL_HAVE_SOLVE
  femtool::addSolveCommand(app, status);
#endif
  std::string unknown = unknownSubcommand(app, argc, argv);
  if (!unknown.empty()) {
    std::cerr << "femtool: unknown subcommand '" << unknown << "' (the subcommands: " << subcommandNames(app)
              << ")\nRun femtool --help for the usage.\n";
    return 1;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 1;  // --help and --version: 0; every usage error: 1
  }
  return status;
}
