// recordio/internal/statement_scratch.h - the buffers that statements reuse, in the unit table.
// One statement is performed at a time; each takes its buffers from statementScratch() and keeps
// none of its own, so a record no longer than one met before allocates nothing.
#pragma once
#include <string>  // std::string

#include "recordio/record.h"

namespace recordio {

struct StatementScratch {
  Record record;           // the record the walker builds (formatRecords)
  RecordList records;      // the records of a write statement the walker performs
  std::string readRecord;  // the record of a format-directed read, extended with blanks
  std::string digits;      // an Iw field of a format-directed read without its blanks
  std::string listRecord;  // a list-directed record that does not lie whole in its input block
  std::string quoted;      // the text of a quoted list-directed value
  std::string listOutput;  // the record of a list-directed write
};

// statementScratch - the unit table's scratch (units.cpp).
StatementScratch& statementScratch();

}  // namespace recordio
