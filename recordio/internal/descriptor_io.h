// recordio/internal/descriptor_io.h - bytes to and lines from a file descriptor, for the console
// and the disk files alike. Both use only read and write, so the floating-point trap handler may write.
#pragma once
#include <memory>       // std::unique_ptr
#include <string>       // std::string
#include <string_view>  // std::string_view

namespace recordio {

// writeAll - writes every byte, again where a signal interrupted the system; false when the
// system refuses them.
bool writeAll(int fd, std::string_view bytes);

// LineInput - the block of a descriptor being read; its storage is made at the first read.
struct LineInput {
  std::unique_ptr<char[]> block;  // holds the bytes of the last read
  size_t size = 0;                // bytes in block
  size_t next = 0;                // next unread byte of block
  long long offset = 0;           // offset of the end of block in what the descriptor gave
  bool ended = false;             // the descriptor gave nothing more

  size_t unread() const { return size - next; }
};

// readLine - the next line of the descriptor without its terminator: a CR or LF ends it, anything
// from a CR to the next LF is dropped, a last line without LF counts; false at the end of the
// input with nothing read.
bool readLine(int fd, LineInput& input, std::string& line);

// readLine - the same line as a view that lasts until the next read of input: of the block where
// the line and its LF lie whole in it, else of storage, where the line is put together.
bool readLine(int fd, LineInput& input, std::string& storage, std::string_view& line);

}  // namespace recordio
