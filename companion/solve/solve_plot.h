// companion/solve/solve_plot.h - femtool solve --plot FILE: the picture of the results as
// femtool plot --results draws it (korvel: von Mises on the deformed shape), from the solved
// models; one file per model, numbered, for several. A picture of a large mesh has no numbers
// (above kMostNumberedNodes nodes in it) and is filled without element outlines; a mesh above
// kLargePicture elements is better drawn as .png, which the command advises (draw/plot.h).
#pragma once
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/model/model.h"

namespace femtool::solve {

// plotSolveResults - false, with the reason on err, when a picture cannot be made (femtool
// built without cairo makes none).
bool plotSolveResults(const std::vector<Model>& models, const std::string& path, std::ostream& err);

}  // namespace femtool::solve
