// tests/fieldsolve/observer_test.cpp - tessan's run watched by an observer: the calls come between
// the stages in the order of the problems, with how each problem and the run ended, and the
// watched run on named files writes the same report, console and error bytes and ends with the
// same status as the run that nobody watches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldsolve/driver.h"
#include "fieldsolve/observer.h"
#include "tests/recordio/deck_run.h"

namespace {

using fieldsolve::DeckStatus;
using fieldsolve::SolveStatus;

// The heat-flow square 3 x 1 on a datum d with the prescribed values of its cards (golden case
// values_on_a_datum): d 100000 is solved with a warning, d 2000000 is unusable; with NBC 0 and
// an empty prescribed-value line the same mesh is singular.
std::string problem(int number, const char* d, const char* d3) {
  const std::string values = d ? std::string("1 ") + d + " 2 " + d3 + " 3 " + d3 + " 4 " + d : "";
  return "    " + std::to_string(number) + " DATUM\n4 1 1 5 " + (d ? "4" : "0") +
         " 0\n1.0 1.0 1.0\n1 0.0 0.0\n2 3.0 0.0\n3 3.0 1.0\n4 0.0 1.0\n1 1 2 3 4 1\n" + values + "\n";
}

const char* const kStatusNames[] = {"solved", "unusable", "unsolved", "negative area"};

// The calls the observer received, one line each.
std::vector<std::string> calls;

fieldsolve::Observer recorder() {
  fieldsolve::Observer o;
  o.deckRead = [](void*, const fieldsolve::FieldProblem& P, DeckStatus deck) {
    calls.push_back(deck == DeckStatus::ProblemRead ? "read " + std::to_string(P.NPROB)
                    : deck == DeckStatus::DeckClosed ? "closed" : "count outside table");
  };
  o.assembled = [](void*, const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S) {
    calls.push_back("assembled " + std::to_string(P.NPROB) + " band " + std::to_string(S.MBAND));
  };
  o.imposed = [](void*, const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem&) {
    calls.push_back("imposed " + std::to_string(P.NPROB));
  };
  o.solved = [](void*, const fieldsolve::FieldProblem& P, const fieldsolve::FieldSystem& S,
                const fieldsolve::ElementWork&, const fieldsolve::FieldResults&,
                const fieldsolve::ShadowResults& W) {
    // the shadow's kinds are named by the time it is seen: the loss has been measured
    calls.push_back("solved " + std::to_string(P.NPROB) + " value 1 " + std::to_string(S.RHS[1]) +
                    " " + W.KIND[0]);
  };
  o.problemEnded = [](void*, const fieldsolve::FieldProblem& P, SolveStatus status) {
    calls.push_back("ended " + std::to_string(P.NPROB) + " " + kStatusNames[static_cast<int>(status)]);
  };
  o.ended = [](void*, int status) { calls.push_back("run ended " + std::to_string(status)); };
  return o;
}

// watchedRun - the run with the observer, its two files named as femtool names them; the run
// nobody watches takes the same names as command-line arguments.
int watchedRun(int, char** argv) {
  const fieldsolve::Files files{argv[1], argv[2]};
  return fieldsolve::runObserved(1, argv, recorder(), &files);
}

struct ObservedCase {
  const char* name;
  std::string deck;
  std::vector<std::string> calls;
};

TEST(ObservedRunTest, CallsComeBetweenTheStagesAndChangeNoByte) {
  const ObservedCase cases[] = {
      {"solved, unusable, singular",
       problem(1, "100000.0", "100000.3") + problem(2, "2000000.0", "2000000.3") + problem(3, nullptr, nullptr) +
           "    0\n",
       {"read 1", "assembled 1 band 4", "imposed 1", "solved 1 value 1 100000.000000 nodal values of problem 1",
        "ended 1 solved", "read 2", "assembled 2 band 4", "imposed 2",
        "solved 2 value 1 2000000.000000 nodal values of problem 2", "ended 2 unusable", "read 3",
        "assembled 3 band 4", "imposed 3", "ended 3 unsolved", "closed", "run ended 2"}},
      // a count beyond its table ends the reading: no problem, the run's status 2
      {"count outside table", "    1 TOO MANY NODES\n301 1 1 5 0 0\n", {"count outside table", "run ended 2"}},
      {"closing header first", "    0\n", {"closed", "run ended 0"}},
  };
  for (const ObservedCase& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    const recordio::DeckRun watched = recordio::runOnDeck("tessan", c.deck, watchedRun);
    EXPECT_EQ(calls, c.calls);
    const recordio::DeckRun alone = recordio::runOnDeck("tessan", c.deck, fieldsolve::run);
    EXPECT_EQ(watched.report, alone.report);
    EXPECT_EQ(watched.console, alone.console);
    EXPECT_EQ(watched.errors, alone.errors);
    EXPECT_EQ(watched.status, alone.status);
    EXPECT_EQ(watched.status, c.calls.back() == "run ended 0" ? 0 : 2);
  }
}

}  // namespace
