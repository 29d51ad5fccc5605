// companion/export/zlib_blocks.cpp - the blocks of all the arrays in one list, taken by worker
// threads that each take the next block not yet taken; each array's chunk laid out when all are
// done.
#include "companion/export/zlib_blocks.h"

#include <zlib.h>

#include <algorithm>     // std::min, std::max, std::clamp
#include <cstdint>       // std::uint64_t
#include <cstring>       // std::memcpy
#include <new>           // std::bad_alloc
#include <system_error>  // std::system_error
#include <thread>        // std::thread

namespace femtool {

namespace {

// One block of one array.
struct Block {
  const unsigned char* data;
  std::size_t size;
  std::vector<unsigned char> packed;
};

// A worker's zlib stream, made once and reset for each block (compress2 makes and frees one of
// 270 KB per block), with the parameters compress2 gives it, so the same bytes.
struct Deflater {
  z_stream z{};
  bool ready = deflateInit(&z, kLevel) == Z_OK;
  Deflater() = default;
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  ~Deflater() {
    if (ready) deflateEnd(&z);
  }
};

// compressBlock - the block into its packed bytes; false when zlib or the memory fails.
bool compressBlock(Deflater& d, Block& b) {
  if (!d.ready || deflateReset(&d.z) != Z_OK) return false;
  try {
    b.packed.resize(deflateBound(&d.z, static_cast<uLong>(b.size)));
  } catch (const std::bad_alloc&) {
    return false;
  }
  d.z.next_in = const_cast<Bytef*>(b.data);
  d.z.avail_in = static_cast<uInt>(b.size);
  d.z.next_out = b.packed.data();
  d.z.avail_out = static_cast<uInt>(b.packed.size());
  const int status = deflate(&d.z, Z_FINISH);
  b.packed.resize(d.z.total_out);
  b.packed.shrink_to_fit();  // a chunk may be held through the factorisation
  return status == Z_STREAM_END;
}

std::size_t blockCount(std::size_t size) { return (size + kBlockBytes - 1) / kBlockBytes; }

std::vector<Block> blocksOf(const std::vector<ByteArray>& arrays) {
  std::vector<Block> blocks;
  for (const ByteArray& a : arrays)
    for (std::size_t begin = 0; begin < a.size; begin += kBlockBytes)
      blocks.push_back({static_cast<const unsigned char*>(a.data) + begin, std::min(kBlockBytes, a.size - begin), {}});
  return blocks;
}

// compressAll - every block, on up to threads workers (the caller one of them).
bool compressAll(std::vector<Block>& blocks, int threads, const std::atomic<bool>* stop) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    Deflater d;
    for (std::size_t k = next++; k < blocks.size(); k = next++)
      if ((stop && *stop) || !compressBlock(d, blocks[k])) failed = true;
  };
  std::vector<std::thread> workers;
  const std::size_t helpers = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), blocks.size());
  try {
    for (std::size_t t = 1; t < helpers; ++t) workers.emplace_back(work);
  } catch (const std::system_error&) {  // no more threads to be had: the ones made do the rest
  }
  work();
  for (std::thread& w : workers) w.join();
  return !failed;
}

void appendWord(std::vector<unsigned char>& chunk, std::uint64_t word) {
  unsigned char bytes[sizeof word];
  std::memcpy(bytes, &word, sizeof word);  // little-endian, as the file declares
  chunk.insert(chunk.end(), bytes, bytes + sizeof word);
}

// layOut - the chunk of the count blocks from first on (moved into it), of an array of size bytes.
void layOut(Block* first, std::size_t count, std::size_t size, Chunk& chunk) {
  chunk.header.clear();
  chunk.header.reserve(8 * (3 + count));
  appendWord(chunk.header, count);
  appendWord(chunk.header, kBlockBytes);
  appendWord(chunk.header, size % kBlockBytes);
  for (std::size_t k = 0; k < count; ++k) appendWord(chunk.header, first[k].packed.size());
  chunk.blocks.clear();
  for (std::size_t k = 0; k < count; ++k) chunk.blocks.push_back(std::move(first[k].packed));
}

}  // namespace

int compressionThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, kMaxCompressionThreads));
}

std::size_t Chunk::size() const {
  std::size_t bytes = header.size();
  for (const auto& b : blocks) bytes += b.size();
  return bytes;
}

void Chunk::writeTo(std::ostream& out) const {
  out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
  for (const auto& b : blocks)
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

bool compressArrays(const std::vector<ByteArray>& arrays, int threads, std::vector<Chunk>& chunks,
                    const std::atomic<bool>* stop) {
  chunks.assign(arrays.size(), {});
  try {
    std::vector<Block> blocks = blocksOf(arrays);
    if (!compressAll(blocks, threads, stop)) return false;
    std::size_t first = 0;
    for (std::size_t a = 0; a < arrays.size(); ++a) {
      const std::size_t count = blockCount(arrays[a].size);
      layOut(blocks.data() + first, count, arrays[a].size, chunks[a]);
      first += count;
    }
  } catch (const std::bad_alloc&) {
    chunks.clear();
    return false;
  }
  return true;
}

bool compressBlocks(const void* data, std::size_t size, int threads, std::vector<unsigned char>& chunk) {
  std::vector<Chunk> chunks;
  chunk.clear();
  if (!compressArrays({{data, size}}, threads, chunks)) return false;
  chunk = chunks[0].header;
  for (const auto& b : chunks[0].blocks) chunk.insert(chunk.end(), b.begin(), b.end());
  return true;
}

}  // namespace femtool
