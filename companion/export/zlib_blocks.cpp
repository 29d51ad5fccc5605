// companion/export/zlib_blocks.cpp - the blocks compressed by worker threads that each take the
// next block not yet taken; the chunk laid out when all are done. Level 1 of zlib: on arrays of
// doubles the higher levels shrink little more and take several times as long.
#include "companion/export/zlib_blocks.h"

#include <zlib.h>

#include <algorithm>     // std::min, std::max, std::clamp
#include <atomic>        // std::atomic
#include <cstdint>       // std::uint64_t
#include <cstring>       // std::memcpy
#include <system_error>  // std::system_error
#include <thread>        // std::thread

namespace femtool {

namespace {

constexpr int kLevel = Z_BEST_SPEED;

// compressBlock - block k of the data into out, resized to its compressed length; false when
// zlib fails.
bool compressBlock(const unsigned char* data, std::size_t size, std::size_t k, std::vector<unsigned char>& out) {
  std::size_t begin = k * kBlockBytes, length = std::min(kBlockBytes, size - begin);
  uLongf packed = compressBound(static_cast<uLong>(length));
  out.resize(packed);
  int status = compress2(out.data(), &packed, data + begin, static_cast<uLong>(length), kLevel);
  out.resize(packed);
  return status == Z_OK;
}

void appendWord(std::vector<unsigned char>& chunk, std::uint64_t word) {
  unsigned char bytes[sizeof word];
  std::memcpy(bytes, &word, sizeof word);  // little-endian, as the file declares
  chunk.insert(chunk.end(), bytes, bytes + sizeof word);
}

}  // namespace

int compressionThreads() {
  unsigned cores = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(cores, 1u, 4u));
}

bool compressBlocks(const void* data, std::size_t size, int threads, std::vector<unsigned char>& chunk) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t count = (size + kBlockBytes - 1) / kBlockBytes;
  std::vector<std::vector<unsigned char>> blocks(count);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    for (std::size_t k = next++; k < count; k = next++)
      if (!compressBlock(bytes, size, k, blocks[k])) failed = true;
  };
  std::vector<std::thread> workers;
  std::size_t helpers = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count);
  try {
    for (std::size_t t = 1; t < helpers; ++t) workers.emplace_back(work);
  } catch (const std::system_error&) {  // no more threads to be had: the ones made do the rest
  }
  work();
  for (std::thread& w : workers) w.join();
  chunk.clear();
  if (failed) return false;
  appendWord(chunk, count);
  appendWord(chunk, kBlockBytes);
  appendWord(chunk, size % kBlockBytes);
  for (const auto& b : blocks) appendWord(chunk, b.size());
  for (const auto& b : blocks) chunk.insert(chunk.end(), b.begin(), b.end());
  return true;
}

}  // namespace femtool
