// companion/mesh/mesh_scan.h - a look at a mesh file before the mesher's library reads it.
// The library trusts the counts and tags of a file: a corner -1, a node count above the nodes
// given or a tag beyond 32 bits make it crash or reserve gigabytes. scanMesh reads the header
// of every file and, for ASCII MSH 2.x and 4.1, every section the body is made of ($PhysicalNames,
// $Entities, $Nodes, $Elements): counts against what follows, tags within 1 .. 2147483647, node
// tags of elements among the nodes, element types of the format. Binary files and MSH 3
// and 4.0 have their header checked only; the library then reads them in a child process.
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

namespace femtool::mesh {

// scanMesh - true when `path` may go to the library; otherwise one message in `errors`,
// "PATH:LINE: not a readable mesh: WHAT".
bool scanMesh(const std::string& path, std::vector<std::string>& errors);

}  // namespace femtool::mesh
