// tests/recordio/deck_run.h - one run of a program in process on a deck in a temporary folder, the
// deck and report names given as its two command-line arguments, the console read from /dev/null:
// what the run left (its report, console, standard error and status). The observer tests of the
// programs compare a watched run with the run that nobody watches through it.
#pragma once
#include <fcntl.h>   // open
#include <unistd.h>  // close

#include <string>

#include "recordio/in_process.h"
#include "deck_folder.h"

namespace recordio {

// DeckRun - what one run left: the report, the console, standard error and the status.
struct DeckRun {
  std::string report, console, errors;
  int status;
};

// runOnDeck - program (named name in argv[0]) on deck, its report written beside it.
inline DeckRun runOnDeck(const char* name, const std::string& deck, ProgramRun program) {
  const DeckFolder folder;
  std::string programName = name, deckName = folder.write("deck.dat", deck), report = folder.file("deck.out");
  char* argv[] = {programName.data(), deckName.data(), report.data(), nullptr};
  ConsoleFiles console;
  console.input = ::open("/dev/null", O_RDONLY);
  console.output = ::open(folder.file("console").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  console.error = ::open(folder.file("errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int status = runInProcess(program, 3, argv, console);
  for (int fd : {console.input, console.output, console.error}) ::close(fd);
  return DeckRun{folder.read("deck.out"), folder.read("console"), folder.read("errors"), status};
}

}  // namespace recordio
