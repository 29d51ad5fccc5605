// recordio/console.cpp - console output with the control characters, console line input.
// The console state (internal/console.h) is one object: its descriptors, the open-line state, the
// typed input with its end, and the command line that command_line.cpp keeps in it.
#include "recordio/internal/console.h"

#include "recordio/internal/descriptor_io.h"

namespace recordio {

ConsoleState consoleState;

void setConsoleFiles(ConsoleFiles given) { consoleState.files = given; }

const ConsoleFiles& consoleFiles() { return consoleState.files; }

void resetConsole() {
  const ConsoleFiles files = consoleState.files;
  consoleState = ConsoleState{};
  consoleState.files = files;
}

bool consoleInputEnded() { return consoleState.inputEnded; }

void endConsoleInput() { consoleState.inputEnded = true; }

void writeConsoleBytes(std::string_view bytes) { writeAll(consoleState.files.output, bytes); }

void putConsoleRecord(std::string_view record) {
  if (record.empty()) record = " ";
  switch (record[0]) {
    case '0': writeConsoleBytes(consoleState.lineOpen ? "\r\n\r\n" : "\r\n"); break;
    case '1': writeConsoleBytes("\r\n\f\r \r"); break;
    case '+': writeConsoleBytes("\r"); break;
    default:
      if (consoleState.lineOpen) writeConsoleBytes("\r\n");
      break;
  }
  writeConsoleBytes(record.substr(1));
  consoleState.lineOpen = true;
}

void endConsoleLine(bool clearLine) {
  if (consoleState.lineOpen) writeConsoleBytes("\r\n");
  if (clearLine) consoleState.lineOpen = false;
}

bool readConsoleLine(std::string& line) {
  endConsoleLine();
  return readLine(consoleState.files.input, consoleState.typedInput, line);
}

}  // namespace recordio
