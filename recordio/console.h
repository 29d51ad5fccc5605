// recordio/console.h - the console: standard output with its open-line state, standard input.
// Console output goes straight to standard output with POSIX write (no stdio buffering), so
// every byte is in place when the run ends, however it ends. Used by units.cpp and run_end.cpp.
#pragma once
#include <string>       // std::string
#include <string_view>  // std::string_view

namespace recordio {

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
