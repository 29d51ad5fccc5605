// recordio/descriptor_io.cpp - writes and reads on a file descriptor, retried when interrupted.
// Input is read in blocks; a line is taken from the block in runs up to its end.
#include "recordio/internal/descriptor_io.h"

#include <cerrno>    // errno, EINTR
#include <cstring>   // std::memchr
#include <memory>    // std::make_unique_for_overwrite
#include <unistd.h>  // read, write

namespace recordio {
namespace {

constexpr size_t blockSize = 65536;  // bytes taken from the system at once

// refill - a new block when the last is used up; false at the end of the descriptor.
bool refill(int fd, LineInput& input) {
  if (input.next < input.size) return true;
  if (input.ended) return false;
  if (!input.block) input.block = std::make_unique_for_overwrite<char[]>(blockSize);
  long n;
  do {
    n = ::read(fd, input.block.get(), blockSize);
  } while (n < 0 && errno == EINTR);
  input.size = n > 0 ? static_cast<size_t>(n) : 0;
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
  const char* bytes = input.block.get();
  size_t i = input.next;
  const size_t n = input.size;
  while (i < n && bytes[i] != '\n' && (lfOnly || bytes[i] != '\r')) ++i;
  return i;
}

// appendLine - the line from the next unread byte into line, block after block as it needs.
void appendLine(int fd, LineInput& input, std::string& line) {
  for (;;) {  // the characters up to a CR or LF, a block at a time
    const size_t end = lineEnd(input, false);
    line.append(input.block.get() + input.next, end - input.next);
    input.next = end;
    if (end < input.size) break;
    if (!refill(fd, input)) return;  // a last line without its end
  }
  for (;;) {  // from there to the LF, which is dropped with it
    const size_t end = lineEnd(input, true);
    input.next = end < input.size ? end + 1 : end;
    if (end < input.size || !refill(fd, input)) return;
  }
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
  std::string_view view;
  if (!readLine(fd, input, line, view)) return false;
  if (view.data() != line.data()) line.assign(view);  // it lay in the block
  return true;
}

bool readLine(int fd, LineInput& input, std::string& storage, std::string_view& line) {
  if (!refill(fd, input)) return false;
  // The common line has its LF in the block: it is the bytes up to the first CR before the LF,
  // or up to the LF, and nothing of it needs copying.
  const char* first = input.block.get() + input.next;
  const void* lf = std::memchr(first, '\n', input.unread());
  if (lf != nullptr) {
    const size_t length = static_cast<size_t>(static_cast<const char*>(lf) - first);
    const void* cr = std::memchr(first, '\r', length);
    line = {first, cr != nullptr ? static_cast<size_t>(static_cast<const char*>(cr) - first)
                                 : length};
    input.next += length + 1;
    return true;
  }
  storage.clear();
  appendLine(fd, input, storage);
  line = storage;
  return true;
}

}  // namespace recordio
