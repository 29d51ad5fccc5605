// recordio/console.cpp - console output with the control characters, console line input.
// The open-line state is the one piece of console state: set by every displayed record, cleared
// by console input and by the end of the run.
#include "recordio/console.h"

#include <cerrno>    // errno, EINTR
#include <unistd.h>  // read, write

namespace recordio {
namespace {

bool lineOpen = false;

// Standard input, read in blocks; only the console reads it.
char inputBlock[4096];
long inputLength = 0;
long inputNext = 0;
bool inputEnded = false;

// nextInputByte - the next byte of standard input, or -1 at its end.
int nextInputByte() {
  if (inputNext == inputLength) {
    if (inputEnded) return -1;
    long n;
    do {
      n = ::read(0, inputBlock, sizeof inputBlock);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
      inputEnded = true;
      return -1;
    }
    inputLength = n;
    inputNext = 0;
  }
  return static_cast<unsigned char>(inputBlock[inputNext++]);
}

}  // namespace

void writeConsoleBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    long n = ::write(1, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // standard output closed: nothing more can be shown
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

void putConsoleRecord(std::string_view record) {
  if (record.empty()) record = " ";
  switch (record[0]) {
    case '0': writeConsoleBytes(lineOpen ? "\r\n\r\n" : "\r\n"); break;
    case '1': writeConsoleBytes("\r\n\f\r \r"); break;
    case '+': writeConsoleBytes("\r"); break;
    default:
      if (lineOpen) writeConsoleBytes("\r\n");
      break;
  }
  writeConsoleBytes(record.substr(1));
  lineOpen = true;
}

bool consoleLineOpen() { return lineOpen; }

void endConsoleLine(bool clearLine) {
  if (lineOpen) writeConsoleBytes("\r\n");
  if (clearLine) lineOpen = false;
}

bool readConsoleLine(std::string& line) {
  endConsoleLine();
  line.clear();
  int c = nextInputByte();
  if (c < 0) return false;
  while (c >= 0 && c != '\n' && c != '\r') {
    line.push_back(static_cast<char>(c));
    c = nextInputByte();
  }
  while (c >= 0 && c != '\n') c = nextInputByte();  // CR ... LF: the rest is dropped
  return true;
}

}  // namespace recordio
