// fuzz/read_list_fuzz.cpp - list-directed reading of a deck file, statement after statement.
// Input: 8 control bytes, each one statement (low 3 bits: how many targets, 0 to 7; the higher
// bits pick each target's kind in turn: integer, real, text), then the deck. The statements run
// in process on unit 5, opened "OLD" on the deck, and go round until the deck ends (error 6501)
// or a value is refused; both end the run with its report, which goes to /dev/null. Every other
// statement asks where its items stood too.
#include <cstdint>  // uint8_t, int32_t
#include <string>   // std::string
#include <vector>   // std::vector

#include "fuzz/fuzz_input.h"
#include "fuzz/scratch_file.h"
#include "recordio/in_process.h"
#include "recordio/recordio.h"

namespace {

uint8_t statements[8];
std::string deckPath;

// readDeck - the run: the control bytes' statements in turn, at most 10000 of them.
int readDeck(int argc, char** argv) {
  recordio::startRun(argc, argv);
  recordio::openUnit(5, deckPath, "OLD");
  int32_t integers[7] = {};
  float reals[7] = {};
  std::string texts[7];
  for (int n = 0; n < 10000; ++n) {
    const uint8_t control = statements[n % 8];
    std::vector<recordio::Target> targets;
    bool given[7] = {};
    for (int k = 0; k < (control & 7); ++k) {
      const int kind = ((control >> 3) + k) % 3;
      texts[k].assign(static_cast<size_t>(1 + (control >> 5) * 3), ' ');
      if (kind == 0) targets.emplace_back(&integers[k]);
      else if (kind == 1) targets.emplace_back(&reals[k]);
      else targets.emplace_back(std::span<char>(texts[k]));
    }
    recordio::ValuePosition positions[7];
    const size_t asked = n % 2 == 0 ? targets.size() : 0;
    recordio::readList(5, targets, std::span<bool>(given, targets.size()),
                       std::span<recordio::ValuePosition>(positions, asked));
  }
  return recordio::endRun();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Bytes bytes{data, size};
  for (uint8_t& s : statements) s = bytes.byte();
  deckPath = fuzz::writeScratch("deck.dat", bytes.rest());
  char name[] = "read_list_fuzz";
  char* argv[] = {name, nullptr};
  const int null = fuzz::nullDescriptor();
  recordio::runInProcess(readDeck, 1, argv, recordio::ConsoleFiles{null, null, null});
  return 0;
}
