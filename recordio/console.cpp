// recordio/console.cpp - console output with the control characters, console line input.
// The open-line state is the one piece of console state: set by every displayed record, cleared
// by console input and by the end of the run.
#include "recordio/console.h"

#include "recordio/descriptor_io.h"

namespace recordio {
namespace {

bool lineOpen = false;
LineInput standardInput;  // only the console reads it

}  // namespace

void writeConsoleBytes(std::string_view bytes) { writeAll(1, bytes); }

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

void endConsoleLine(bool clearLine) {
  if (lineOpen) writeConsoleBytes("\r\n");
  if (clearLine) lineOpen = false;
}

bool readConsoleLine(std::string& line) {
  endConsoleLine();
  return readLine(0, standardInput, line);
}

}  // namespace recordio
