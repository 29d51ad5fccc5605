// companion/export/vtu_binary.cpp - the arrays laid out as the file holds them (points with z = 0,
// vectors of two components as three, connectivity from 0), each compressed as it is made so
// that only one uncompressed array is held at a time; the XML written once every array's offset
// in the appended data is known, then the chunks.
#include "companion/export/vtu_binary.h"

#include <bit>      // std::endian
#include <cstdint>  // std::int32_t, std::uint8_t
#include <sstream>  // std::ostringstream
#include <string>   // std::string
#include <vector>   // std::vector

namespace femtool {

namespace {

static_assert(std::endian::native == std::endian::little, "the file declares LittleEndian");


// The file being made: its XML so far, the compressed chunks in order and their total size.
struct Appended {
  std::ostringstream xml;
  std::vector<std::vector<unsigned char>> chunks;
  std::size_t offset = 0;
  int threads = 1;
  bool ok = true;
};

template <class T>
void addArray(Appended& a, const char* type, const std::string& name, int components, const std::vector<T>& values) {
  a.xml << "        <DataArray type=\"" << type << "\" Name=\"" << name << "\" NumberOfComponents=\"" << components
        << "\" format=\"appended\" offset=\"" << a.offset << "\"/>\n";
  std::vector<unsigned char> chunk;
  a.ok = a.ok && compressBlocks(values.data(), values.size() * sizeof(T), a.threads, chunk);
  a.offset += chunk.size();
  a.chunks.push_back(std::move(chunk));
}

void addField(Appended& a, const Field& f) {
  if (f.components != 2) return addArray(a, "Float64", f.name, f.components, f.values);
  std::vector<double> xyz;  // vectors as x, y, 0
  xyz.reserve(f.values.size() / 2 * 3);
  for (std::size_t k = 0; k + 1 < f.values.size(); k += 2) xyz.insert(xyz.end(), {f.values[k], f.values[k + 1], 0.0});
  addArray(a, "Float64", f.name, 3, xyz);
}

void addPoints(Appended& a, const Model& m) {
  std::vector<double> xyz;
  xyz.reserve(m.nodes.size() * 3);
  for (const Point& p : m.nodes) xyz.insert(xyz.end(), {p.x, p.y, 0.0});
  a.xml << "      <Points>\n";
  addArray(a, "Float64", "Points", 3, xyz);
  a.xml << "      </Points>\n";
}

void addCells(Appended& a, const Model& m) {
  std::vector<std::int32_t> connectivity, offsets;
  std::vector<std::uint8_t> types;
  connectivity.reserve(m.elements.size() * 4);
  offsets.reserve(m.elements.size());
  types.reserve(m.elements.size());
  for (const Element& e : m.elements) {
    for (int c = 0; c < e.cornerCount; ++c) connectivity.push_back(e.corners[c] - 1);
    offsets.push_back(static_cast<std::int32_t>(connectivity.size()));
    types.push_back(vtkCellOf(e.cornerCount));
  }
  a.xml << "      <Cells>\n";
  addArray(a, "Int32", "connectivity", 1, connectivity);
  addArray(a, "Int32", "offsets", 1, offsets);
  addArray(a, "UInt8", "types", 1, types);
  a.xml << "      </Cells>\n";
}

void addData(Appended& a, const Model& m, const ResultSet* r) {
  a.xml << "      <PointData>\n";
  if (r)
    for (const Field& f : r->nodeFields) addField(a, f);
  a.xml << "      </PointData>\n      <CellData>\n";
  std::vector<std::int32_t> material;
  material.reserve(m.elements.size());
  for (const Element& e : m.elements) material.push_back(e.material);
  addArray(a, "Int32", "material", 1, material);
  if (r)
    for (const Field& f : r->elementFields) addField(a, f);
  a.xml << "      </CellData>\n";
}

}  // namespace

bool writeVtuBinary(const Model& m, const ResultSet* r, std::ostream& out, int threads) {
  Appended a;
  a.threads = threads;
  addPoints(a, m);
  addCells(a, m);
  addData(a, m, r);
  if (!a.ok) return false;
  out << "<?xml version=\"1.0\"?>\n"
      << "<VTKFile type=\"UnstructuredGrid\" version=\"1.0\" byte_order=\"LittleEndian\" header_type=\"UInt64\" "
         "compressor=\"vtkZLibDataCompressor\">\n"
      << "  <UnstructuredGrid>\n    <Piece NumberOfPoints=\"" << m.nodes.size() << "\" NumberOfCells=\""
      << m.elements.size() << "\">\n"
      << a.xml.str() << "    </Piece>\n  </UnstructuredGrid>\n  <AppendedData encoding=\"raw\">\n    _";
  for (const auto& chunk : a.chunks) out.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
  out << "\n  </AppendedData>\n</VTKFile>\n";
  return true;
}

}  // namespace femtool
