// recordio/internal/unit_table.h - the connections of units to disk files, shared by the unit files.
// At most maxConnected units are connected at once; a connection keeps its file, its input block
// and the records written but not yet handed to the system. Not part of the programs' interface.
#pragma once
#include <string>     // std::string
#include <sys/types.h>  // dev_t, ino_t

#include "recordio/internal/descriptor_io.h"

namespace recordio {

constexpr int maxConnected = 61;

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
  std::string output;    // records written, not yet handed to the system
};

// findConnection - the connection of unit, or nullptr when it is not connected.
Connection* findConnection(int unit);

// freeConnection - an unused slot of the table, or nullptr when maxConnected are in use.
Connection* freeConnection();

// sameFileConnection - the connection whose file is device/inode, or nullptr.
Connection* sameFileConnection(dev_t device, ino_t inode);

// closeAllUnits - completes (writes its buffered records) and closes every connected file.
// Returns the connection of the first file that refused its records, or nullptr; its name stays
// until the next openUnit. Uses only write and close, so the floating-point trap handler may call it.
const Connection* closeAllUnits();

}  // namespace recordio
