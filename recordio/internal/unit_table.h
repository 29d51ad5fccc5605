// recordio/internal/unit_table.h - the unit table: the connections of units to disk files, the
// parsed formats and the buffers that statements reuse. With the console state and the exit state
// it is all the record layer keeps at namespace scope; no statement keeps storage of its own.
// At most maxConnected units are connected at once; a connection keeps its file, its input block
// and the records written but not yet handed to the system. Not part of the programs' interface.
#pragma once
#include <memory>       // std::unique_ptr
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <sys/types.h>  // dev_t, ino_t

#include "recordio/internal/descriptor_io.h"
#include "recordio/internal/format_cache.h"
#include "recordio/internal/quick_edit.h"
#include "recordio/internal/statement_scratch.h"

namespace recordio {

constexpr int maxConnected = 61;
constexpr size_t handOverSize = 65536;  // kept bytes of records that go to the system at once
constexpr size_t quickRoom = 1 << 18;   // the room after them for a statement of the quick path

// RecordBlock - the records written to a file and not yet handed to the system. Its storage is
// made at the first write: handOverSize bytes and quickRoom after them. The kept bytes stay
// below handOverSize between statements, so the quick path builds a statement in place, past
// size, and a record of maxRecordLength characters fits without growing it.
struct RecordBlock {
  static constexpr size_t capacity = handOverSize + quickRoom;
  std::unique_ptr<char[]> bytes;
  size_t size = 0;

  std::string_view view() const { return {bytes.get(), size}; }
  char* end() { return bytes.get() + size; }
};

struct Connection {
  bool inUse = false;
  int unit = 0;
  std::string name;      // the file name, trimmed
  int fd = -1;
  bool canWrite = false; // opened for reading and writing
  dev_t device = 0;      // with inode: tells whether two names denote the same file
  ino_t inode = 0;
  bool written = false;  // output has started since the file was opened (and cut it)
  LineInput input;       // the block of the file being read
  RecordBlock output;    // records written, not yet handed to the system
  std::unique_ptr<EditedFields> edited;  // the quick path's fields of this file, made with output
};

// UnitTable - the one object that holds them (units.cpp). Every member outlives a run: the
// connections are closed at its end, the formats and the storage are kept for the next run.
struct UnitTable {
  Connection connections[maxConnected];
  FormatCache formats;
  StatementScratch scratch;  // statementScratch()
};

extern UnitTable unitTable;

// findConnection - the connection of unit, or nullptr when it is not connected.
Connection* findConnection(int unit);

// freeConnection - an unused slot of the table, or nullptr when maxConnected are in use.
Connection* freeConnection();

// sameFileConnection - the connection whose file is device/inode, or nullptr.
Connection* sameFileConnection(dev_t device, ino_t inode);

// keepBuilt - the count bytes that a statement built in place at c.output.end() join the kept
// records; once they reach handOverSize they go to the system, as every record's do. A refusal
// ends the run with the write error.
void keepBuilt(Connection& c, size_t count);

// closeAllUnits - completes (writes its buffered records) and closes every connected file.
// Returns the connection of the first file that refused its records, or nullptr; its name stays
// until the next openUnit. Uses only write and close, so the floating-point trap handler may call it.
const Connection* closeAllUnits();

}  // namespace recordio
