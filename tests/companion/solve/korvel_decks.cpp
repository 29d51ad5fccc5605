// tests/companion/solve/korvel_decks.cpp - the generated korvel decks of korvel_decks.h.
#include "korvel_decks.h"

#include <cstdio>   // std::snprintf
#include <random>   // std::mt19937
#include <vector>   // std::vector

namespace femtool::solve::test {

namespace {

// Seven significant digits, so a coordinate is rounded when it is written; even the longest
// exponent form, such as -1.234567e-308, fits the 32 characters.
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", v);
  return text;
}

}  // namespace

// Nodes, elements and loads are collected in separate strings because the control card ahead of
// them needs their final counts. The seed fixes the shifts, so equal settings repeat the deck.
std::string gridDeckText(const GridDeck& g) {
  std::mt19937 random(g.seed);
  std::uniform_real_distribution<double> shift(-g.distortion, g.distortion);
  const double dx = 1.0, dy = 0.8, x0 = g.ntype == 3 ? 1.0 : 0.0;
  // Numbers from 1 with j running fastest, which must match the order of the node loop below: with
  // ny = 4, node(1, 0) is 6. Corners of one cell differ by at most ny + 2.
  auto node = [&](int i, int j) { return i * (g.ny + 1) + j + 1; };
  std::string nodes, elements, loads;
  int nodeCount = 0, elementCount = 0, loadCount = 0;
  for (int i = 0; i <= g.nx; ++i)
    for (int j = 0; j <= g.ny; ++j) {
      // Boundary nodes stay unshifted, so the edges remain straight.
      const bool inner = i > 0 && i < g.nx && j > 0 && j < g.ny;
      const double x = x0 + dx * (i + (inner ? shift(random) : 0.0));
      const double y = dy * (j + (inner ? shift(random) : 0.0));
      int kode = 0;
      double ux = 0, uy = 0;
      if (i == 0) {
        kode = 3;
        // Horizontal displacement is zero at y = 1 and -1e-4 at y = 0.
        if (g.prescribed) ux = 1e-4 * (y - 1.0), uy = 2e-5;
      } else if (i == g.nx && j == g.ny) {
        ux = 30.0, uy = -50.0;  // a nodal load
      }
      nodes += std::to_string(++nodeCount) + " " + std::to_string(kode) + " " + number(x) + " " +
               number(y) + " " + number(ux) + " " + number(uy) + "\n";
    }
  for (int i = 0; i < g.nx; ++i)
    for (int j = 0; j < g.ny; ++j) {
      const int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
      const int material = j % 2 + 1;
      // Counts cells from 1: with ny = 4, i = 1 and j = 2 give 7, split when triangleEvery is 7.
      const int k = i * g.ny + j + 1;
      std::vector<std::vector<int>> cells = {{a, b, c, d}};
      // Both triangles share the diagonal a-c and keep the quadrilateral's sense of rotation.
      if (g.triangleEvery > 0 && k % g.triangleEvery == 0) cells = {{a, b, c, c}, {a, c, d, d}};
      for (const auto& cell : cells) {
        elements += std::to_string(++elementCount);
        for (int n : cell) elements += " " + std::to_string(n);
        elements += " " + std::to_string(material) + "\n";
      }
    }
  for (int j = 0; j < g.ny; ++j) {  // the right edge, from bottom to top: counter-clockwise
    // The first pair of values joins up between segments: 2 to 3, then 3 to 4.
    loads += std::to_string(node(g.nx, j)) + " " + std::to_string(node(g.nx, j + 1)) + " " +
             number(2.0 + j) + " " + number(3.0 + j) + " " + number(-1.0) + " " + number(0.5) + "\n";
    ++loadCount;
  }
  std::string t = "GENERATED GRID " + std::to_string(g.nx) + " X " + std::to_string(g.ny) + "\n";
  t += std::to_string(nodeCount) + " " + std::to_string(elementCount) + " 2 " +
       std::to_string(loadCount) + " " + std::to_string(g.ntype) + " " + (g.selfWeight ? "1" : "0") + "\n";
  t += "200000.0 0.3 7.8e-5 1.0\n70000.0 0.25 2.7e-5 2.0\n";
  return t + nodes + elements + loads;
}

}  // namespace femtool::solve::test
