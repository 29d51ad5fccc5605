// companion/export/zlib_blocks.h - one array of bytes as the compressed chunk of a VTK XML file's
// appended data: the data cut into blocks of kBlockBytes, each compressed by zlib on its own, so
// that several threads compress at once and a reader can inflate any block alone. The chunk is
// the header of UInt64 words [blocks, block size, size of the last block (0 when it is full),
// the compressed size of each block], then the compressed blocks in order.
#pragma once
#include <cstddef>  // std::size_t
#include <vector>   // std::vector

namespace femtool {

inline constexpr std::size_t kBlockBytes = 1 << 18;  // uncompressed bytes per block

// compressBlocks - the chunk of size bytes at data, up to threads blocks compressed at a time;
// false when zlib could not compress a block (it found no memory).
bool compressBlocks(const void* data, std::size_t size, int threads, std::vector<unsigned char>& chunk);

// compressionThreads - the threads a writer uses by default: four at most, as the machine has.
int compressionThreads();

}  // namespace femtool
