// tests/stress/family/family.h - the family of slender plane-stress cantilevers (clamped at
// x = 0, 100 down at the tip) that korvel's measured loss is checked on, and one run of the
// program on a deck with what its report, standard error and status say, against the reference.
#pragma once

#include <string>
#include <vector>

#include "reference.h"

namespace korvel::family {

// Cantilever - one member: depth 10, length ratio x 10, nx x ny elements, the tip load as nodal
// loads (the shares of a uniform shear on the tip nodes) or as edge tractions.
struct Cantilever {
  int ratio, nx, ny;
  double thick, E;
  bool traction;
};

// theFamily - every combination: L/h 10..400, meshes 10 x 1 up to the band limit (14 deep),
// thickness 1 and 5, nodal loads and tractions, E 200000 and 1 (648 members).
std::vector<Cantilever> theFamily();

Model cantileverModel(const Cantilever& c);
std::string describe(const Cantilever& c);

// KorvelRun - one run of korvel on a model, with the true loss from the reference solution.
struct KorvelRun {
  int status = -1;
  bool singular = false;      // the report says SINGULAR SYSTEM
  bool warned = false;        // a warning line on standard error
  double printed = 0;         // the largest percentage of its lines, as a fraction
  bool unusableSaid = false;  // the line says "not usable"
  std::string stderrText;
  double trueLoss = 0;          // max over the two kinds of max|printed - double| / max|double|
  double tip = 0, trueTip = 0;  // deflection of the last node (the top tip corner)
  std::vector<double> u;        // the printed displacements
};

// runKorvel - writes the deck into a fresh folder under work, runs the program there and reads
// table 1 (E20.8) and table 2 (E12.4) back from the report.
KorvelRun runKorvel(const std::string& program, const std::string& work, const Model& m);

}  // namespace korvel::family
