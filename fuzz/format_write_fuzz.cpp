// fuzz/format_write_fuzz.cpp - the format parser and the editing of every descriptor.
// Input: one write statement as fuzz/write_statement.h takes it apart (control bytes, the format
// text, the values' bytes); the statement is built into records without a unit.
#include <cstdint>  // uint8_t

#include "fuzz/write_statement.h"
#include "recordio/format_items.h"
#include "recordio/write_formatted.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteStatement statement;
  if (!fuzz::decodeWriteStatement(data, size, statement)) return 0;
  (void)recordio::describeFormat(statement.spec);
  recordio::RecordList records;
  (void)recordio::formatRecords(statement.spec, statement.values, statement.counts, records);
  return 0;
}
