// companion/model/run_deck.cpp - the scratch folder, the console on /dev/null and a scratch error file,
// recordio::runInProcess, and the message of a run that ended early.
#include "companion/model/run_deck.h"

#include <fcntl.h>   // open
#include <stdlib.h>  // mkdtemp
#include <unistd.h>  // close

#include <filesystem>  // std::filesystem::remove_all
#include <fstream>     // std::ifstream
#include <iterator>    // std::istreambuf_iterator

#include "recordio/in_process.h"

namespace femtool {

Capture& capture() {
  static Capture c;
  return c;
}

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// lastMessage - the last two lines of the console that hold more than blanks, before the stop
// text (and umbrik's job end line), their blanks trimmed and joined: a program's message of why
// it ends.
std::string lastMessage(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line, before, last;
  while (std::getline(in, line)) {
    for (char& c : line)
      if (c == '\r') c = ' ';
    size_t first = line.find_first_not_of(' '), end = line.find_last_not_of(' ');
    if (first == std::string::npos || line.compare(first, 6, "Stop -") == 0 ||
        line.compare(first, 15, "** JOB   END **") == 0)
      continue;
    before = last;
    last = line.substr(first, end - first + 1);
  }
  return before.empty() ? last : before + " " + last;
}

}  // namespace

bool runDeck(const std::string& deck, Program program, std::vector<Model>& models, std::string& why,
             RunStop* stop) {
  char folder[] = "/tmp/femtool_run_XXXXXX";
  if (!mkdtemp(folder)) {
    why = "cannot make a scratch folder";
    return false;
  }
  Capture& c = capture();
  c = Capture{};
  c.deck = deck;
  c.report = std::string(folder) + "/report";
  c.trace = std::string(folder) + "/trace";
  std::string errors = std::string(folder) + "/errors";
  recordio::ConsoleFiles console;
  console.input = open("/dev/null", O_RDONLY);
  std::string shown = std::string(folder) + "/console";
  console.output = open(shown.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  console.error = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  char name[] = "femtool";
  char* argv[] = {name, nullptr};
  recordio::ProgramRun run = program == Program::Korvel   ? runKorvelCapture
                             : program == Program::Tessan ? runTessanCapture
                                                          : runUmbrikCapture;
  int status = recordio::runInProcess(run, 1, argv, console);
  close(console.input);
  close(console.output);
  close(console.error);
  std::string report = readAll(errors);
  std::string said = lastMessage(shown);
  if (report.empty()) report = said;
  std::filesystem::remove_all(folder);
  models = std::move(c.models);
  if (stop) *stop = {c.finished ? "" : c.stoppedAt, status, report};
  if (c.finished) return true;
  why = "the " + std::string(programName(program)) + " run stopped " +
        (c.stoppedAt.empty() ? "early" : "at " + c.stoppedAt) +
        (status != 0 ? " with exit status " + std::to_string(status) : "") + (report.empty() ? "" : ": " + report);
  return false;
}

}  // namespace femtool
