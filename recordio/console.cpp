// recordio/console.cpp - console output with the control characters, console line input.
// The console state: its descriptors, the open-line state (set by every displayed record, cleared
// by console input and by the end of the run) and the typed input with its end.
#include "recordio/internal/console.h"

#include "recordio/internal/descriptor_io.h"

namespace recordio {
namespace {

ConsoleFiles files;
bool lineOpen = false;
bool inputEnded = false;  // the console input met its end (end of file or Ctrl-Z)
LineInput typedInput;     // only the console reads it

}  // namespace

void setConsoleFiles(ConsoleFiles given) { files = given; }

const ConsoleFiles& consoleFiles() { return files; }

void resetConsole() {
  lineOpen = false;
  inputEnded = false;
  typedInput = LineInput{};
}

bool consoleInputEnded() { return inputEnded; }

void endConsoleInput() { inputEnded = true; }

void writeConsoleBytes(std::string_view bytes) { writeAll(files.output, bytes); }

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
  return readLine(files.input, typedInput, line);
}

}  // namespace recordio
