// companion/export/vtu_read.h - the binary VTU that femtool solve writes (vtu_binary.h), read
// back into a model's mesh and one result set: its XML exactly as the writer lays it out, the
// appended raw chunks with UInt64 headers, each zlib block inflated on its own. Anything else (a
// file cut short, a block that does not inflate, a size that does not match the counts, another
// writer's VTU, ASCII or base64) is refused with a one-line reason. No size in the file is
// trusted before it is checked against the bytes that are there.
#pragma once
#include <string>  // std::string

#include "companion/model/model.h"

namespace femtool {

// readVtuBytes - the file's bytes into m: nodes (z dropped), elements (numbered from 1, corner
// count from the cell type) with their material, and one result set with the point and cell
// fields in the file's order (a vector of three components back to two). m's program and type
// are left for the names to tell (results_program.h). False, with why (no file name in it),
// when the bytes are not such a file.
bool readVtuBytes(const std::string& bytes, Model& m, std::string& why);

// readVtuFile - readVtuBytes of the file at path; why starts with the path.
bool readVtuFile(const std::string& path, Model& m, std::string& why);

}  // namespace femtool
