// recordio/descriptor_io.cpp - writes and reads on a file descriptor, retried when interrupted.
// Input is read in blocks; a line is taken byte by byte from the block.
#include "recordio/internal/descriptor_io.h"

#include <cerrno>    // errno, EINTR
#include <unistd.h>  // read, write

namespace recordio {
namespace {

constexpr size_t blockSize = 65536;  // bytes taken from the system at once

// nextByte - the next byte of the descriptor, or -1 at its end.
int nextByte(int fd, LineInput& input) {
  if (input.next == input.block.size()) {
    if (input.ended) return -1;
    input.block.resize(blockSize);
    long n;
    do {
      n = ::read(fd, input.block.data(), blockSize);
    } while (n < 0 && errno == EINTR);
    input.block.resize(n > 0 ? static_cast<size_t>(n) : 0);
    input.next = 0;
    if (n <= 0) {
      input.ended = true;
      return -1;
    }
    input.offset += n;
  }
  return static_cast<unsigned char>(input.block[input.next++]);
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
  int b = nextByte(fd, input);
  if (b < 0) return false;
  while (b >= 0 && b != '\n' && b != '\r') {
    line.push_back(static_cast<char>(b));
    b = nextByte(fd, input);
  }
  while (b >= 0 && b != '\n') b = nextByte(fd, input);
  return true;
}

}  // namespace recordio
