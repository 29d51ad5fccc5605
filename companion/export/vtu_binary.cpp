// companion/export/vtu_binary.cpp - the arrays laid out as the file holds them (points with z = 0,
// vectors of two components as three, connectivity from 0); the mesh's arrays compressed on
// their own (perhaps ahead), the fields' not compressed ahead all at once, one pool of threads
// over all their blocks; the XML written once every array's offset in the appended data is known, then the
// chunks.
#include "companion/export/vtu_binary.h"

#include <bit>      // std::endian
#include <cstring>  // std::memcmp
#include <sstream>  // std::ostringstream
#include <string>   // std::string

namespace femtool {

namespace {

static_assert(std::endian::native == std::endian::little, "the file declares LittleEndian");

enum MeshArray { kPoints, kConnectivity, kOffsets, kTypes, kMaterial };

template <class T>
ByteArray bytesOf(const std::vector<T>& values) {
  return {values.data(), values.size() * sizeof(T)};
}

std::vector<double> widen(const Field& f) {
  std::vector<double> xyz;  // vectors as x, y, 0
  xyz.reserve(f.values.size() / 2 * 3);
  for (std::size_t k = 0; k + 1 < f.values.size(); k += 2) xyz.insert(xyz.end(), {f.values[k], f.values[k + 1], 0.0});
  return xyz;
}

// The fields of a result set in file order (node fields, then element fields), each with its
// chunk: one compressed ahead from the same bytes, or one made here.
struct FieldArrays {
  std::vector<const Field*> fields;
  std::vector<const Chunk*> chunks;
  std::vector<Chunk> made;
};

// aheadOf - the chunk compressed ahead for the field of these bytes; null when none was.
const Chunk* aheadOf(const std::vector<VtuFieldChunk>* ahead, const Field& f, ByteArray bytes) {
  if (!ahead) return nullptr;
  for (const VtuFieldChunk& c : *ahead)
    if (c.name == f.name && c.bytes.size() == bytes.size && std::memcmp(c.bytes.data(), bytes.data, bytes.size) == 0)
      return &c.chunk;
  return nullptr;
}

// compressFields - the chunks of r's fields, those not compressed ahead on one pool of threads.
bool compressFields(const ResultSet* r, const std::vector<VtuFieldChunk>* ahead, int threads, FieldArrays& a) {
  if (r) {
    for (const Field& f : r->nodeFields) a.fields.push_back(&f);
    for (const Field& f : r->elementFields) a.fields.push_back(&f);
  }
  std::vector<std::vector<double>> widened(a.fields.size());  // a vector of two widened to three in a copy
  std::vector<ByteArray> arrays;
  std::vector<std::size_t> left;  // the fields that arrays[i] is of
  a.chunks.assign(a.fields.size(), nullptr);
  for (std::size_t k = 0; k < a.fields.size(); ++k) {
    const Field& f = *a.fields[k];
    if (f.components == 2) widened[k] = widen(f);
    const ByteArray bytes = f.components == 2 ? bytesOf(widened[k]) : bytesOf(f.values);
    if ((a.chunks[k] = aheadOf(ahead, f, bytes))) continue;
    arrays.push_back(bytes);
    left.push_back(k);
  }
  if (!compressArrays(arrays, threads, a.made)) return false;
  for (std::size_t i = 0; i < left.size(); ++i) a.chunks[left[i]] = &a.made[i];
  return true;
}

// The file being made: its XML so far, the chunks in file order and their total size.
struct Appended {
  std::ostringstream xml;
  std::vector<const Chunk*> chunks;
  std::size_t offset = 0;
};

void addArray(Appended& a, const char* type, const std::string& name, int components,
              const Chunk& chunk) {
  a.xml << "        <DataArray type=\"" << type << "\" Name=\"" << name << "\" NumberOfComponents=\"" << components
        << "\" format=\"appended\" offset=\"" << a.offset << "\"/>\n";
  a.offset += chunk.size();
  a.chunks.push_back(&chunk);
}

// layOut - the XML of the piece and the order of the chunks: points, cells, node fields,
// material, element fields.
void layOut(Appended& a, const VtuMeshChunks& mesh, const FieldArrays& f, std::size_t nodeFields) {
  a.xml << "      <Points>\n";
  addArray(a, "Float64", "Points", 3, mesh.chunks[kPoints]);
  a.xml << "      </Points>\n      <Cells>\n";
  addArray(a, "Int32", "connectivity", 1, mesh.chunks[kConnectivity]);
  addArray(a, "Int32", "offsets", 1, mesh.chunks[kOffsets]);
  addArray(a, "UInt8", "types", 1, mesh.chunks[kTypes]);
  a.xml << "      </Cells>\n      <PointData>\n";
  auto addField = [&](std::size_t k) {
    const int components = f.fields[k]->components == 2 ? 3 : f.fields[k]->components;
    addArray(a, "Float64", f.fields[k]->name, components, *f.chunks[k]);
  };
  for (std::size_t k = 0; k < nodeFields; ++k) addField(k);
  a.xml << "      </PointData>\n      <CellData>\n";
  addArray(a, "Int32", "material", 1, mesh.chunks[kMaterial]);
  for (std::size_t k = nodeFields; k < f.fields.size(); ++k) addField(k);
  a.xml << "      </CellData>\n";
}

}  // namespace

VtuMeshArrays vtuMeshArrays(const Model& m) {
  VtuMeshArrays a;
  a.nodes = m.nodes.size();
  a.cells = m.elements.size();
  a.points.reserve(a.nodes * 3);
  for (const Point& p : m.nodes) a.points.insert(a.points.end(), {p.x, p.y, 0.0});
  a.connectivity.reserve(a.cells * 4);
  a.offsets.reserve(a.cells);
  a.types.reserve(a.cells);
  a.material.reserve(a.cells);
  for (const Element& e : m.elements) {
    for (int c = 0; c < e.cornerCount; ++c) a.connectivity.push_back(e.corners[c] - 1);
    a.offsets.push_back(static_cast<std::int32_t>(a.connectivity.size()));
    a.types.push_back(vtkCellOf(e.cornerCount));
    a.material.push_back(e.material);
  }
  return a;
}

bool compressVtuMesh(const VtuMeshArrays& a, int threads, VtuMeshChunks& out, const std::atomic<bool>* stop) {
  out.nodes = a.nodes;
  out.cells = a.cells;
  return compressArrays({bytesOf(a.points), bytesOf(a.connectivity), bytesOf(a.offsets), bytesOf(a.types),
                         bytesOf(a.material)},
                        threads, out.chunks, stop);
}

std::vector<unsigned char> vtuFieldBytes(const Field& f) {
  const std::vector<double> xyz = f.components == 2 ? widen(f) : std::vector<double>{};
  const std::vector<double>& values = f.components == 2 ? xyz : f.values;
  const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
  return {bytes, bytes + values.size() * sizeof(double)};
}

bool writeVtuBinary(const Model& m, const ResultSet* r, std::ostream& out, int threads, VtuAhead ahead) {
  VtuMeshChunks own;
  const VtuMeshChunks* mesh = ahead.mesh;
  const bool fits =
      mesh && mesh->nodes == m.nodes.size() && mesh->cells == m.elements.size() && mesh->chunks.size() == 5;
  if (!fits && !compressVtuMesh(vtuMeshArrays(m), threads, own)) return false;
  FieldArrays fields;
  if (!compressFields(r, ahead.fields, threads, fields)) return false;
  Appended a;
  layOut(a, fits ? *mesh : own, fields, r ? r->nodeFields.size() : 0);
  out << "<?xml version=\"1.0\"?>\n"
      << "<VTKFile type=\"UnstructuredGrid\" version=\"1.0\" byte_order=\"LittleEndian\" header_type=\"UInt64\" "
         "compressor=\"vtkZLibDataCompressor\">\n"
      << "  <UnstructuredGrid>\n    <Piece NumberOfPoints=\"" << m.nodes.size() << "\" NumberOfCells=\""
      << m.elements.size() << "\">\n"
      << a.xml.str() << "    </Piece>\n  </UnstructuredGrid>\n  <AppendedData encoding=\"raw\">\n    _";
  for (const Chunk* chunk : a.chunks) chunk->writeTo(out);
  out << "\n  </AppendedData>\n</VTKFile>\n";
  return true;
}

}  // namespace femtool
