// recordio/descriptor_io.cpp - writes and reads on a file descriptor, retried when interrupted.
// Input is read in blocks; a line is taken from the block in runs up to its end.
#include "recordio/internal/descriptor_io.h"

#include <cerrno>    // errno, EINTR
#include <unistd.h>  // read, write

namespace recordio {
namespace {

constexpr size_t blockSize = 65536;  // bytes taken from the system at once

// refill - a new block when the last is used up; false at the end of the descriptor.
bool refill(int fd, LineInput& input) {
  if (input.next < input.block.size()) return true;
  if (input.ended) return false;
  input.block.resize(blockSize);
  long n;
  do {
    n = ::read(fd, input.block.data(), blockSize);
  } while (n < 0 && errno == EINTR);
  input.block.resize(n > 0 ? static_cast<size_t>(n) : 0);
  input.next = 0;
  if (n <= 0) {
    input.ended = true;
    return false;
  }
  input.offset += n;
  return true;
}

// lineEnd - where the first CR or LF (only an LF when lfOnly) stands from the next unread byte
// of the block, or the end of the block.
size_t lineEnd(const LineInput& input, bool lfOnly) {
  const char* bytes = input.block.data();
  size_t i = input.next;
  const size_t n = input.block.size();
  while (i < n && bytes[i] != '\n' && (lfOnly || bytes[i] != '\r')) ++i;
  return i;
}

}  // namespace

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    long n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool readLine(int fd, LineInput& input, std::string& line) {
  line.clear();
  if (!refill(fd, input)) return false;
  for (;;) {  // the characters up to a CR or LF, a block at a time
    const size_t end = lineEnd(input, false);
    line.append(input.block, input.next, end - input.next);
    input.next = end;
    if (end < input.block.size()) break;
    if (!refill(fd, input)) return true;  // a last line without its end
  }
  for (;;) {  // from there to the LF, which is dropped with it
    const size_t end = lineEnd(input, true);
    input.next = end < input.block.size() ? end + 1 : end;
    if (end < input.block.size() || !refill(fd, input)) return true;
  }
}

}  // namespace recordio
