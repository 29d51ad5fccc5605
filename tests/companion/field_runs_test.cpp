// tests/companion/field_runs_test.cpp - femtool's in-process runs of tessan and umbrik, which are
// the programs' own runs watched: one model per problem read, results for each problem solved
// (umbrik: each printed step), where the run stopped, its last message and the program's own
// status, whatever the 32-bit results are worth.
#include <gtest/gtest.h>

#include <cstdio>      // std::remove
#include <filesystem>  // temp_directory_path
#include <fstream>     // std::ofstream
#include <random>      // std::random_device
#include <string>
#include <vector>

#include "companion/model/run_deck.h"

namespace femtool {
namespace {

// Outcome - what runDeck gave for a deck.
struct Outcome {
  bool finished;
  std::vector<Model> models;
  RunStop stop;
};

Outcome runText(const std::string& text, Program program) {
  const std::string deck =
      (std::filesystem::temp_directory_path() / ("field_runs_" + std::to_string(std::random_device{}()) + ".dat"))
          .string();
  std::ofstream(deck, std::ios::binary) << text;
  Outcome o;
  std::string why;
  o.finished = runDeck(deck, program, o.models, why, &o.stop);
  std::remove(deck.c_str());
  return o;
}

// tessan's heat-flow square 3 x 1 on a datum (golden case values_on_a_datum): 100000 is solved
// with a warning, 2000000 is unusable (25% on its pairs); no prescribed value leaves it singular.
std::string problem(int number, const char* d, const char* d3) {
  const std::string values = d ? std::string("1 ") + d + " 2 " + d3 + " 3 " + d3 + " 4 " + d : "";
  return "    " + std::to_string(number) + " DATUM\n4 1 1 5 " + (d ? "4" : "0") +
         " 0\n1.0 1.0 1.0\n1 0.0 0.0\n2 3.0 0.0\n3 3.0 1.0\n4 0.0 1.0\n1 1 2 3 4 1\n" + values + "\n";
}
const std::string kSolved = problem(1, "100000.0", "100000.3");
const std::string kUnusable = problem(2, "2000000.0", "2000000.3");
const std::string kSingular = problem(3, nullptr, nullptr);

struct TessanCase {
  const char* name;
  std::string deck;
  bool finished;
  int status;
  const char* stage;              // where the run stopped; empty for a finished run
  std::vector<size_t> results;  // result sets of each model
};

TEST(TessanRunTest, ModelsStagesAndStatusAreTheProgramsOwn) {
  const TessanCase cases[] = {
      {"solved", kSolved + "    0\n", true, 0, "", {1}},
      // unusable results are reported in full: a finished run, with the program's status 2
      {"unusable", kSolved + kUnusable + "    0\n", true, 2, "", {1, 1}},
      // the first problem left unsolved names the stage, whatever later problems reach
      {"singular, then solved", kSingular + kSolved + "    0\n", false, 2, "the band solution of problem 3", {0, 1}},
      // a count outside its table ends the reading after the solved problems: status 2 as tessan's
      {"count outside table", kSolved + "    2 TOO MANY\n301 1 1 5 0 0\n", false, 2, "the deck", {1}},
      // KY 3.4e38 overflows when the prescribed values move the couplings: a trap (status 1) in
      // the problem's own stages, before its band solution
      {"trap imposing", std::string(kSolved).replace(kSolved.find("1.0 1.0 1.0"), 11, "1.0 3.402823466E38 1.0"),
       false, 1, "problem 1", {0}},
      // an element of non-positive area ends the run in its assembly
      {"clockwise", "    1 CLOCKWISE\n4 1 1 5 4 0\n1.0 1.0 1.0\n1 0.0 0.0\n2 3.0 0.0\n3 3.0 1.0\n4 0.0 1.0\n"
                    "1 1 4 3 2 1\n1 1. 2 1. 3 1. 4 1.\n    0\n",
       false, 2, "problem 1", {0}},
  };
  for (const TessanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = runText(c.deck, Program::Tessan);
    EXPECT_EQ(o.finished, c.finished);
    EXPECT_EQ(o.stop.status, c.status);
    EXPECT_EQ(o.stop.stage, c.stage);
    std::vector<size_t> results;
    for (const Model& m : o.models) results.push_back(m.results.size());
    EXPECT_EQ(results, c.results);
  }
}

TEST(TessanRunTest, ResultsAreThoseOfTheReport) {
  const Outcome o = runText(kSolved + kUnusable + "    0\n", Program::Tessan);
  ASSERT_EQ(o.models.size(), 2u);
  const ResultSet& r = o.models[1].results.at(0);
  EXPECT_EQ(r.label, "problem 2");
  // the nodal values as read and prescribed, the pair as printed (32-bit GX .0625, see the
  // golden case's NOTES) and its double shadow 2 (0.25) / 6
  EXPECT_EQ(r.nodeFields.at(0).values, (std::vector<double>{2000000.0, 2000000.25, 2000000.25, 2000000.0}));
  EXPECT_EQ(r.elementFields.at(0).values.at(0), -0.0625);
  EXPECT_NEAR(r.shadow.elementFields.at(0).values.at(0), -0.25 / 3, 1e-9);  // rounding of 2e6
  ASSERT_EQ(r.shadow.losses.size(), 2u);
  EXPECT_EQ(r.shadow.losses[1].kind, "centroid pairs");
  EXPECT_NEAR(r.shadow.losses[1].value, 0.25, 1e-9);
  // the system as assembled, before the prescribed values
  EXPECT_EQ(o.models[1].system.n, 4);
}

const char* const kHeatInTenths =  // golden case heat_tenth_steps: steps 1 and 3 are printed
    "HEAT IN STEPS OF A TENTH\n5 1 0 0 3 2 3\n1.0 1.0 1.0 0.0\n1 1 0.0 0.0\n3 0 0.5 5.0\n5 1 1.0 0.0\n"
    "1 1 2 1\n4 4 5 1\n1\n1.0\n0.1 0.3 1\n0.3 0.1 0.11\n100.0\n";
const char* const kUnusableFlow =  // golden case one_element_flow: its velocity loses 13.71%
    "ONE-ELEMENT STEADY FLOW WITH THREE TRACTION CARDS\n2 1 3 0 2 2 0\n210000.0 0.0 0.0 0.0\n"
    "1 -1 0.0 -20.0\n2 0 0.1 0.0\n1 1 2 1\n1\n0.5\n1 -139.25\n1 50.0\n1 75.0\n";
const char* const kSingularBar =  // golden case singular_bar: held nowhere
    "BAR HELD NOWHERE\n4 1 0 0 1 2 0\n300.0 0.0 0.0 0.0\n1 0 0.0 0.0\n4 0 3.3 10.0\n1 1 2 1\n3 3 4 1\n1\n0.7\n";

struct UmbrikCase {
  const char* name;
  std::string deck;
  bool finished;
  int status;
  const char* stage;
  const char* message;                // what the run said last (not the job end line)
  std::vector<std::string> results;  // the labels of the result sets
};

TEST(UmbrikRunTest, ModelStagesAndStatusAreTheProgramsOwn) {
  const UmbrikCase cases[] = {
      {"printed steps", kHeatInTenths, true, 0, "", nullptr, {"t = 0.1", "t = 0.3"}},
      {"unusable", kUnusableFlow, true, 2, "", nullptr, {"steady"}},
      {"singular", kSingularBar, false, 2, "the band solution",
       "SINGULAR SYSTEM: NO VALUE DETERMINED AT NODE    4 NO PRESCRIBED VALUE OR SUPPORT, OR A ZERO MATERIAL CONSTANT",
       {}},
      {"deck refused", "TOO MANY NODES\n150 1 0 0 1 2 0\n", false, 2, "the deck", "", {}},
  };
  for (const UmbrikCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = runText(c.deck, Program::Umbrik);
    EXPECT_EQ(o.finished, c.finished);
    EXPECT_EQ(o.stop.status, c.status);
    EXPECT_EQ(o.stop.stage, c.stage);
    if (c.message) {
      EXPECT_EQ(o.stop.message, c.message);
    }
    std::vector<std::string> labels;
    for (const Model& m : o.models)
      for (const ResultSet& r : m.results) labels.push_back(r.label);
    EXPECT_EQ(labels, c.results);
  }
}

TEST(UmbrikRunTest, SteadyResultsCarryTheLossTheProgramMeasured) {
  const Outcome o = runText(kUnusableFlow, Program::Umbrik);
  ASSERT_EQ(o.models.size(), 1u);
  const ResultSet& r = o.models[0].results.at(0);
  ASSERT_EQ(r.shadow.losses.size(), 2u);
  EXPECT_EQ(r.shadow.losses[1].place, "element");
  EXPECT_NEAR(r.shadow.losses[1].value, 0.1371, 5e-5);  // the warning's 13.71%
  EXPECT_EQ(o.models[0].system.n, 2);  // the system as assembled, kept for the reactions
  EXPECT_NE(o.stop.message.find("13.71%"), std::string::npos);  // the warning, on the run's standard error
}

}  // namespace
}  // namespace femtool
