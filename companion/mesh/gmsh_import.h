// companion/mesh/gmsh_import.h - reads a mesh file: a scan of its text, then Gmsh's own library
// in a child process.
// importMesh accepts first-order 3-node triangles and 4-node quadrilaterals (bodyDim 2) or 2-node
// lines (bodyDim 1); anything else in the body, mixed orders or a file without a mesh is refused
// with a message in `errors` naming the file, the entity and the element kind. A file the scan
// refuses, or one the library dies on, runs out of time or memory with, is "not a readable mesh".
#pragma once
#include <cstddef>  // std::size_t
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/mesh/mesh_model.h"

namespace femtool::mesh {

// ImportLimits - what the library's read in the child may take: its time, and the memory it may
// map beyond what the process had mapped when the child began. femtool mesh keeps the defaults;
// femtool solve, which reads meshes of any size, raises them with the file's size.
struct ImportLimits {
  unsigned seconds = 8;                         // a mesh the programs can take reads in well under 1 s
  std::size_t bytes = std::size_t(1) << 30;     // and in far less memory than this
};

// memoryText - a limit of memory as its messages give it: whole GB, or else MB (rounded up).
std::string memoryText(std::size_t bytes);

// importMesh - fills `mesh` from the file at `path`; false with messages in `errors` on failure.
bool importMesh(const std::string& path, int bodyDim, ImportedMesh& mesh,
                std::vector<std::string>& errors, const ImportLimits& limits = {});

// readWithLibrary - the library's read of the file, in the calling process (the child's part),
// which is to end after it: the library is left started, with the file's model. memoryLimit is
// the process's memory limit (bytes), which a failed allocation names.
bool readWithLibrary(const std::string& path, int bodyDim, std::size_t memoryLimit, ImportedMesh& mesh,
                     std::vector<std::string>& errors);

}  // namespace femtool::mesh
