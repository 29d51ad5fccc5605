// companion/mesh/mesh_wire.h - an imported mesh and its messages as bytes, from the child process
// that read the file to femtool. Reals travel as their bits, texts and lists with their
// length, and the bytes end in a mark, so a child that died half-way is told from one that ended.
#pragma once
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>  // std::vector

#include "companion/mesh/mesh_model.h"

namespace femtool::mesh {

// What the reading child sends: whether the import succeeded, its messages and the mesh.
struct ImportResult {
  bool ok = false;
  std::vector<std::string> errors;
  ImportedMesh mesh;
};

std::string encodeImport(const ImportResult& result);

// writeImport - the bytes of encodeImport written to the file `fd`, the mesh's arrays straight
// from their memory; false when a write failed.
bool writeImport(int fd, const ImportResult& result);

// decodeImport - false when `text` is cut short or malformed, or when an element, a line or a
// point names a node the mesh does not hold (the mesh is then unusable).
bool decodeImport(std::string_view text, ImportResult& result);

}  // namespace femtool::mesh
