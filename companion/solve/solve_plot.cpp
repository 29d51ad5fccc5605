// companion/solve/solve_plot.cpp - the pictures through draw/'s drawPicture, or a message when
// femtool has no cairo.
#include "companion/solve/solve_plot.h"

#include "companion/deck/load_models.h"
#ifdef FEMTOOL_HAVE_CAIRO
#include "companion/draw/plot.h"
#endif

namespace femtool::solve {

#ifdef FEMTOOL_HAVE_CAIRO
// Draws the models in order and stops at the first that fails, leaving the later ones undrawn; an
// empty list draws nothing and returns true.
bool plotSolveResults(const std::vector<Model>& models, const std::string& path, std::ostream& err) {
  PlotOptions o;
  o.results = true;
  for (size_t k = 0; k < models.size(); ++k) {
    const Model& m = models[k];
    // A single model keeps the path as given; among several, a problem number of 0 or less gives
    // way to the 1-based position, so the third model then gets 3.
    std::string each = models.size() > 1 ? numberedPath(path, m.problem > 0 ? m.problem : static_cast<int>(k + 1)) : path;
    // Advice is only a warning: the picture is still drawn to the same path.
    if (const std::string advice = largePictureAdvice(m, each); !advice.empty())
      err << "femtool solve: warning: " << advice << '\n';
    std::string why;
    if (!drawPicture(m, o, each, why)) {
      err << "femtool solve: " << why << '\n';
      return false;
    }
  }
  return true;
}
#else
// Same signature as the cairo variant, so callers need no conditional of their own.
bool plotSolveResults(const std::vector<Model>&, const std::string&, std::ostream& err) {
  err << "femtool solve: --plot needs femtool built with cairo; install libcairo2-dev and rebuild\n";
  return false;
}
#endif

}  // namespace femtool::solve
