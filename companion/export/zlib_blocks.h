// companion/export/zlib_blocks.h - arrays of bytes as the compressed chunks of a VTK XML file's
// appended data: each array cut into blocks of kBlockBytes, each block compressed by zlib on
// its own, so that several threads compress at once and a reader can inflate any block alone.
// A chunk is the header of UInt64 words [blocks, block size, size of the last block (0 when it
// is full), the compressed size of each block], then the compressed blocks in order. A block's
// bytes depend on its data alone, so a chunk is the same whatever the threads.
#pragma once
#include <atomic>   // std::atomic
#include <cstddef>  // std::size_t
#include <ostream>  // std::ostream
#include <vector>   // std::vector

namespace femtool {

// Measured on the anchor's 20 arrays (29.7 MB of doubles and integers), one thread: level 1 in
// blocks of 64 KiB 0.43 s for 16.80 MB, of 256 KiB 0.45 s for 16.76 MB, of 1 MiB 0.46 s for
// 16.75 MB; level 2 0.49 s and 16.68 MB, level 6 1.1 s and 16.57 MB; Huffman coding alone
// 0.35 s but 21.2 MB. On results_bench's million cells, eight threads, 64, 128 and 256 KiB
// took the same time within the noise of the shared machine, for 73.7, 72.1 and 71.3 MB. So
// level 1, in blocks of 256 KiB: the anchor still has 114 blocks to share among the threads.
inline constexpr std::size_t kBlockBytes = 1 << 18;  // uncompressed bytes per block
inline constexpr int kLevel = 1;                     // zlib's fastest

// A compressed chunk: its header, then its blocks (kept apart, so that no copy of them is made).
struct Chunk {
  std::vector<unsigned char> header;
  std::vector<std::vector<unsigned char>> blocks;
  std::size_t size() const;
  void writeTo(std::ostream& out) const;
};

// An array to compress: its bytes, not owned.
struct ByteArray {
  const void* data = nullptr;
  std::size_t size = 0;
};

// compressArrays - the chunk of every array, in chunks[k] for arrays[k], every block of every
// array taken in turn by up to threads workers; false when zlib could not compress a block (it
// found no memory), when no memory was left for a block, or when stop (if given) was set before
// every block was done.
bool compressArrays(const std::vector<ByteArray>& arrays, int threads, std::vector<Chunk>& chunks,
                    const std::atomic<bool>* stop = nullptr);

// compressBlocks - the chunk of one array of size bytes at data, its bytes in one piece.
bool compressBlocks(const void* data, std::size_t size, int threads, std::vector<unsigned char>& chunk);

// compressionThreads - the threads a writer uses by default: the cores there are, at most
// kMaxCompressionThreads. results_bench's million cells on the shared 15 cores, at a load of
// 12 to 22: 2.2 s on one thread, 0.61-0.79 s on four, 0.45-0.67 s on eight, 0.45-0.77 s on
// twelve; at a load of 4: 0.61-0.68 s, 0.36-0.43 s and 0.28-0.33 s (the rest is the laying out
// and the writing of 71 MB). Twelve, then: as fast as eight within the noise of a loaded
// machine, faster on a quiet one.
int compressionThreads();
inline constexpr unsigned kMaxCompressionThreads = 12;

}  // namespace femtool
