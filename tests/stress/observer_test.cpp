// tests/stress/observer_test.cpp - korvel's observed run (runObserved) on golden decks, in process:
// the observer is called after each stage the run passes and at the end with its status, and
// nothing else changes. With the files named instead of the prefix dialogue, the report, the
// trace and standard error are the golden case's expected bytes, and the console is the golden
// console without its six prompt records (the lines the dialogue writes before it reads the
// prefix); the expected files were derived by tests/stress/golden/derive.py, not by korvel.
#include <gtest/gtest.h>

#include <fcntl.h>   // open
#include <stdlib.h>  // mkdtemp
#include <unistd.h>  // close

#include <filesystem>  // std::filesystem::remove_all
#include <fstream>     // std::ifstream
#include <iterator>    // std::istreambuf_iterator
#include <string>      // std::string

#include "recordio/in_process.h"
#include "stress/driver.h"
#include "stress/observer.h"

namespace korvel {
namespace {

const std::string kGolden = KORVEL_GOLDEN;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Seen - what the observer was shown: one letter per call, in order, and what the calls saw.
struct Seen {
  std::string calls;  // D deckRead, B bandChecked, A assembled, S solved, R resultsPrinted, E ended
  int ended = -1;
  int NUMNP = 0, IBAND = 0;
  float pulledNode = 0;  // R/X of node 2
  int lossAt = -1;
};

Seen seen;
Files files;

void deckRead(void* c, const Deck& d) {
  static_cast<Seen*>(c)->calls += 'D';
  static_cast<Seen*>(c)->NUMNP = d.NUMNP;
}
void bandChecked(void* c, const Deck&, const System& s) {
  static_cast<Seen*>(c)->calls += 'B';
  static_cast<Seen*>(c)->IBAND = s.IBAND;
}
void assembled(void* c, const Deck&, const System&) { static_cast<Seen*>(c)->calls += 'A'; }
void solved(void* c, const Deck&, const System& s, const Shadow&) {
  static_cast<Seen*>(c)->calls += 'S';
  static_cast<Seen*>(c)->pulledNode = s.R[3];
}
void resultsPrinted(void* c, const Deck&, const System&, const ElementWork&, const Shadow&, const RunLoss& loss) {
  static_cast<Seen*>(c)->calls += 'R';
  static_cast<Seen*>(c)->lossAt = loss.displacements.at;
}
void ended(void* c, int status) {
  static_cast<Seen*>(c)->calls += 'E';
  static_cast<Seen*>(c)->ended = status;
}

int observedRun(int argc, char** argv) {
  Observer o;
  o.context = &seen;
  o.deckRead = deckRead;
  o.bandChecked = bandChecked;
  o.assembled = assembled;
  o.solved = solved;
  o.resultsPrinted = resultsPrinted;
  o.ended = ended;
  return runObserved(argc, argv, o, &files);
}

// withoutPrompts - the golden console after the dialogue's six records.
std::string withoutPrompts(std::string console) {
  for (int k = 0; k < 6; ++k) console.erase(0, console.find('\n') + 1);
  return console;
}

TEST(ObservedRun, CallsEachPassedStageThenTheEndAndWritesWhatTheProgramWrites) {
  const struct { const char* golden; const char* name; const char* calls; int status; } cases[] = {
      {"one_element", "one", "DBASRE", 0},          // every stage, status 0
      {"unusable_cantilever", "beam", "DBASRE", 2},  // results printed, then the stop: not usable
      {"singular_free", "free", "DBAE", 2},          // the band solution refuses it
      {"clockwise", "cw", "DBE", 2},                 // the assembly refuses element 1
      {"iband_36", "wide", "DE", 2},                 // the band width check refuses it
      {"node_out_of_range", "far", "E", 2},          // the deck is refused
      {"truncated_deck", "cut", "", 1},              // a failed read ends inside the record layer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    char folder[] = "/tmp/korvel-observer-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // the deck in the scratch folder under its own name, which an error report names
    const std::string dir = kGolden + "/" + c.golden, deck = std::string(c.name) + ".dat";
    const std::string report = std::string(folder) + "/report", trace = std::string(folder) + "/trace";
    std::filesystem::copy_file(dir + "/input/" + deck, std::string(folder) + "/" + deck);
    const std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    files = Files{deck, report, trace};
    seen = Seen{};
    const std::string console = std::string(folder) + "/console", errors = std::string(folder) + "/errors";
    recordio::ConsoleFiles shown{open("/dev/null", O_RDONLY), open(console.c_str(), O_WRONLY | O_CREAT, 0600),
                                 open(errors.c_str(), O_WRONLY | O_CREAT, 0600)};
    char name[] = "korvel";
    char* argv[] = {name, nullptr};
    const int status = recordio::runInProcess(observedRun, 1, argv, shown);
    for (int fd : {shown.input, shown.output, shown.error}) close(fd);
    std::filesystem::current_path(home);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(seen.calls, c.calls);
    EXPECT_EQ(seen.ended, seen.calls.empty() ? -1 : c.status);
    const std::string expected = dir + "/expected/";
    EXPECT_EQ(readFile(report), readFile(expected + "files/" + c.name + ".out"));
    EXPECT_EQ(readFile(trace), readFile(expected + "files/" + c.name + ".mtx"));
    EXPECT_EQ(readFile(errors), readFile(expected + "stderr"));
    EXPECT_EQ(readFile(console), withoutPrompts(readFile(expected + "stdout")));
    std::filesystem::remove_all(folder);
  }
}

// What the calls are shown is the run's own state at that point: one_element's unit square has
// four nodes and IBAND 2 x 3 + 2 = 8; in plane stress with nu = 0 the traction of 10 on the edge
// 2-3 is a uniform stress of 10, a strain of 10 / 1000, so the solution moves node 2 by 0.01 in
// R/X; the loss of the displacements is measured by the time the results are printed.
TEST(ObservedRun, ShowsTheRunsOwnTables) {
  char folder[] = "/tmp/korvel-observer-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string dir = kGolden + "/one_element";
  const std::string deck = dir + "/input/one.dat", report = std::string(folder) + "/report",
                    trace = std::string(folder) + "/trace";
  files = Files{deck, report, trace};
  seen = Seen{};
  recordio::ConsoleFiles quiet{open("/dev/null", O_RDONLY), open("/dev/null", O_WRONLY),
                               open("/dev/null", O_WRONLY)};
  char name[] = "korvel";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(recordio::runInProcess(observedRun, 1, argv, quiet), 0);
  for (int fd : {quiet.input, quiet.output, quiet.error}) close(fd);
  EXPECT_EQ(seen.NUMNP, 4);
  EXPECT_EQ(seen.IBAND, 8);
  EXPECT_NEAR(seen.pulledNode, 0.01f, 1e-7f);
  EXPECT_GE(seen.lossAt, 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace korvel
