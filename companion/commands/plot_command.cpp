// companion/commands/plot_command.cpp - femtool plot DECK [-o FILE.svg|.png|.pdf]: the mesh, or with
// --results the results, of every problem of the deck; femtool plot RESULTS.vtu (or .pvd): the
// results that femtool solve wrote, drawn as a deck's results are.
#include <cmath>     // std::isfinite
#include <iostream>  // std::cerr

#include "companion/commands/commands.h"
#include "companion/model/derived.h"
#include "companion/deck/load_models.h"
#include "companion/model/result_fields.h"
#ifdef FEMTOOL_HAVE_CAIRO
#include "companion/draw/plot.h"
#endif
#ifdef FEMTOOL_HAVE_RESULTS_READ
#include "companion/export/results_read.h"
#endif

namespace femtool {

namespace {

struct PlotCommand {
  std::string deck, program, output, field = "von_mises", window;
  bool results = false, noNumbers = false, noPrincipal = false;
  double scale = 0;
  bool korvelOptions = false;  // --field, --scale or --no-principal given
  bool resultsFile = false;    // the input is solve's .vtu or .pvd: its results are drawn
};

#ifdef FEMTOOL_HAVE_CAIRO

// korvelField - the name of --field among the model's results, "tau" (the older name) taken as
// the shear stress; empty, with a message, when the deck's idealisation has no such result.
std::string korvelField(const PlotCommand& c, const Model& m) {
  std::string name = c.field == "tau" ? stressName(m.NTYPE, Stress::Shear) : c.field;
  for (const std::string& known : stressFieldNames(m.NTYPE))
    if (known == name) return name;
  std::string names;
  for (const std::string& known : stressFieldNames(m.NTYPE)) names += " " + known;
  std::cerr << "femtool: --field " << c.field << ": no such result of " << (c.resultsFile ? "these results " : "a deck ")
            << (m.NTYPE == 3 ? "about the axis" : "in the plane") << "; its results:" << names << '\n';
  return "";
}

// ignoredOptions - the options for korvel's results say so when they cannot apply.
void ignoredOptions(const PlotCommand& c, const std::vector<Model>& models) {
  if (!c.korvelOptions) return;
  if (!c.results && !c.resultsFile)
    std::cerr << "femtool: warning: --field, --scale and --no-principal apply to the results: ignored without --results\n";
  else if (!models.empty() && models.front().program != Program::Korvel)
    std::cerr << "femtool: warning: --field, --scale and --no-principal apply to korvel's results: ignored for a "
              << programName(models.front().program) << (c.resultsFile ? " results file\n" : " deck\n");
}

// loadResultsFile - the model of solve's results file; false, with the message, when there is none.
bool loadResultsFile(const PlotCommand& c, std::vector<Model>& models) {
#ifdef FEMTOOL_HAVE_RESULTS_READ
  std::string why;
  if (readResultsFile(c.deck, c.program, models.emplace_back(), why)) return true;
  std::cerr << "femtool: " << why << '\n';
#else
  (void)models;
  std::cerr << "femtool: plot of " << c.deck << " needs femtool built with zlib; install zlib1g-dev and rebuild\n";
#endif
  return false;
}

// adviseFormat - a picture of many elements as SVG or PDF holds a path for each: say a .png is better.
void adviseFormat(const Model& m, const std::string& path) {
  if (const std::string advice = largePictureAdvice(m, path); !advice.empty())
    std::cerr << "femtool: warning: " << advice << '\n';
}

// runPlot - the pictures of the command; its exit status.
int runPlot(const PlotCommand& c) {
  const bool results = c.results || c.resultsFile;
  PlotOptions o{results, !c.noNumbers, c.field, c.scale, !c.noPrincipal, {}};
  std::string bad;
  if (!c.window.empty() && !parseWindow(c.window, o.window, bad)) {
    std::cerr << "femtool plot: " << bad << "\nRun with --help for more information.\n";
    return 1;
  }
  std::vector<Model> models;
  int failStatus = 1;
  const Needed needed = c.results ? Needed::Results : Needed::Mesh;
  if (c.resultsFile ? !loadResultsFile(c, models)
                    : !loadModels(c.deck, c.program, needed, models, std::cerr, failStatus))
    return failStatus;
  ignoredOptions(c, models);
  if (c.field == "tau") std::cerr << "femtool: warning: --field tau is now tau_xy (tau_rz about the axis)\n";
  if (o.window.set() && !models.empty() && models.front().program == Program::Umbrik)
    std::cerr << "femtool: warning: --window zooms into 2-D pictures; umbrik's is drawn whole\n";
  std::vector<PlotOptions> options;
  for (Model& m : models) {
    PlotOptions each = o;
    if (c.results && !c.resultsFile) addDerivedResults(m, Refinement::None);  // a results file holds them
    if (results && m.program == Program::Korvel && (each.field = korvelField(c, m)).empty())
      return 1;  // before any picture is drawn
    options.push_back(each);
  }
  const char* suffix = c.resultsFile ? "_results.png" : c.results ? "_results.svg" : "_mesh.svg";
  std::string base = c.output.empty() ? defaultOutput(c.deck, suffix) : c.output;
  for (size_t k = 0; k < models.size(); ++k) {
    std::string path = models.size() > 1 ? numberedPath(base, models[k].problem) : base;
    std::string why;
    adviseFormat(models[k], path);
    if (!drawPicture(models[k], options[k], path, why)) {
      std::cerr << "femtool: " << why << '\n';
      return 1;
    }
    std::cout << path << '\n';
  }
  return 0;
}
#else
int runPlot(const PlotCommand&) {
  std::cerr << "femtool: plot was built without cairo; install libcairo2-dev and rebuild\n";
  return 1;
}
#endif

}  // namespace

void addPlotCommand(CLI::App& app, int& status) {
  auto c = std::make_shared<PlotCommand>();
  CLI::App* cmd = app.add_subcommand("plot", "draw the mesh, or the results, as SVG, PNG or PDF");
  cmd->add_option("deck", c->deck, "the deck, or the results femtool solve wrote: RESULTS.vtu, or RESULTS.pvd "
                  "(umbrik's printed times), always drawn as with --results")->required();
  cmd->add_option("-o,--output", c->output, "picture file: .svg, .png or .pdf (default DECK_mesh.svg, "
                  "DECK_results.svg, RESULTS_results.png); a deck of several problems gives one file per problem, "
                  "numbered");
  addProgramOption(cmd, c->program);
  cmd->add_flag("--results", c->results, "draw the results instead of the mesh");
  cmd->add_flag("--no-numbers", c->noNumbers, "leave out node and element numbers");
  std::vector<std::string> fields = allStressFieldNames();
  std::string list;
  for (const std::string& f : fields) list += " " + f;
  fields.push_back("tau");  // the older name of the shear stress, with a warning
  cmd->add_option("--field", c->field, "korvel's result to colour by (element fields at the centroids, "
                  "nodal_* recovered at the nodes; default von_mises):" + list)
      ->check(CLI::IsMember(fields));
  cmd->add_option("--scale", c->scale, "korvel deformation scale, a number above 0 (default: the largest "
                  "displacement is 8 % of the model)")
      ->check(CLI::Validator([](std::string& text) {
        double v = 0;
        return CLI::detail::lexical_cast(text, v) && std::isfinite(v) && v > 0 ? std::string()
                                                                                : "must be a number above 0";
      }, "S > 0"));
  cmd->add_flag("--no-principal", c->noPrincipal, "korvel: leave out the principal directions");
  cmd->add_option("--window", c->window, "x0,y0,x1,y1: draw only this region of the model (mesh, "
                  "korvel and tessan results), with the numbers that fit in it");
  cmd->callback([c, cmd, &status] {
    c->korvelOptions = cmd->count("--field") + cmd->count("--scale") + cmd->count("--no-principal") > 0;
    c->resultsFile = c->deck.ends_with(".vtu") || c->deck.ends_with(".pvd");
    status = runPlot(*c);
  });
}

}  // namespace femtool
