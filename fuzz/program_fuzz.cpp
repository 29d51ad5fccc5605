// fuzz/program_fuzz.cpp - one program's whole run, in process, on a deck held in memory.
// Built once per program (PROGRAM_RUN names its run function, DECK_NAME and ANSWERS its deck file
// and fixed console answers): the input is written as the deck into the scratch folder, the
// answers come through a pipe as the console, and the run's report and console go to files there.
// A run may end any way the programs promise (status 0, 1 or 2, the deck unchanged); anything
// else aborts, and so libFuzzer keeps the input.
#include <cstdint>   // uint8_t
#include <fcntl.h>   // open, O_DIRECTORY
#include <cstdlib>   // std::abort
#include <fstream>   // std::ifstream
#include <iterator>  // std::istreambuf_iterator
#include <string>    // std::string
#include <unistd.h>  // pipe, write, close, chdir, fchdir

#include "fuzz/scratch_file.h"
#include "recordio/in_process.h"
#include PROGRAM_HEADER

// runDeck - the run in the scratch folder (where the console answers name the files), then back
// to the folder the fuzzer started in, which its corpus paths may be relative to.
int runDeck(int console) {
  static const int home = ::open(".", O_RDONLY | O_DIRECTORY);
  if (home < 0 || ::chdir(fuzz::scratchFolder().c_str()) != 0) return 0;
  const int null = fuzz::nullDescriptor();
  char name[] = "program";
  char* argv[] = {name, nullptr};
  const int status =
      recordio::runInProcess(PROGRAM_RUN, 1, argv, recordio::ConsoleFiles{console, null, null});
  if (::fchdir(home) != 0) std::abort();
  return status;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string path = fuzz::writeScratch(DECK_NAME, bytes);
  int answers[2];
  if (::pipe(answers) != 0) return 0;
  const std::string typed = ANSWERS;
  (void)::write(answers[1], typed.data(), typed.size());
  ::close(answers[1]);
  const int status = runDeck(answers[0]);
  ::close(answers[0]);
  if (status < 0 || status > 2) std::abort();  // an end the programs promise never to have
  std::ifstream deck(path, std::ios::binary);
  const std::string after{std::istreambuf_iterator<char>(deck), std::istreambuf_iterator<char>()};
  if (after != bytes) std::abort();  // the run changed its deck
  return 0;
}
