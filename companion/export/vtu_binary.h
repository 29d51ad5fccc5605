// companion/export/vtu_binary.h - the VTK XML unstructured grid of a model and one result set in
// binary: the points, cells and fields of writeVtu (vtu.h), under the same names, each array
// zlib-compressed in blocks (zlib_blocks.h) in the file's appended data, raw, with UInt64 block
// headers. Reals stay Float64, so a reader gets back the model's doubles; a million cells write
// in about a second.
#pragma once
#include <ostream>  // std::ostream

#include "companion/export/zlib_blocks.h"
#include "companion/model/model.h"

namespace femtool {

// writeVtuBinary - r may be null: the mesh alone, with the material as cell data. False when an
// array could not be compressed; out then holds nothing of the file.
bool writeVtuBinary(const Model& m, const ResultSet* r, std::ostream& out, int threads = compressionThreads());

}  // namespace femtool
