// tests/companion/solve/korvel_solve_test.cpp - femtool solve on what korvel's tables cannot take:
// a deck far beyond them against the independent double solution of tests/stress/family; the
// patch test on a large distorted mesh (a linear displacement field prescribed on the boundary is
// reproduced inside, with the constant stresses worked out by hand from Hooke's law); a mesh held
// at one node only is named singular; the memory estimate refuses a mesh before its assembly.
#include <gtest/gtest.h>

#include <algorithm>  // std::max
#include <cmath>    // std::fabs
#include <filesystem>  // std::filesystem::remove_all
#include <random>   // std::mt19937
#include <sstream>  // std::ostringstream

#include "companion/solve/solve_programs.h"
#include "family.h"
#include "solve_support.h"

namespace femtool::solve::test {
namespace {

namespace family = korvel::family;

SolveContext quietContext() {
  SolveContext c;
  c.progress = makeProgress(true);
  return c;
}

// A cantilever of 40 x 12 elements (533 nodes, IBAND 30 in no numbering the band could take
// with 2.4 times the program's nodes) with tip tractions: the displacements and the printed
// stresses against the reference, which solves the same deck densely with pivoting.
TEST(KorvelSolve, ADeckBeyondTheTablesAgreesWithTheReference) {
  family::Cantilever c{4, 40, 12, 2.0, 200000.0, true};
  family::Model m = family::cantileverModel(c);
  m.PR = 0.25;
  const std::string folder = scratchFolder();
  const std::string deck = writeDeck(folder, "big.dat", family::deckText(m));
  const Solved s = solveDeck(deck, "korvel");
  ASSERT_EQ(s.status, 0) << s.err;
  const family::Solution r = family::solveReference(m);
  ASSERT_FALSE(r.singular);
  const ResultSet& out = s.models[0].results[0];
  EXPECT_LE(relativeDifference(findField(out.nodeFields, "displacement")->values, r.u), 1e-9);
  const char* names[] = {"sigma_x", "sigma_y", "tau_xy", nullptr, "sigma_1", "sigma_2"};
  for (int k = 0; k < 6; ++k) {
    if (!names[k]) continue;
    std::vector<double> expected;
    for (size_t e = 0; e < m.elements.size(); ++e) expected.push_back(r.stress[6 * e + static_cast<size_t>(k)]);
    // The stresses difference neighbouring displacements: their rounding is some 10 times larger.
    EXPECT_LE(relativeDifference(findField(out.elementFields, names[k])->values, expected), 1e-8) << names[k];
  }
  std::filesystem::remove_all(folder);
}

// gridModel - an n x n mesh of the unit square (about the axis: r from 1 to 2), every inner node
// moved at random by up to 0.2 of the spacing in steps of 1/64 of it (so that with n a power of 2
// every coordinate, and a linear field of power-of-2 coefficients on it, is exact in 32 bits, as
// korvel holds the values), every seventh quadrilateral split into two triangles, one material
// (E 1000, PR 0.3, THICK 1).
Model gridModel(int n, int NTYPE) {
  Model m;
  m.program = Program::Korvel;
  m.NTYPE = NTYPE;
  m.materialStride = 4;
  m.materialValues = {1000.0, 0.3, 0.0, 1.0};
  std::mt19937 random(7);
  std::uniform_int_distribution<int> steps(-13, 13);
  auto shift = [&steps](std::mt19937& r) { return steps(r) / 64.0; };
  const double h = 1.0 / n, x0 = NTYPE == 3 ? 1.0 : 0.0;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      const bool inner = i > 0 && i < n && j > 0 && j < n;
      m.nodes.push_back({x0 + h * (i + (inner ? shift(random) : 0)), h * (j + (inner ? shift(random) : 0))});
    }
  auto node = [n](int i, int j) { return i * (n + 1) + j + 1; };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), d = node(i, j + 1);
      if ((i * n + j) % 7 == 3) {
        m.elements.push_back({{a, b, c, c}, 3, 1});
        m.elements.push_back({{a, c, d, d}, 3, 1});
      } else {
        m.elements.push_back({{a, b, c, d}, 4, 1});
      }
    }
  return m;
}

