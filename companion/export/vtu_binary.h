// companion/export/vtu_binary.h - the VTK XML unstructured grid of a model and one result set in
// binary: the points, cells and fields of writeVtu (vtu.h), under the same names, each array
// zlib-compressed in blocks (zlib_blocks.h) in the file's appended data, raw, with UInt64 block
// headers. Reals stay Float64, so a reader gets back the model's doubles; a million cells write
// in about a second. The arrays of the mesh alone (points, cells, material) may be compressed
// ahead, while the model is solved, and so may fields known before the others are derived;
// given to the writer, they leave the file's bytes as they were.
#pragma once
#include <atomic>   // std::atomic
#include <cstddef>  // std::size_t
#include <cstdint>  // std::int32_t, std::uint8_t
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/export/zlib_blocks.h"
#include "companion/model/model.h"

namespace femtool {

// The arrays of the mesh alone as the file holds them: points with z = 0, the corners numbered
// from 0, the cells' ends in the connectivity, their VTK types, the material of each cell.
struct VtuMeshArrays {
  std::size_t nodes = 0, cells = 0;  // of the model they were made from
  std::vector<double> points;
  std::vector<std::int32_t> connectivity, offsets, material;
  std::vector<std::uint8_t> types;
};

// Those arrays compressed, in the order Points, connectivity, offsets, types, material.
struct VtuMeshChunks {
  std::size_t nodes = 0, cells = 0;
  std::vector<Chunk> chunks;
};

VtuMeshArrays vtuMeshArrays(const Model& m);

// compressVtuMesh - the chunks of the arrays; false when one could not be compressed or stop
// (if given) was set first.
bool compressVtuMesh(const VtuMeshArrays& a, int threads, VtuMeshChunks& out, const std::atomic<bool>* stop = nullptr);

// A field's array compressed ahead: the field's name, its bytes as the file holds them (a
// vector of two components widened to three), and their chunk.
struct VtuFieldChunk {
  std::string name;
  std::vector<unsigned char> bytes;
  Chunk chunk;
};

// vtuFieldBytes - f's bytes as the file holds them.
std::vector<unsigned char> vtuFieldBytes(const Field& f);

// What was compressed ahead for a file; either may be null.
struct VtuAhead {
  const VtuMeshChunks* mesh = nullptr;                // used when made from a model of m's counts
  const std::vector<VtuFieldChunk>* fields = nullptr; // each used for a field of its name and bytes
};

// writeVtuBinary - r may be null: the mesh alone, with the material as cell data. What ahead
// gives stands for the writer's own compressing of those arrays. False when an array could not
// be compressed; out then holds nothing of the file.
bool writeVtuBinary(const Model& m, const ResultSet* r, std::ostream& out, int threads = compressionThreads(),
                    VtuAhead ahead = {});

}  // namespace femtool
