// recordio/internal/console.h - the console: its output with the open-line state, its typed input,
// and the console state that holds them with the command line that answers its questions.
// Console output goes straight to its descriptor with POSIX write (no stdio buffering), so every
// byte is in place when the run ends, however it ends. Used by the units and the ends of a run.
#pragma once
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "recordio/in_process.h"  // ConsoleFiles
#include "recordio/internal/descriptor_io.h"  // LineInput

namespace recordio {

// CommandLine - the arguments of the run (command_line.cpp): argv[1..count-1], each used once.
struct CommandLine {
  int count = 0;
  char** arguments = nullptr;
  int next = 1;  // the first argument not yet used (after the program name)
};

// ConsoleState - the console of the run: its descriptors, the open-line state (set by every
// displayed record, cleared by console input and by the end of the run), the typed input with its
// end, and the command-line arguments that a console read takes before any typed line.
struct ConsoleState {
  ConsoleFiles files;
  bool lineOpen = false;
  bool inputEnded = false;  // the console input met its end (end of file or Ctrl-Z)
  LineInput typedInput;     // only the console reads it
  CommandLine commandLine;
};

extern ConsoleState consoleState;  // console.cpp

// setConsoleFiles - the descriptors the console uses from now on; consoleFiles - those in use.
void setConsoleFiles(ConsoleFiles files);
const ConsoleFiles& consoleFiles();

// resetConsole - the console of a new run on the same descriptors: no line open, no input kept,
// its end not met, no command line.
void resetConsole();

// consoleInputEnded - the console input met its end (end of file or Ctrl-Z); endConsoleInput
// records that it did.
bool consoleInputEnded();
void endConsoleInput();

// writeConsoleBytes - writes bytes to standard output as they stand.
void writeConsoleBytes(std::string_view bytes);

// putConsoleRecord - shows one output record: the control sequence that its first character asks
// for, then the rest of the record. An empty record is shown as a single blank. Leaves the line open.
void putConsoleRecord(std::string_view record);

// endConsoleLine - CR LF if a line is open; clearLine false keeps the open state (the stop).
void endConsoleLine(bool clearLine = true);

// readConsoleLine - reads one line of standard input without its terminator (a CR ends the
// line, anything up to the next LF is dropped); false at the end of standard input with nothing
// read. Ends an open output line first; afterwards no line is open.
bool readConsoleLine(std::string& line);

}  // namespace recordio
