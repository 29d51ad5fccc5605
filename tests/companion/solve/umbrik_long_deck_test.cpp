// tests/companion/solve/umbrik_long_deck_test.cpp - femtool solve on umbrik decks beyond the
// program's tables (101 nodes), read by femtool's card reader as `femtool solve DECK` reads them.
// A long chain held at node 101 splits there: its nodes 1 to 101 are the chain cut after node
// 101, which umbrik solves, so the long deck's values there agree with the program's double
// shadow of the cut deck, step by step. The areas and initial values between two end values are
// checked against lines worked out here in double, and a bar of such areas against the closed
// form of its displacements.
#include <gtest/gtest.h>

#include <algorithm>   // std::max
#include <cmath>       // std::fabs
#include <random>      // std::mt19937
#include <sstream>     // std::ostringstream
#include <string>      // std::string
#include <vector>      // std::vector

#include "companion/model/run_deck.h"
#include "companion/solve/solve_input.h"
#include "companion/solve/solve_programs.h"
#include "scratch.h"

namespace femtool::solve {
namespace {

using test::Scratch;

// A chain's cards, drawn once, written whole or cut after node `cut`.
struct Chain {
  int NTYPE = 1;
  std::vector<double> Y, area, initial;  // by node, element, node (0-based)
  std::vector<int> material;             // by element, 1 to 3
  double K[3], C[3], RO[3];
  std::vector<std::pair<int, double>> tractions;  // element, load
};

Chain drawChain(int NTYPE, int NUMNP, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0.5, 1.5), k(0.01, 0.1);
  Chain c;
  c.NTYPE = NTYPE;
  for (int m = 0; m < 3; ++m) c.K[m] = k(rng), c.C[m] = 1e-2 * unit(rng), c.RO[m] = unit(rng);
  double y = 0;
  for (int n = 0; n < NUMNP; ++n, y += unit(rng)) c.Y.push_back(y), c.initial.push_back(100 * unit(rng));
  for (int e = 0; e + 1 < NUMNP; ++e) c.area.push_back(unit(rng)), c.material.push_back(1 + e % 3);
  if (NTYPE < 3) c.tractions = {{5, 2.0 * unit(rng)}, {50, 2.0 * unit(rng)}, {NUMNP / 2, 2.0 * unit(rng)}};
  return c;
}

// deckOf - the chain's first NUMNP nodes as a deck: nodes 101 and NUMNP held (at 3 and 1), node 1
// loaded in the steady types, one area and one initial value each (options 3), self-weight.
std::string deckOf(const Chain& c, int NUMNP) {
  std::ostringstream d;
  d.precision(9);
  int NUMTC = 0;
  for (const auto& [e, q] : c.tractions) NUMTC += e < NUMNP ? 1 : 0;
  const bool steady = c.NTYPE < 3;
  d << "LONG CHAIN OF TYPE " << c.NTYPE << "\n"
    << NUMNP << " 3 " << NUMTC << " " << (steady ? 1 : 0) << " " << c.NTYPE << " 2 " << (steady ? 0 : 3) << "\n";
  for (int m = 0; m < 3; ++m) d << c.K[m] << " " << c.C[m] << " " << c.RO[m] << " 0.25\n";
  for (int n = 1; n <= NUMNP; ++n) {
    const bool held = n == 101 || n == NUMNP;
    d << n << " " << (held ? 1 : 0) << " " << c.Y[n - 1] << " " << (held ? (n == 101 ? 3.0 : 1.0) : n == 1 && steady ? 5.0 : 0.0)
      << "\n";
  }
  for (int e = 1; e < NUMNP; ++e) d << e << " " << e << " " << e + 1 << " " << c.material[e - 1] << "\n";
  d << "3\n";
  for (int e = 1; e < NUMNP; ++e) d << c.area[e - 1] << " ";
  d << "\n";
  for (const auto& [e, q] : c.tractions)
    if (e < NUMNP) d << e << " " << q << "\n";
  if (!steady) {
    d << "0.5 10.0 3\n0.5 5.0 10.0\n";
    for (int n = 1; n <= NUMNP; ++n) d << c.initial[n - 1] << " ";
    d << "\n";
  }
  return d.str();
}

std::vector<Model> readCards(const std::string& deck) {
  std::vector<Model> models;
  Program program = Program::Korvel;
  std::ostringstream err;
  EXPECT_TRUE(modelsFromDeck(deck, "", models, program, err)) << err.str();
  EXPECT_EQ(program, Program::Umbrik);
  return models;
}

int solve(Model& m, std::string& err) {
  SolveContext context;
  SolveReport report;
  std::ostringstream out;
  const int status = solveUmbrik(m, context, report, out);
  err = out.str();
  return status;
}

const std::vector<double>& field(const std::vector<Field>& fields, const std::string& name) {
  const Field* f = findField(fields, name);
  EXPECT_NE(f, nullptr) << name;
  static const std::vector<double> none;
  return f ? f->values : none;
}

// expectPrefixAgrees - the first b.size() entries of a against b, to 1e-10 of the largest |b|.
void expectPrefixAgrees(const std::vector<double>& a, const std::vector<double>& b, const std::string& what) {
  ASSERT_GE(a.size(), b.size()) << what;
  double scale = 0, worst = 0;
  for (double x : b) scale = std::max(scale, std::fabs(x));
  for (size_t k = 0; k < b.size(); ++k) worst = std::max(worst, std::fabs(a[k] - b[k]));
  EXPECT_LE(worst, 1e-10 * scale) << what << ": differs by " << worst;
}

// Every type on a chain of 1,501 nodes: its nodes 1 to 101 (and elements 1 to 100) at every
// printed time against the shadow of the same chain cut after node 101.
TEST(UmbrikLongDeck, AChainBeyondTheTablesIsTheProgramsShadowWhereItSplits) {
  Scratch scratch;
  for (int NTYPE = 1; NTYPE <= 4; ++NTYPE) {
    SCOPED_TRACE("NTYPE " + std::to_string(NTYPE));
    const Chain c = drawChain(NTYPE, 1501, 4000u + static_cast<unsigned>(NTYPE));
    std::vector<Model> cut;
    std::string why;
    ASSERT_TRUE(runDeck(scratch.write("cut.dat", deckOf(c, 101)), Program::Umbrik, cut, why)) << why;
    ASSERT_FALSE(cut.at(0).results.empty());
    std::vector<Model> long_ = readCards(scratch.write("long.dat", deckOf(c, 1501)));
    ASSERT_EQ(long_.size(), 1u);
    Model& m = long_[0];
    ASSERT_EQ(m.nodes.size(), 1501u);
    std::string err;
    ASSERT_EQ(solve(m, err), 0) << err;
    const std::vector<ResultSet>& shadow = cut[0].results;
    ASSERT_EQ(m.results.size(), shadow.size()) << "printed times";
    for (size_t k = 0; k < shadow.size(); ++k) {
      SCOPED_TRACE(shadow[k].label);
      EXPECT_EQ(m.results[k].label, shadow[k].label);
      expectPrefixAgrees(field(m.results[k].nodeFields, "value"), shadow[k].shadow.values, "nodal values");
      if (NTYPE < 3) {
        const std::string name = NTYPE == 2 ? "velocity" : "stress";
        expectPrefixAgrees(field(m.results[k].elementFields, name), field(shadow[k].shadow.elementFields, name), name);
      }
    }
  }
}

// The end values of a long deck spread by umbrik's rules: the areas on the line through the end
// areas by each element's mid-point, the initial values on the line through the end values by Y,
// one value for all under option 1. The areas come from a 32-bit running sum of 3,000 half-lengths
// whose roundings add at random (4e-6 at worst here), so the line is met to 1e-5 of the largest
// area, the initial values (a few roundings each) likewise of the largest value; and a
// bar of those areas, held at node 1 and pulled by P at its last node, has the displacements
// u(n) = sum over e < n of P ELEN(e) / (K AREA(e)), the stiffnesses of the elements in series.
TEST(UmbrikLongDeck, EndValuesSpreadOverALongChainByTheProgramsRules) {
  Scratch scratch;
  const int NUMNP = 3001, NE = NUMNP - 1;
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> unit(0.5, 1.5);
  std::vector<double> Y{0};
  for (int n = 1; n < NUMNP; ++n) Y.push_back(double(float(Y.back() + unit(rng))));  // 32-bit, as read
  for (int option : {1, 2}) {
    SCOPED_TRACE("option " + std::to_string(option));
    std::ostringstream d;
    d.precision(9);
    d << "LONG TAPERED BAR\n" << NUMNP << " 1 0 0 4 2 1\n2.0 0.01 1.0 0.0\n";
    for (int n = 1; n <= NUMNP; ++n) d << n << " " << (n == 1 ? 1 : 0) << " " << Y[n - 1] << " " << (n == NUMNP ? 7.0 : 0.0) << "\n";
    d << "1 1 2 1\n" << NE << " " << NE << " " << NUMNP << " 1\n";  // the elements between generated
    d << option << "\n" << (option == 2 ? "1.0 4.0" : "2.5") << "\n0.5 1.0 " << option << "\n0.5\n"
      << (option == 2 ? "60.0 -20.0" : "30.0") << "\n";
    std::vector<Model> models = readCards(scratch.write("bar.dat", d.str()));
    ASSERT_EQ(models.size(), 1u);
    const Model& m = models[0];
    ASSERT_EQ(m.elementArea.size(), static_cast<size_t>(NE));
    ASSERT_EQ(m.initialValues.size(), static_cast<size_t>(NUMNP));
    const double firstMid = (Y[0] + Y[1]) / 2, lastMid = (Y[NE - 1] + Y[NE]) / 2;
    for (int e = 0; e < NE; ++e) {
      const double mid = (Y[e] + Y[e + 1]) / 2;
      const double area = option == 2 ? 1.0 + 3.0 * (mid - firstMid) / (lastMid - firstMid) : 2.5;
      ASSERT_NEAR(m.elementArea[e], area, 1e-5 * 4.0) << "element " << e + 1;
    }
    for (int n = 0; n < NUMNP; ++n) {
      const double v = option == 2 ? 60.0 - 80.0 * Y[n] / Y[NE] : 30.0;
      ASSERT_NEAR(m.initialValues[n], v, 1e-5 * 60.0) << "node " << n + 1;
    }
    Model bar = m;  // the same chain as a bar: stress-deformation under the load at its last node
    bar.NTYPE = 1;
    std::string err;
    ASSERT_EQ(solve(bar, err), 0) << err;
    const std::vector<double>& u = field(bar.results.at(0).nodeFields, "value");
    double expected = 0;
    for (int n = 1; n < NUMNP; ++n) {
      const double L = double(float(Y[n]) - float(Y[n - 1]));
      expected += 7.0 * L / (2.0 * double(float(m.elementArea[n - 1])));
      ASSERT_NEAR(u[n], expected, 1e-10 * expected) << "node " << n + 1;
    }
  }
}

}  // namespace
}  // namespace femtool::solve
