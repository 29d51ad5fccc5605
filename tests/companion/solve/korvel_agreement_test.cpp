// tests/companion/solve/korvel_agreement_test.cpp - femtool solve against korvel's own double
// shadow on decks the program accepts: the displacements, every centroid stress and the
// reactions agree to 1e-10 of their largest magnitude. Both are double solves of the same system
// from the same formulas, one by the program's band elimination, one by CHOLMOD after a
// fill-reducing ordering, so what may differ is rounding times the condition of the system; the
// decks are of moderate condition. Where korvel refuses a deck (its system singular, an element
// clockwise), solve refuses it too, with status 2.
#include <gtest/gtest.h>

#include <algorithm>   // std::max
#include <cmath>       // std::fabs
#include <filesystem>  // std::filesystem::directory_iterator

#include "companion/model/linear_system.h"
#include "korvel_decks.h"
#include "solve_support.h"

namespace femtool::solve::test {
namespace {

constexpr double kAgreement = 1e-10;

const std::vector<double>& fieldOf(const std::vector<Field>& fields, const std::string& name) {
  static const std::vector<double> none;
  const Field* f = findField(fields, name);
  return f ? f->values : none;
}

// reactionsOf - per prescribed dof, in dof order: solve's, and the shadow's from its system.
std::vector<double> solveReactions(const ResultSet& r) {
  std::vector<double> v;
  for (const Reaction& x : r.reactions) v.push_back(x.value);
  return v;
}
std::vector<double> shadowReactions(const Model& m) {
  std::vector<double> v;
  for (int i = 0; i < m.system.n; ++i)
    if (m.system.prescribed[static_cast<size_t>(i)]) v.push_back(reactionAt(m.system, m.results[0].shadow.values, i));
  return v;
}

// expectAgreement - every kind of result of solve against the shadow on the deck.
void expectAgreement(const std::string& deck) {
  SCOPED_TRACE(deck);
  const std::vector<Model> shadow = shadowOf(deck, Program::Korvel);
  ASSERT_EQ(shadow.size(), 1u) << "korvel refused the deck";
  const Solved solved = solveDeck(deck, "korvel");
  ASSERT_EQ(solved.status, 0) << solved.err;
  const ResultSet& s = solved.models[0].results[0];
  const DoubleResults& h = shadow[0].results[0].shadow;
  EXPECT_LE(relativeDifference(fieldOf(s.nodeFields, "displacement"), h.values), kAgreement);
  ASSERT_FALSE(h.elementFields.empty());
  // The stresses against the largest of them all: a component that is rounding alone (the shear
  // of a uniform tension) is measured against the stresses it was summed from.
  double scale = 0;
  for (const Field& f : h.elementFields)
    if (f.name != "angle")
      for (double v : f.values) scale = std::max(scale, std::fabs(v));
  for (const Field& f : h.elementFields) {
    if (f.name == "angle") continue;  // no kind: an angle of a stress at rounding level is any angle
    const std::vector<double>& mine = fieldOf(s.elementFields, f.name);
    ASSERT_EQ(mine.size(), f.values.size()) << f.name;
    for (size_t e = 0; e < mine.size(); ++e)
      EXPECT_LE(std::fabs(mine[e] - f.values[e]), kAgreement * scale) << f.name << " of element " << e + 1;
  }
  EXPECT_LE(relativeDifference(solveReactions(s), shadowReactions(shadow[0])), kAgreement);
}

TEST(KorvelAgreement, TheExamples) {
  for (const char* name : {"cantilever.dat", "cylinder.dat", "plate.dat"})
    expectAgreement(std::string(FESUITE_EXAMPLES) + "/korvel/" + name);
}

// The golden decks the program solves, of moderate condition (not the slender cantilevers, whose
// two double solves part by their condition of some 1e10 times rounding).
TEST(KorvelAgreement, TheGoldenDecksKorvelSolves) {
  for (const char* name : {"one_element", "one_element_axi", "ring_offset"}) {
    const std::string folder = std::string(FESUITE_SOURCE) + "/tests/stress/golden/" + name + "/input";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".dat") expectAgreement(entry.path().string());
  }
}

// femtool's own korvel decks (a thin strip, loads at one node, values with repeat counts): every
// one the program solves agrees; the others are check's cases of refusals and are skipped.
TEST(KorvelAgreement, FemtoolsDecksKorvelSolves) {
  int solved = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(FESUITE_SOURCE) + "/tests/companion/decks/korvel"))
    if (!shadowOf(entry.path().string(), Program::Korvel).empty()) {
      expectAgreement(entry.path().string());
      ++solved;
    }
  EXPECT_GT(solved, 0);
}

TEST(KorvelAgreement, TheDecksKorvelRefusesAreRefused) {
  for (const char* name : {"singular_free", "clockwise", "thick_zero", "modulus_zero", "load_no_common_element",
                           "poisson_half", "poisson_one_plane_stress", "null_fields", "bad_corner",
                           "ntype_bad", "node_out_of_range"}) {
    const std::string folder = std::string(FESUITE_SOURCE) + "/tests/stress/golden/" + name + "/input";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".dat") continue;
      SCOPED_TRACE(entry.path().string());
      EXPECT_TRUE(shadowOf(entry.path().string(), Program::Korvel).empty());
      EXPECT_EQ(solveDeck(entry.path().string(), "korvel").status, 2);
    }
  }
}

// Generated decks: every idealisation, triangles among the quadrilaterals, self-weight,
// prescribed displacements, edge and nodal loads, two materials, distorted elements.
TEST(KorvelAgreement, GeneratedDecks) {
  const GridDeck decks[] = {
      {10, 4, 1, false, 0, false, 0.2, 1},  {12, 6, 2, true, 3, false, 0.25, 2},
      {8, 8, 3, true, 0, true, 0.2, 3},     {20, 8, 2, false, 5, true, 0.3, 4},
      {14, 5, 3, false, 2, false, 0.15, 5}, {6, 14, 1, true, 4, true, 0.25, 6},
  };
  const std::string folder = scratchFolder();
  for (const GridDeck& g : decks) {
    const std::string deck = writeDeck(folder, "grid" + std::to_string(g.seed) + ".dat", gridDeckText(g));
    expectAgreement(deck);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace femtool::solve::test
