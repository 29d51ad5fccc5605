// tests/stress/family/family.cpp - see family.h.
#include "family.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace korvel::family {

namespace {

// Binary mode keeps the CR LF of the report as written. A file that cannot be opened gives an
// empty string, in which the searches of runKorvel find nothing.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// readTables - the displacements of table 1 and the printed stresses of table 2 (sx, sy, txy,
// hoop, s1, s2; hoop 0 in plane work) from the report.
void readTables(const std::string& report, int ntype, size_t nodes, std::vector<double>& u,
                std::vector<double>& stress) {
  std::istringstream in(report.substr(report.find("V=R/Y-DISP.") + 11));
  // Rows are taken in node order, so node k (from 0) lands at u[2k] and u[2k + 1], the layout of
  // Solution::u that kindLoss compares index by index.
  for (size_t k = 0; k < nodes; ++k) {
    double node, x, y;
    in >> node >> x >> y;
    u.push_back(x), u.push_back(y);
  }
  size_t at = report.find("STRESSES AT ELEMENT CENTROIDS");
  // The six numbers are read from just behind this heading. Extraction skips blanks and line ends,
  // so they may stand on the next line.
  const char* heading = ntype == 3 ? "SIGMA(2)" : "ANGLE";
  while ((at = report.find(heading, at)) != std::string::npos) {
    std::istringstream row(report.substr(at + std::string(heading).size()));
    double v[6];
    for (double& x : v) row >> x;
    if (ntype == 3) {
      for (double x : v) stress.push_back(x);
    } else {
      // Plane work has no hoop value to read: a 0 goes in as the fourth, and the sixth number read
      // is dropped, to match the order solveReference pushes.
      for (double x : {v[0], v[1], v[2], 0.0, v[3], v[4]}) stress.push_back(x);
    }
    // One step past the match, or the next find would return the same heading for ever.
    at += 1;
  }
}

// The largest difference over the largest reference value, one scale for the whole kind, so an
// entry near zero cannot blow up the loss: {1, 0.1} against {2, 0.1} gives 1 / 2 = 0.5.
double kindLoss(const std::vector<double>& r32, const std::vector<double>& r64) {
  double d = 0, m = 0;
  for (size_t i = 0; i < r64.size() && i < r32.size(); ++i) {
    d = std::max(d, std::fabs(r32[i] - r64[i]));
    m = std::max(m, std::fabs(r64[i]));
  }
  // With an all-zero reference there is no scale: any difference counts as a full loss of 1.
  return m > 0 ? d / m : (d > 0 ? 1 : 0);
}

}  // namespace

std::vector<Cantilever> theFamily() {
  const int ratios[] = {10, 20, 40, 50, 80, 100, 200, 300, 400};
  const int meshes[][2] = {{10, 1}, {20, 1}, {100, 1}, {20, 2}, {60, 2},
                           {40, 4}, {30, 6}, {20, 8},  {13, 14}};
  std::vector<Cantilever> all;
  for (int r : ratios)
    for (const auto& mesh : meshes)
      for (double thick : {1.0, 5.0})
        for (bool traction : {false, true})
          for (double E : {200000.0, 1.0}) all.push_back({r, mesh[0], mesh[1], thick, E, traction});
  return all;
}

std::string describe(const Cantilever& c) {
  char text[120];
  std::snprintf(text, sizeof text, "L/h %d, %d x %d, THICK %g, E %g, %s", c.ratio, c.nx, c.ny,
                c.thick, c.E, c.traction ? "traction" : "nodal loads");
  return text;
}

// Nodes column by column, ny+1 across the depth (-5..5), column 0 clamped; the tip column
// carries 100 down as the shares of a uniform shear, 100/ny on each edge.
Model cantileverModel(const Cantilever& c) {
  Model m;
  m.title = "CANTILEVER " + describe(c);
  m.ntype = 2;
  m.E = c.E, m.PR = 0.3, m.THICK = c.thick;
  const double L = 10.0 * c.ratio, share = 100.0 / c.ny;
  const int rows = c.ny + 1;
  for (int col = 0; col <= c.nx; ++col)
    for (int i = 0; i < rows; ++i) {
      Node n{L * col / c.nx, -5.0 + 10.0 * i / c.ny, col == 0 ? 3 : 0, 0, 0};
      // A corner node of the tip belongs to one edge, an inner one to two. With ny = 4 the share
      // is 25 and the nodes take 12.5, 25, 25, 25, 12.5, together 100.
      if (col == c.nx && !c.traction) n.uy = -(i == 0 || i == c.ny ? share / 2 : share);
      m.nodes.push_back(n);
    }
  for (int col = 0; col < c.nx; ++col)
    for (int i = 0; i < c.ny; ++i) {
      // Node numbers start at 1. With ny = 4 (5 rows), col 1 and i 0 give a = 6 and the corners 6,
      // 11, 12, 7, counterclockwise.
      const int a = col * rows + i + 1;
      m.elements.push_back({{a, a + rows, a + rows + 1, a + 1}});
    }
  if (c.traction) {
    // THICK 5 gives q = -2 on a face of 50, again 100 down.
    const double q = -100.0 / (10.0 * c.thick);  // per unit area of the tip face
    for (int i = 0; i < c.ny; ++i) {
      const int a = c.nx * rows + i + 1;
      m.loads.push_back({a, a + 1, 0, 0, q, q});
    }
  }
  return m;
}

KorvelRun runKorvel(const std::string& program, const std::string& work, const Model& m) {
  KorvelRun r;
  const std::string dir = work + "/run";
  // Emptied first, so a run that dies early cannot be judged by the report of the run before.
  std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str());
  // The temporary stream is closed at the end of this statement, so the deck is complete on disk
  // before the program starts.
  std::ofstream(dir + "/deck.dat") << deckText(m);
  const std::string command =
      "cd '" + dir + "' && '" + program + "' deck > console.txt 2> stderr.txt";
  const int raw = std::system(command.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  const std::string report = slurp(dir + "/deck.out");
  r.stderrText = slurp(dir + "/stderr.txt");
  r.singular = report.find("SINGULAR SYSTEM") != std::string::npos;
  r.warned = r.stderrText.find("warning") != std::string::npos;
  for (size_t w = r.stderrText.find("by up to "); w != std::string::npos;  // the largest kind's
       w = r.stderrText.find("by up to ", w + 1))
    r.printed = std::max(r.printed, std::atof(r.stderrText.c_str() + w + 9) / 100.0);
  r.unusableSaid = r.stderrText.find("not usable") != std::string::npos;
  // Without table 2 there is nothing to compare: u stays empty and trueLoss, tip and trueTip stay
  // 0.
  if (r.singular || report.find("OUTPUT TABLE 2") == std::string::npos) return r;
  std::vector<double> stress;
  readTables(report, m.ntype, m.nodes.size(), r.u, stress);
  const Solution s = solveReference(m);
  // Displacements and stresses differ in unit and size, so each kind is measured on its own scale.
  r.trueLoss = std::max(kindLoss(r.u, s.u), kindLoss(stress, s.stress));
  r.tip = r.u.back(), r.trueTip = s.u.back();
  return r;
}

}  // namespace korvel::family
