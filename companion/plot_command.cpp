// companion/plot_command.cpp - femtool plot DECK [-o FILE.svg|.png|.pdf]: the mesh, or with
// --results the results, of every problem of the deck.
#include <iostream>  // std::cerr

#include "companion/commands.h"
#include "companion/derived.h"
#include "companion/exit_status.h"
#include "companion/load_models.h"
#ifdef FEMTOOL_HAVE_CAIRO
#include "companion/draw/plot.h"
#endif

namespace femtool {

namespace {

// Registers the plot subcommand and, when it is chosen, turns its options into one picture per
// problem. CLI11 writes the parsed values into a shared PlotCommand, and the callback hands that
// to runPlot, which checks the window before it loads the deck, then draws the models in turn. A
// failure prints to std::cerr, sets the command status to 1 and ends the run; pictures drawn
// earlier in the loop are not removed. Without FEMTOOL_HAVE_CAIRO the options still parse, but
// runPlot only reports the missing library.
struct PlotCommand {
  std::string deck, program, output, field = "von_mises", window;
  bool results = false, noNumbers = false, noPrincipal = false;
  double scale = 0;
};

#ifdef FEMTOOL_HAVE_CAIRO
void runPlot(const PlotCommand& c) {
  // Filled by position, so the order must follow PlotOptions' members; the two "no" flags are
  // inverted on the way in.
  PlotOptions o{c.results, !c.noNumbers, c.field, c.scale, !c.noPrincipal, {}};
  std::string bad;
  if (!c.window.empty() && !parseWindow(c.window, o.window, bad)) {
    std::cerr << "femtool plot: " << bad << "\nRun with --help for more information.\n";
    setCommandStatus(1);
    return;
  }
  std::vector<Model> models;
  if (!loadModels(c.deck, c.program, c.results, models, std::cerr)) {
    setCommandStatus(1);
    return;
  }
  if (o.window.set() && !models.empty() && models.front().program == Program::Umbrik)
    std::cerr << "femtool: warning: --window zooms into 2-D pictures; umbrik's is drawn whole\n";
  std::string base = c.output.empty() ? defaultOutput(c.deck, c.results ? "_results.svg" : "_mesh.svg") : c.output;
  // With several models even a name given by -o is numbered, since one path would make each
  // picture overwrite the last.
  for (size_t k = 0; k < models.size(); ++k) {
    if (c.results) addDerivedResults(models[k], false);
    std::string path = models.size() > 1 ? numberedPath(base, models[k].problem) : base;
    std::string why;
    if (!drawPicture(models[k], o, path, why)) {
      std::cerr << "femtool: " << why << '\n';
      setCommandStatus(1);
      return;
    }
    std::cout << path << '\n';
  }
}
#else
void runPlot(const PlotCommand&) {
  std::cerr << "femtool: plot was built without cairo; install libcairo2-dev and rebuild\n";
  setCommandStatus(1);
}
#endif

}  // namespace

void addPlotCommand(CLI::App& app) {
  // The options bind to fields of this object, and parsing happens after this function returns;
  // the callback's copy of the pointer keeps them alive until then.
  auto c = std::make_shared<PlotCommand>();
  CLI::App* cmd = app.add_subcommand("plot", "draw the mesh, or the results, as SVG, PNG or PDF");
  addDeckArgument(cmd, c->deck);
  cmd->add_option("-o,--output", c->output, "picture file: .svg, .png or .pdf (default DECK_mesh.svg); "
                  "a deck of several problems gives one file per problem, numbered");
  addProgramOption(cmd, c->program);
  cmd->add_flag("--results", c->results, "draw the results instead of the mesh");
  cmd->add_flag("--no-numbers", c->noNumbers, "leave out node and element numbers");
  cmd->add_option("--field", c->field, "korvel stress: sigma_x sigma_y tau sigma_1 sigma_2 von_mises")
      ->check(CLI::IsMember({"sigma_x", "sigma_y", "tau", "sigma_1", "sigma_2", "von_mises"}));
  cmd->add_option("--scale", c->scale, "korvel deformation scale (default: the largest displacement "
                  "is 8 % of the model)");
  cmd->add_flag("--no-principal", c->noPrincipal, "korvel: leave out the principal directions");
  cmd->add_option("--window", c->window, "x0,y0,x1,y1: draw only this region of the model (mesh, "
                  "korvel and tessan results), with the numbers that fit in it");
  cmd->callback([c] { runPlot(*c); });
}

}  // namespace femtool
