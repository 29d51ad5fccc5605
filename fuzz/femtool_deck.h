// fuzz/femtool_deck.h - what the femtool targets share: the program an input is for (its first
// byte, modulo 3), the deck (the bytes after it) and a whole run of that program in process on
// the deck written into the scratch folder, with its status and what it wrote to standard error.
#pragma once
#include <fcntl.h>   // open
#include <unistd.h>  // pipe, write, close, chdir, fchdir

#include <cstdint>      // uint8_t
#include <cstdlib>      // std::abort
#include <fstream>      // std::ifstream
#include <iterator>     // std::istreambuf_iterator
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "companion/model/program.h"
#include "fieldsolve/driver.h"
#include "fuzz/scratch_file.h"
#include "onedim/driver.h"
#include "recordio/in_process.h"
#include "stress/driver.h"

namespace fuzz {

struct DeckInput {
  femtool::Program program;
  std::string_view deck;
};

inline DeckInput deckInput(const uint8_t* data, size_t size) {
  const femtool::Program programs[] = {femtool::Program::Korvel, femtool::Program::Tessan,
                                       femtool::Program::Umbrik};
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (size == 0) return {programs[0], bytes};
  return {programs[data[0] % 3], bytes.substr(1)};
}

struct ProgramEnd {
  int status = 0;
  std::string errors;  // standard error of the run
};

// runProgram - the program's run on the deck file deck.dat of the scratch folder (already
// written), with the console answers that name it, then back to the fuzzer's folder.
inline ProgramEnd runProgram(femtool::Program program) {
  static const int home = ::open(".", O_RDONLY | O_DIRECTORY);
  ProgramEnd end;
  if (home < 0 || ::chdir(scratchFolder().c_str()) != 0) std::abort();
  const std::string typed = program == femtool::Program::Korvel ? "deck\n" : "deck.dat\ndeck.out\n";
  int answers[2];
  if (::pipe(answers) != 0) std::abort();
  (void)::write(answers[1], typed.data(), typed.size());
  ::close(answers[1]);
  const int errors = ::open("errors", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  char name[] = "program";
  char* argv[] = {name, nullptr};
  recordio::ProgramRun run = program == femtool::Program::Korvel   ? korvel::run
                             : program == femtool::Program::Tessan ? fieldsolve::run
                                                                   : onedim::run;
  end.status = recordio::runInProcess(run, 1, argv, {answers[0], nullDescriptor(), errors});
  ::close(answers[0]);
  ::close(errors);
  std::ifstream in("errors", std::ios::binary);
  end.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (::fchdir(home) != 0) std::abort();
  return end;
}

}  // namespace fuzz
