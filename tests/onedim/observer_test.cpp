// tests/onedim/observer_test.cpp - umbrik's run watched by an observer: the calls come after their
// stages (a time step only when the report printed it), with the loss the run measured and the
// status it ends with, and the watched run on named files writes the same report, console and
// error bytes and ends with the same status as the run that nobody watches.
#include <gtest/gtest.h>

#include <cstdio>      // std::snprintf
#include <string>
#include <vector>

#include "onedim/driver.h"
#include "tests/recordio/deck_run.h"

namespace {

// The calls the observer received, one line each.
std::vector<std::string> calls;

onedim::Observer recorder() {
  onedim::Observer o;
  o.deckRead = [](void*, const onedim::Deck& d) { calls.push_back("read " + std::to_string(d.NUMNP) + " nodes"); };
  o.assembled = [](void*, const onedim::Deck&, const onedim::System&) { calls.push_back("assembled"); };
  o.stepPrinted = [](void*, const onedim::Deck&, const onedim::System&, const onedim::TimeState& t) {
    char line[64];
    std::snprintf(line, sizeof line, "step %d printed at %.9g", int{t.ISTEP}, double{t.TELAPS});
    calls.push_back(line);
  };
  o.solved = [](void*, const onedim::Deck&, const onedim::System&, const onedim::TimeState&,
                const onedim::RunLoss& loss) {
    char line[64];
    std::snprintf(line, sizeof line, "solved, element loss %.4f", loss.element.loss);
    calls.push_back(line);
  };
  o.ended = [](void*, int status) { calls.push_back("run ended " + std::to_string(status)); };
  return o;
}

// watchedRun - the run with the observer, its two files named as femtool names them; the run
// nobody watches takes the same names as command-line arguments.
int watchedRun(int, char** argv) {
  const onedim::Files files{argv[1], argv[2]};
  return onedim::runObserved(1, argv, recorder(), &files);
}

struct ObservedCase {
  const char* name;
  const char* deck;
  std::vector<std::string> calls;
};

TEST(ObservedRunTest, CallsComeAfterTheirStagesAndChangeNoByte) {
  const ObservedCase cases[] = {
      // golden case heat_tenth_steps: steps at 0.10000000894, 0.2, 0.3 and 0.4 are solved, the
      // first prints the output times 0.1 and 0.11 once, the third 0.3, the fourth lies past TTOTAL
      {"heat in steps of a tenth",
       "HEAT IN STEPS OF A TENTH\n5 1 0 0 3 2 3\n1.0 1.0 1.0 0.0\n1 1 0.0 0.0\n3 0 0.5 5.0\n5 1 1.0 0.0\n"
       "1 1 2 1\n4 4 5 1\n1\n1.0\n0.1 0.3 1\n0.3 0.1 0.11\n100.0\n",
       {"read 5 nodes", "assembled", "step 1 printed at 0.100000009", "step 3 printed at 0.300000012",
        "solved, element loss 0.0000", "run ended 0"}},
      // golden case one_element_flow: the velocity loses 13.71%, the report is written in full
      {"unusable steady flow",
       "ONE-ELEMENT STEADY FLOW WITH THREE TRACTION CARDS\n2 1 3 0 2 2 0\n210000.0 0.0 0.0 0.0\n"
       "1 -1 0.0 -20.0\n2 0 0.1 0.0\n1 1 2 1\n1\n0.5\n1 -139.25\n1 50.0\n1 75.0\n",
       {"read 2 nodes", "assembled", "solved, element loss 0.1371", "run ended 2"}},
      // golden case singular_bar: held nowhere
      {"singular bar",
       "BAR HELD NOWHERE\n4 1 0 0 1 2 0\n300.0 0.0 0.0 0.0\n1 0 0.0 0.0\n4 0 3.3 10.0\n1 1 2 1\n3 3 4 1\n1\n0.7\n",
       {"read 4 nodes", "assembled", "run ended 2"}},
      {"too many nodes", "TOO MANY NODES\n150 1 0 0 1 2 0\n", {"run ended 2"}},
  };
  for (const ObservedCase& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    const recordio::DeckRun watched = recordio::runOnDeck("umbrik", c.deck, watchedRun);
    EXPECT_EQ(calls, c.calls);
    const recordio::DeckRun alone = recordio::runOnDeck("umbrik", c.deck, onedim::run);
    EXPECT_EQ(watched.report, alone.report);
    EXPECT_EQ(watched.console, alone.console);
    EXPECT_EQ(watched.errors, alone.errors);
    EXPECT_EQ(watched.status, alone.status);
    EXPECT_EQ(watched.status, c.calls.back() == "run ended 0" ? 0 : 2);
  }
}

}  // namespace