// The patch test: u = (a + b x + c y, d + e x + f y) on every boundary node of a 256 x 256
// distorted mesh with triangles (132,098 unknowns), coefficients powers of 2 (or 3 of them). Inside, every node takes the field and every
// element the constant stresses. Plane stress, E' = E / (1 - nu^2) = 1098.9011: ex = b = 2e-3,
// ey = f = -1.5e-3, gxy = c + e = 3.5e-3; sx = E' (ex + nu ey) = 1.7033, sy = E' (ey + nu ex) =
// -0.98901, txy = E / (2 (1 + nu)) gxy = 1.3462. About the axis u_r = b r, u_z = f z (c = e = 0,
// a = d = 0): er = e_theta = b, ez = f, with E'' = E / ((1 + nu)(1 - 2 nu)) = 1923.0769:
// sr = s_theta = E'' ((1 - nu) b + nu (b + f)) = E'' (b + nu f), sz = E'' ((1 - nu) f + 2 nu b).
TEST(KorvelSolve, PatchTestOnALargeDistortedMesh) {
  struct Case { int NTYPE; double a, b, c, d, e, f; };
  const double q = 0x1p-10;
  for (const Case& k : {Case{2, q, 2 * q, 3 * q, -q, q / 2, -3 * q / 2}, Case{3, 0, 2 * q, 0, 0, 0, -3 * q / 2}}) {
    SCOPED_TRACE(k.NTYPE);
    const int n = 256;
    Model m = gridModel(n, k.NTYPE);
    auto field = [&](const Point& p, int c) { return c == 0 ? k.a + k.b * p.x + k.c * p.y : k.d + k.e * p.x + k.f * p.y; };
    for (int i = 0; i <= n; ++i)
      for (int j = 0; j <= n; ++j) {
        if (i > 0 && i < n && j > 0 && j < n) continue;
        const int node = i * (n + 1) + j + 1;
        for (int c = 0; c < 2; ++c)
          m.supports.push_back({node, c, field(m.nodes[static_cast<size_t>(node - 1)], c)});
      }
    SolveContext context = quietContext();
    SolveReport report;
    std::ostringstream err;
    ASSERT_EQ(solveKorvel(m, context, report, err), 0) << err.str();
    EXPECT_LT(report.residual, 1e-14);
    const std::vector<double>& u = findField(m.results[0].nodeFields, "displacement")->values;
    double worst = 0;
    for (size_t p = 0; p < m.nodes.size(); ++p)
      for (int c = 0; c < 2; ++c)
        worst = std::max(worst, std::fabs(u[2 * p + static_cast<size_t>(c)] - field(m.nodes[p], c)));
    EXPECT_LT(worst, 1e-12 * q);
    const double nu = static_cast<float>(0.3), E = 1000.0;  // PR as korvel holds it
    std::vector<std::pair<const char*, double>> stresses;
    if (k.NTYPE == 2) {
      const double Ep = E / (1 - nu * nu);
      stresses = {{"sigma_x", Ep * (k.b + nu * k.f)}, {"sigma_y", Ep * (k.f + nu * k.b)},
                  {"tau_xy", E / (2 * (1 + nu)) * (k.c + k.e)}};
    } else {
      const double Es = E / ((1 + nu) * (1 - 2 * nu));
      stresses = {{"sigma_r", Es * (k.b + nu * k.f)}, {"sigma_theta", Es * (k.b + nu * k.f)},
                  {"sigma_z", Es * ((1 - nu) * k.f + 2 * nu * k.b)}, {"tau_rz", 0.0}};
    }
    for (const auto& [name, value] : stresses) {
      const Field* f = findField(m.results[0].elementFields, name);
      ASSERT_NE(f, nullptr) << name;
      double off = 0;
      for (double v : f->values) off = std::max(off, std::fabs(v - value));
      EXPECT_LT(off, 1e-9) << name << " should be " << value;  // stresses of order 1
    }
  }
}

// The orderings and the thread counts change the sequence of the elimination, not the solution:
// on a distorted mesh of 16,384 cells held on one edge the displacements agree to rounding.
TEST(KorvelSolve, EveryOrderingGivesTheSameSolution) {
  std::vector<std::vector<double>> solutions;
  for (const auto& [ordering, threads] : {std::pair{Ordering::Amd, 1}, {Ordering::Metis, 1}, {Ordering::Amd, 3}}) {
    Model m = gridModel(128, 2);
    for (int j = 0; j <= 128; ++j) m.supports.push_back({j + 1, 0, 0.0}), m.supports.push_back({j + 1, 1, 0.0});
    m.loads = {{static_cast<int>(m.nodes.size()), 1.0, -2.0}};
    SolveContext context = quietContext();
    context.solver.ordering = ordering;
    context.solver.threads = threads;
    SolveReport report;
    std::ostringstream err;
    ASSERT_EQ(solveKorvel(m, context, report, err), 0) << err.str();
    solutions.push_back(findField(m.results[0].nodeFields, "displacement")->values);
  }
  EXPECT_LE(relativeDifference(solutions[1], solutions[0]), 1e-12);
  EXPECT_LE(relativeDifference(solutions[2], solutions[0]), 1e-12);
}

// A mesh held at one node only turns about it: the failing column is named as korvel names it.
TEST(KorvelSolve, AMeshHeldAtOneNodeIsNamedSingular) {
  Model m = gridModel(60, 1);
  m.supports = {{1, 0, 0.0}, {1, 1, 0.0}};
  m.loads = {{static_cast<int>(m.nodes.size()), 1.0, 0.0}};
  SolveContext context = quietContext();
  SolveReport report;
  std::ostringstream err;
  EXPECT_EQ(solveKorvel(m, context, report, err), 2);
  const std::string text = err.str();
  EXPECT_EQ(text.rfind("femtool solve: singular system: no stiffness left at node ", 0), 0u) << text;
  EXPECT_NE(text.find(" direction (no support against rigid motion, or a zero material constant)\n"),
            std::string::npos) << text;
  EXPECT_TRUE(m.results.empty());
}

// A mesh of 400 million nodes is refused from its counts, with the estimate, before anything
// is allocated for it; one of a thousand nodes passes.
TEST(KorvelSolve, TheMemoryEstimateRefusesBeforeAssembly) {
  std::ostringstream err;
  EXPECT_FALSE(refuseTooLarge(400000000, 400000000, 2, 4, err));
  const std::string text = err.str();
  EXPECT_EQ(text.rfind("femtool solve: the mesh of 400000000 nodes and 400000000 elements needs about ", 0), 0u) << text;
  EXPECT_NE(text.find(" is available: nothing assembled\n"), std::string::npos) << text;
  std::ostringstream none;
  EXPECT_TRUE(refuseTooLarge(1000, 1000, 2, 4, none));
  EXPECT_EQ(none.str(), "");
}

}  // namespace
}  // namespace femtool::solve::test
