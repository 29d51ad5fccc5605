// recordio/open_unit.cpp - openUnit: connects a unit to a named disk file.
// The name is trimmed and cut to 259 characters; a blank name comes from the command line or
// from the console prompt. OLD, REPLACE and UNKNOWN never cut a file: the first write does.
// Every failure ends the run with the OPEN report, and the unit stays unconnected.
#include <cerrno>      // errno and its values
#include <fcntl.h>     // open, O_RDWR, O_RDONLY, O_CREAT, O_CLOEXEC
#include <string>      // std::string, std::to_string
#include <sys/stat.h>  // stat, fstat, S_ISDIR
#include <unistd.h>    // close, unlink

#include "recordio/internal/command_line.h"
#include "recordio/internal/console.h"
#include "recordio/internal/error_numbers.h"
#include "recordio/run_end.h"
#include "recordio/internal/stop_signals.h"
#include "recordio/internal/unit_table.h"
#include "recordio/units.h"

namespace recordio {
namespace {

enum class Status { Old, Replace, Unknown, Invalid };

constexpr size_t nameLimit = 259;    // characters kept of a file name
constexpr size_t answerLimit = 260;  // characters read of a typed file name

std::string trimBlanks(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// parseStatus - the status word, in any case, trailing blanks allowed.
Status parseStatus(std::string_view word) {
  std::string upper;
  for (char ch : word.substr(0, word.find_last_not_of(' ') + 1))
    upper.push_back(ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch);
  if (upper == "OLD") return Status::Old;
  if (upper == "REPLACE") return Status::Replace;
  if (upper == "UNKNOWN") return Status::Unknown;
  return Status::Invalid;
}

// askFileName - the console prompt, repeated until a non-blank answer is typed.
std::string askFileName(int unit) {
  std::string answer;
  while (answer.empty()) {
    endConsoleLine();
    writeConsoleBytes("File name missing or blank - please enter file name\r\nUNIT ");
    writeConsoleBytes(std::to_string(unit));
    writeConsoleBytes("? ");
    std::string line;
    if (!readConsoleLine(line) || (!line.empty() && line.back() == '\x1a'))
      reportRuntimeError(errEndOfFile, StatementKind::Read, "CON");  // no answer will come
    answer = trimBlanks(std::string_view(line).substr(0, answerLimit));
  }
  return answer;
}

// resolveName - the trimmed name, or for a blank one the next argument or the typed answer.
std::string resolveName(int unit, std::string_view given) {
  std::string name = trimBlanks(given).substr(0, nameLimit);
  if (!name.empty()) return name;
  std::string argument;
  if (takeCommandArgument(argument)) {
    for (char ch : argument)
      if (ch != ' ') name.push_back(ch);
  }
  if (name.empty()) name = askFileName(unit);
  return name.substr(0, nameLimit);
}

// openFailure - the OPEN error number for the errno of a failed open.
int openFailure(int error) {
  switch (error) {
    case ENOENT: case ENOTDIR: case ENAMETOOLONG: case ELOOP: return errNoFile;
    case EMFILE: case ENFILE: return errOpenFiles;
    default: return errAccess;
  }
}

// openExisting - read and write, or read alone when the file can only be read; -1 on failure.
int openExisting(const std::string& name, int extraFlags, bool& canWrite) {
  int fd = ::open(name.c_str(), O_RDWR | O_CLOEXEC | extraFlags, 0666);
  canWrite = fd >= 0;
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EISDIR || errno == ETXTBSY))
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  return fd;
}

// openByStatus - the descriptor of the opened file; on failure the run ends.
int openByStatus(const std::string& name, Status status, bool& canWrite) {
  int fd = -1;
  if (status == Status::Replace) {
    struct stat existing;
    if (::stat(name.c_str(), &existing) == 0 &&
        sameFileConnection(existing.st_dev, existing.st_ino) != nullptr)
      reportRuntimeError(errSameFile, StatementKind::Open, name);  // never delete a connected file
    if (::unlink(name.c_str()) != 0 && errno != ENOENT)
      reportRuntimeError(openFailure(errno == EISDIR ? EACCES : errno), StatementKind::Open, name);
    fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    canWrite = true;
  } else {
    fd = openExisting(name, status == Status::Unknown ? O_CREAT : 0, canWrite);
  }
  if (fd < 0) reportRuntimeError(openFailure(errno), StatementKind::Open, name);
  return fd;
}

}  // namespace

void openUnit(int unit, std::string_view name, std::string_view status) {
  Status kind = parseStatus(status);
  std::string file = resolveName(unit, name);
  if (kind == Status::Invalid) reportRuntimeError(errStatusWord, StatementKind::Open, file);
  closeUnit(unit);  // a unit opened again leaves its earlier file
  Connection* slot = freeConnection();
  if (slot == nullptr) reportRuntimeError(errUnitCount, StatementKind::Open, file);
  bool canWrite = false;
  int fd = openByStatus(file, kind, canWrite);
  struct stat info;
  ::fstat(fd, &info);
  int failure = 0;
  if (S_ISDIR(info.st_mode)) failure = errAccess;  // a folder is no file, even for root
  else if (sameFileConnection(info.st_dev, info.st_ino) != nullptr) failure = errSameFile;
  if (failure != 0) {
    ::close(fd);
    reportRuntimeError(failure, StatementKind::Open, file);
  }
  const SignalHold hold;  // the stop-signal handler reads the table
  *slot = Connection{};
  slot->inUse = true;
  slot->unit = unit;
  slot->name = file;
  slot->fd = fd;
  slot->canWrite = canWrite;
  slot->device = info.st_dev;
  slot->inode = info.st_ino;
}

}  // namespace recordio
