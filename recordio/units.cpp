// recordio/units.cpp - records to and from units: disk files and the console.
// A disk record is its characters and CR LF, column 1 data; the first write after opening cuts
// the file at the read position (its beginning), so a file that is only read is never changed.
// Unconnected units 0, 5 (reading) and 6 (writing) and consoleUnit mean the console.
#include "recordio/units.h"

#include <atomic>    // std::atomic_signal_fence
#include <cstring>   // std::memcpy
#include <memory>    // std::make_unique_for_overwrite
#include <string>    // std::to_string
#include <sys/stat.h>  // fstat
#include <unistd.h>  // close, ftruncate, lseek

#include "recordio/internal/command_line.h"
#include "recordio/internal/console.h"
#include "recordio/internal/descriptor_io.h"
#include "recordio/internal/error_numbers.h"
#include "recordio/run_end.h"
#include "recordio/internal/stop_signals.h"
#include "recordio/internal/unit_table.h"

namespace recordio {

UnitTable unitTable;

namespace {

// handOver - writes the buffered records of c; false when the system refuses them.
bool handOver(Connection& c) {
  if (!writeAll(c.fd, c.output.view())) return false;
  c.output.size = 0;
  return true;
}

// keep - bytes after the records kept in c: into its block, or, when they would not fit there,
// the kept records and then the bytes straight to the system. false when the system refuses them.
bool keep(Connection& c, std::string_view bytes) {
  if (c.output.size + bytes.size() > RecordBlock::capacity) {
    if (!handOver(c)) return false;
    if (bytes.size() > RecordBlock::capacity) return writeAll(c.fd, bytes);
  }
  std::memcpy(c.output.end(), bytes.data(), bytes.size());
  c.output.size += bytes.size();
  return true;
}

// startWriting - the first write to c: cut the file at the read position and write from there.
// A file that ends there already (a new one) is not cut: a cut, even to the length a file has,
// makes some file systems write it out when it is closed.
void startWriting(Connection& c) {
  if (!c.canWrite) reportRuntimeError(errAccess, StatementKind::Write, c.name);
  long long position = c.input.offset - static_cast<long long>(c.input.unread());
  struct stat info;
  const bool longer = ::fstat(c.fd, &info) != 0 || info.st_size > position;
  if ((longer && ::ftruncate(c.fd, position) != 0) || ::lseek(c.fd, position, SEEK_SET) < 0)
    reportRuntimeError(errWriteFailed, StatementKind::Write, c.name);
  c.input = LineInput{};
  c.input.ended = true;
  c.output.bytes = std::make_unique_for_overwrite<char[]>(RecordBlock::capacity);
  c.output.size = 0;
  c.edited = std::make_unique<EditedFields>();
  c.written = true;
}

// refuseRecords - the system refused the records of c: nothing more is tried at the end of the
// run, which ends here with the write error.
[[noreturn]] void refuseRecords(Connection& c) {
  c.output.size = 0;
  reportRuntimeError(errWriteFailed, StatementKind::Write, c.name);
}

// handOverFull - the kept records of c to the system once they reach handOverSize.
void handOverFull(Connection& c) {
  if (c.output.size >= handOverSize && !handOver(c)) refuseRecords(c);
}

void putDiskRecord(Connection& c, std::string_view record) {
  const SignalHold hold;  // the stop-signal handler writes c.output: never while it changes
  if (!c.written) startWriting(c);
  if (!keep(c, record) || !keep(c, "\r\n")) refuseRecords(c);
  handOverFull(c);
}

// getConsoleRecord - the next unused command-line argument, as it stands and of any length, or
// else one typed line; Ctrl-Z as the last character of a typed line marks the end of the input.
// An open output line is ended either way, so the console shows the same bytes.
bool getConsoleRecord(std::string& record) {
  if (takeCommandArgument(record)) {
    endConsoleLine();
    return true;
  }
  if (consoleInputEnded() || !readConsoleLine(record)) {
    endConsoleInput();
    return false;
  }
  if (!record.empty() && record.back() == '\x1a') {
    endConsoleInput();
    return false;
  }
  if (record.size() > static_cast<size_t>(consoleLineLimit))
    reportRuntimeError(errConsoleLine, StatementKind::Read, "CON");
  return true;
}

}  // namespace

void keepBuilt(Connection& c, size_t count) {
  // The stop-signal handler writes the kept records: the statement's characters are all stored
  // before the one store of the size counts them in, and the hand-over keeps the handler off.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  c.output.size += count;
  if (c.output.size < handOverSize) return;
  const SignalHold hold;
  handOverFull(c);
}

StatementScratch& statementScratch() { return unitTable.scratch; }

Connection* findConnection(int unit) {
  for (Connection& c : unitTable.connections)
    if (c.inUse && c.unit == unit) return &c;
  return nullptr;
}

Connection* freeConnection() {
  for (Connection& c : unitTable.connections)
    if (!c.inUse) return &c;
  return nullptr;
}

Connection* sameFileConnection(dev_t device, ino_t inode) {
  for (Connection& c : unitTable.connections)
    if (c.inUse && c.device == device && c.inode == inode) return &c;
  return nullptr;
}

void putRecord(int unit, std::string_view record) {
  if (Connection* c = findConnection(unit)) return putDiskRecord(*c, record);
  if (unit == consoleUnit || unit == 6 || unit == 0) return putConsoleRecord(record);
  reportRuntimeError(errNotConnected, StatementKind::Write, unitName(unit));
}

bool getRecord(int unit, std::string& record) {
  std::string_view view;
  if (!getRecord(unit, record, view)) return false;
  if (view.data() != record.data()) record.assign(view);  // it lay in the input block
  return true;
}

bool getRecord(int unit, std::string& storage, std::string_view& record) {
  if (Connection* c = findConnection(unit)) return readLine(c->fd, c->input, storage, record);
  if (unit == consoleUnit || unit == 5 || unit == 0) {
    const bool got = getConsoleRecord(storage);
    record = storage;
    return got;
  }
  reportRuntimeError(errNotConnected, StatementKind::Read, unitName(unit));
}

std::string unitName(int unit) {
  if (const Connection* c = findConnection(unit)) return c->name;
  if (unit == consoleUnit || unit == 0 || unit == 5 || unit == 6) return "CON";
  return std::to_string(unit);
}

void closeUnit(int unit) {
  Connection* c = findConnection(unit);
  if (c == nullptr) return;
  const SignalHold hold;
  c->inUse = false;  // first, so that a failure report does not come back here
  bool complete = handOver(*c);
  ::close(c->fd);
  std::string name = c->name;
  *c = Connection{};
  if (!complete) reportRuntimeError(errWriteFailed, StatementKind::Write, name);
}

const Connection* closeAllUnits() {
  const Connection* refused = nullptr;
  for (Connection& c : unitTable.connections) {
    if (!c.inUse) continue;
    c.inUse = false;
    if (!handOver(c) && refused == nullptr) refused = &c;
    ::close(c.fd);
    c.fd = -1;
    c.output.size = 0;
  }
  return refused;
}

}  // namespace recordio
