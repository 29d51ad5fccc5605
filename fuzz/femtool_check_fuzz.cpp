// fuzz/femtool_check_fuzz.cpp - femtool check on a deck of one of the three programs, in
// process, and then the program itself on the same deck. check's verdict must agree with the
// program: a deck that check calls clean (no warning, no error) must be solved (status 0), or end
// in a floating-point trap (status 1 with a run-time error M report), or end with status 2 once
// its report is complete because its 32-bit results are not usable (the measure against the
// double solve): check promises to foresee neither. check's own last rule runs the deck through the program's stages when its rules find
// nothing; that rule may find only what the rules cannot foresee (a pivot the band solution
// cannot tell from zero, a trap): a refusal of the reader that only it finds is a finding too.
// The first byte of the input names the program (modulo 3: korvel, tessan, umbrik), the rest is
// the deck.
#include <cstdint>  // uint8_t
#include <cstdio>   // std::fprintf
#include <cstdlib>  // std::abort

#include "companion/check/check.h"
#include "fuzz/femtool_deck.h"

namespace {

[[noreturn]] void disagree(const fuzz::DeckInput& input, const std::string& what) {
  std::fprintf(stderr, "check and %s disagree: %s\n",
               std::string(femtool::programName(input.program)).c_str(), what.c_str());
  std::abort();
}

// foreseeable - a stop of the run that the rules of check should have found.
bool foreseeable(const femtool::Finding& f) {
  return f.rule == "program-stops" && f.message.find("at the band solution") == std::string::npos &&
         f.message.find("run-time error M") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  const fuzz::DeckInput input = fuzz::deckInput(data, size);
  const std::string path = fuzz::writeScratch("deck.dat", input.deck);
  const femtool::Findings findings =
      femtool::checkDeckAndRun(femtool::splitLines(input.deck), path, input.program);
  for (const femtool::Finding& f : findings)
    if (foreseeable(f)) disagree(input, "only the run found: " + f.message);
  if (femtool::countFailing(findings) > 0) return 0;
  const fuzz::ProgramEnd end = fuzz::runProgram(input.program);
  const bool trapped = end.status == 1 && end.errors.find("run-time error M") != std::string::npos;
  const bool unusable =
      end.status == 2 && end.errors.find("the 32-bit results are not usable") != std::string::npos;
  if (end.status != 0 && !trapped && !unusable)
    disagree(input, "a clean deck ended with status " + std::to_string(end.status) + ": " + end.errors);
  return 0;
}
