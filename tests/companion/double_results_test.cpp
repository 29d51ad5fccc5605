// tests/companion/double_results_test.cpp - femtool's results from the programs' double shadows.
// korvel, against the independent double solution of tests/stress/family (its own element
// formulas, dense elimination with pivoting): the slender cantilever whose 32-bit tip is 71% off,
// and its THICK 1 twin, give the double displacements, the double von Mises, balanced reactions
// and the measured loss of each kind in summary.csv; a square pulled by prescribed displacements
// gives the reactions known by hand. tessan and umbrik, against statics by hand: temperatures on
// a large datum and a bar held at a displacement of 1000, whose 32-bit pairs and stresses are
// rounding, give their double values.
#include <gtest/gtest.h>

#include <algorithm>  // std::max
#include <cmath>      // std::fabs, std::sqrt
#include <cstdlib>    // mkdtemp
#include <fstream>    // std::ofstream
#include <sstream>    // std::ostringstream

#include "companion/export/csv.h"
#include "companion/model/derived.h"
#include "companion/model/run_deck.h"
#include "family.h"

namespace femtool {
namespace {

namespace family = korvel::family;

// modelsOf - femtool's models of the deck text, run in-process, with their derived results and
// the double results beside the 32-bit ones.
std::vector<Model> modelsOf(const std::string& text, Program program) {
  char folder[] = "/tmp/femtool-double-XXXXXX";
  const std::string deck = std::string(mkdtemp(folder)) + "/deck.dat";
  std::ofstream(deck) << text;
  std::vector<Model> models;
  std::string why;
  EXPECT_TRUE(runDeck(deck, program, models, why)) << why;
  std::remove(deck.c_str());
  std::remove(folder);
  for (Model& m : models) addDerivedResults(m, Refinement::Double);
  return models;
}

Model modelOf(const family::Model& m) {
  std::vector<Model> models = modelsOf(family::deckText(m), Program::Korvel);
  return models.empty() ? Model{} : models[0];
}

const std::vector<double>& values(const std::vector<Field>& fields, const std::string& name) {
  static const std::vector<double> none;
  const Field* f = findField(fields, name);
  EXPECT_NE(f, nullptr) << name;
  return f ? f->values : none;
}

// largestDifference - max |a - b| / max |b| and the 1-based item (of m values) where it is.
std::pair<double, int> largestDifference(const std::vector<double>& a, const std::vector<double>& b, int m) {
  double d = 0, scale = 0;
  int at = 0;
  for (size_t k = 0; k < b.size(); ++k) {
    scale = std::max(scale, std::fabs(b[k]));
    if (std::fabs(a[k] - b[k]) > d) d = std::fabs(a[k] - b[k]), at = static_cast<int>(k) / m + 1;
  }
  return {d / scale, at};
}

double scalar(const ResultSet& r, const std::string& name) {
  for (const auto& [key, value] : r.scalars)
    if (key == name) return value;
  ADD_FAILURE() << "no " << name;
  return 0;
}

// 200 x 10, 40 x 4 elements, E 200000, 100 down at the tip: the 32-bit tip is -4.962, the double
// one -2.903. The double shadow integrates with korvel's own Gauss abscissa, 0.57735026 in 32
// bits; the reference with 1/sqrt(3). That moves the solution by 5e-9 of itself (with the
// reference's abscissa set to korvel's, the two agree to 4e-10), hence the 1e-8 below.
TEST(KorvelDouble, SlenderCantileverGivesTheDoubleSolutionAndItsLoss) {
  for (double thick : {5.0, 1.0}) {
    SCOPED_TRACE(thick);
    const family::Model cantilever = family::cantileverModel({20, 40, 4, thick, 200000, false});
    const family::Solution reference = family::solveReference(cantilever);
    const Model m = modelOf(cantilever);
    ASSERT_EQ(m.results.size(), 1u);
    const ResultSet& r = m.results[0];
    const std::vector<double>& u32 = values(r.nodeFields, "displacement");
    const std::vector<double>& u64 = values(r.nodeFields, "displacement_refined");
    ASSERT_EQ(u64.size(), reference.u.size());
    EXPECT_LT(largestDifference(u64, reference.u, 2).first, 1e-8);
    EXPECT_NEAR(u64.back(), reference.u.back(), 1e-8 * std::fabs(reference.u.back()));
    if (thick == 5.0) {
      EXPECT_NEAR(u64.back(), -2.903, 5e-4);
    }

    // von Mises of the double centroid stresses (plane stress: no normal stress across the plane)
    std::vector<double> vm;
    for (size_t e = 0; e < cantilever.elements.size(); ++e) {
      const double* s = &reference.stress[6 * e];
      vm.push_back(std::sqrt(s[0] * s[0] - s[0] * s[1] + s[1] * s[1] + 3 * s[2] * s[2]));
    }
    EXPECT_LT(largestDifference(values(r.elementFields, "von_mises"), vm, 1).first, 1e-7);

    EXPECT_NEAR(scalar(r, "reactions_y"), 100, 1e-7);
    EXPECT_LT(scalar(r, "equilibrium_y"), 1e-9);

    // the measured loss of each kind: what the 32-bit results lost against the double ones
    std::vector<double> s32;
    for (size_t e = 0; e < cantilever.elements.size(); ++e)
      for (const char* name : {"sigma_x", "sigma_y", "tau_xy"}) s32.push_back(values(r.elementFields, name)[e]);
    std::vector<double> s64;
    for (size_t e = 0; e < cantilever.elements.size(); ++e)
      for (int c = 0; c < 3; ++c) s64.push_back(reference.stress[6 * e + c]);
    const auto displacements = largestDifference(u32, reference.u, 2);
    ASSERT_EQ(r.shadow.losses.size(), 2u);
    EXPECT_EQ(r.shadow.losses[0].kind, "displacements");
    EXPECT_NEAR(r.shadow.losses[0].value, displacements.first, 1e-6);
    EXPECT_EQ(r.shadow.losses[0].at, displacements.second);
    EXPECT_GT(r.shadow.losses[0].value, 0.5);  // 71% and 57% by the printed tip
    EXPECT_EQ(r.shadow.losses[1].kind, "centroid stresses");
    EXPECT_GE(r.shadow.losses[1].value, largestDifference(s32, s64, 3).first * (1 - 1e-6));  // s1, s2 too

    std::ostringstream summary;
    writeSummaryCsv(m, summary);
    std::ostringstream rows;
    rows.precision(17);
    rows << "\nloss_displacements," << r.shadow.losses[0].value << ",node," << displacements.second
         << "\nloss_centroid_stresses," << r.shadow.losses[1].value << ",element," << r.shadow.losses[1].at << "\n";
    EXPECT_NE(summary.str().find(rows.str()), std::string::npos) << summary.str();
  }
}

// A unit square in plane stress, nu 0, E 1000: the left side held in X (node 1 in both), the right
// side pulled to X = 0.001 by prescribed displacements. The strain is 0.001 everywhere (as korvel
// holds it, in 32 bits), so the stress is 1000 times it and each right node takes half of that
// (its half of the side), each left node minus half; the Y support of node 1 takes nothing.
// The reactions come component by component.
TEST(KorvelDouble, PrescribedDisplacementsTakeTheirReactionsFromTheDoubleSystem) {
  family::Model square;
  square.title = "SQUARE PULLED BY PRESCRIBED DISPLACEMENTS";
  square.E = 1000, square.PR = 0, square.THICK = 1;
  square.nodes = {{0, 0, 3, 0, 0}, {1, 0, 1, 0.001, 0}, {1, 1, 1, 0.001, 0}, {0, 1, 1, 0, 0}};
  square.elements = {{{1, 2, 3, 4}}};
  const Model m = modelOf(square);
  ASSERT_EQ(m.results.size(), 1u);
  const ResultSet& r = m.results[0];
  const double stress = 1000 * static_cast<double>(0.001f), half = stress / 2;
  const double expected[][3] = {{1, 0, -half}, {2, 0, half}, {3, 0, half}, {4, 0, -half}, {1, 1, 0}};
  ASSERT_EQ(r.reactions.size(), std::size(expected));
  for (size_t k = 0; k < r.reactions.size(); ++k) {
    EXPECT_EQ(r.reactions[k].node, expected[k][0]);
    EXPECT_EQ(r.reactions[k].component, expected[k][1]);
    EXPECT_NEAR(r.reactions[k].value, expected[k][2], 1e-12) << "node " << r.reactions[k].node;
  }
  for (double sx : values(r.nodeFields, "nodal_sigma_x")) EXPECT_NEAR(sx, stress, 1e-12);
}

// The heat flow of one element 3 x 1, every corner fixed at d (x = 0) or d + 0.3 (x = 3): the
// gradient is 0.3 / 3 as the values are held, (d + 0.3 as a float - d) / 3: 0.296875 / 3 for
// d = 100000 and 0.25 / 3 for d = 2000000, so vx = -0.0989583 and -0.0833333 in double, where the
// 32-bit products of the size of d leave -0.09765625 and -0.0625 (tessan's golden case of values
// on a datum derives both by hand, and the loss of the pairs).
TEST(TessanDouble, CentroidPairsOnALargeDatumAreTheDoubleOnes) {
  std::string deck;
  for (const char* d : {"100000", "2000000"})
    deck += std::string("    1 TEMPERATURES ON A DATUM\n4 1 1 5 4 0\n1.0 1.0 1.0\n1 0.0 0.0\n2 3.0 0.0\n3 3.0 1.0\n"
                        "4 0.0 1.0\n1 1 2 3 4 1\n1 ") + d + " 2 " + d + ".3 3 " + d + ".3 4 " + d + "\n";
  deck += "    0\n";
  const std::vector<Model> models = modelsOf(deck, Program::Tessan);
  ASSERT_EQ(models.size(), 2u);
  const double printed[] = {-0.09765625, -0.0625}, exact[] = {-0.296875 / 3, -0.25 / 3};
  for (int p = 0; p < 2; ++p) {
    const ResultSet& r = models[p].results.at(0);
    EXPECT_EQ(values(r.elementFields, "vx")[0], printed[p]);
    EXPECT_NEAR(values(r.elementFields, "vx_refined")[0], exact[p], 1e-9);  // double products of d
    EXPECT_NEAR(values(r.elementFields, "vy_refined")[0], 0, 1e-9);
    // the nodal values are the prescribed ones in both; the pairs lose (vx32 - vx64) / vx64:
    // 1/76 and 1/4, the figures of tessan's warning lines
    ASSERT_EQ(r.shadow.losses.size(), 2u);
    EXPECT_EQ(r.shadow.losses[0].kind, "nodal values");
    EXPECT_EQ(r.shadow.losses[0].value, 0);
    EXPECT_EQ(r.shadow.losses[1].kind, "centroid pairs");
    EXPECT_NEAR(r.shadow.losses[1].value, p == 0 ? 1.0 / 76 : 0.25, 1e-9);
    EXPECT_EQ(r.shadow.losses[1].at, 1);
  }
  // the first problem with a line of flow through its element (NQYES 1): the line's flow is vx
  // times the segment's length 1, so the line-flow total loses 1/76 too (tessan's golden case of
  // two kinds on a datum)
  const std::vector<Model> lined = modelsOf("    1 A LINE OF FLOW\n4 1 1 5 4 1\n1.0 1.0 1.0\n1 0.0 0.0\n2 3.0 0.0\n"
                                            "3 3.0 1.0\n4 0.0 1.0\n1 1 2 3 4 1\n1 100000.0 2 100000.3 3 100000.3 "
                                            "4 100000.0\n1\n1\n1\n    0\n",
                                            Program::Tessan);
  ASSERT_EQ(lined.size(), 1u);
  const std::vector<Loss>& losses = lined[0].results.at(0).shadow.losses;
  ASSERT_EQ(losses.size(), 3u);
  EXPECT_EQ(losses[2].kind, "line-flow totals");
  EXPECT_EQ(losses[2].place, "line");
  EXPECT_NEAR(losses[2].value, 1.0 / 76, 1e-9);
  EXPECT_EQ(losses[2].at, 1);
}

// A bar of 7 elements (K 210000, lengths 0.1, areas 0.5 to 3) held at 1000 at node 1, 10 at node 8:
// every element carries 10, so its stress is 10 / AREA (the area as umbrik holds it, in 32 bits)
// and node 1 takes -10, while the 32-bit stresses are rounding (1794.4 for element 1). Double
// rounding of products of the size of 1000 K leaves its own 1e-7 of the stresses and 1e-6 of the
// reaction. umbrik's golden case of this bar derives the measured loss: 88.72 (8872%) at element 1.
TEST(UmbrikDouble, BarHeldAtAThousandGivesTheStressesOfStatics) {
  const std::vector<Model> models = modelsOf("BAR OF 8 NODES HELD AT A DISPLACEMENT OF 1000\n8 1 0 0 1 2 0\n"
                                             "210000.0 0.0 0.0 0.0\n1 2 0.0 1000.0\n8 0 0.7 10.0\n1 1 2 1\n"
                                             "7 7 8 1\n3\n0.5 0.9 1.3 1.7 2.1 2.6 3.0\n",
                                             Program::Umbrik);
  ASSERT_EQ(models.size(), 1u);
  const ResultSet& r = models[0].results.at(0);
  const float areas[] = {0.5f, 0.9f, 1.3f, 1.7f, 2.1f, 2.6f, 3.0f};
  const std::vector<double>& stress = values(r.elementFields, "stress_refined");
  ASSERT_EQ(stress.size(), 7u);
  for (int e = 0; e < 7; ++e) EXPECT_NEAR(stress[e], 10 / double(areas[e]), 1e-6 * stress[e]) << "element " << e + 1;
  EXPECT_GT(values(r.elementFields, "stress")[0], 1000);  // the report's rounding
  ASSERT_EQ(r.reactions.size(), 1u);
  EXPECT_NEAR(r.reactions[0].value, -10, 1e-5);
  ASSERT_EQ(r.shadow.losses.size(), 2u);  // the displacements lose too little to warn, the stresses all
  EXPECT_EQ(r.shadow.losses[0].kind, "displacements");
  EXPECT_LT(r.shadow.losses[0].value, 1e-3);
  EXPECT_EQ(r.shadow.losses[1].kind, "stresses");
  EXPECT_NEAR(r.shadow.losses[1].value, 88.72, 0.01);
  EXPECT_EQ(r.shadow.losses[1].at, 1);
}

}  // namespace
}  // namespace femtool
