// tests/companion/solve/vtu_binary_test.cpp - the binary VTU read back by a decoder written here
// from the file format alone (the XML's offsets, the UInt64 block header, zlib's inflate of
// each block): every array holds the model's values bit for bit, in the layout of the ASCII
// writer (points with z = 0, a vector of two as three, connectivity from 0, a triangle of a
// quadrilateral whose fourth corner repeats its third); the block header on data of one partial
// block, of whole blocks and of none; the same bytes from one thread as from four or eight, with
// the mesh's arrays compressed ahead or not, and from arrays compressed together or each alone.
#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>   // std::atomic
#include <cstdint>  // std::uint64_t
#include <cstring>  // std::memcpy
#include <map>      // std::map
#include <regex>    // std::regex
#include <sstream>  // std::ostringstream
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/export/vtu_binary.h"
#include "companion/export/zlib_blocks.h"

namespace femtool {
namespace {

std::uint64_t word(const unsigned char* at) {
  std::uint64_t w;
  std::memcpy(&w, at, sizeof w);
  return w;
}

// inflateChunk - the bytes of one chunk: the header's block count and sizes, each block
// inflated and checked against the sizes the header gives.
std::vector<unsigned char> inflateChunk(const unsigned char* chunk) {
  std::uint64_t blocks = word(chunk), size = word(chunk + 8), last = word(chunk + 16);
  const unsigned char* data = chunk + 24 + 8 * blocks;
  std::vector<unsigned char> out;
  for (std::uint64_t k = 0; k < blocks; ++k) {
    uLongf expected = k + 1 == blocks && last != 0 ? last : size, length = expected;
    std::vector<unsigned char> block(length);
    EXPECT_EQ(uncompress(block.data(), &length, data, static_cast<uLong>(word(chunk + 24 + 8 * k))), Z_OK);
    EXPECT_EQ(length, expected);
    out.insert(out.end(), block.begin(), block.end());
    data += word(chunk + 24 + 8 * k);
  }
  return out;
}

template <class T>
std::vector<T> as(const std::vector<unsigned char>& bytes) {
  std::vector<T> v(bytes.size() / sizeof(T));
  std::memcpy(v.data(), bytes.data(), v.size() * sizeof(T));
  return v;
}

// The arrays of a file by name: type, components and decoded bytes.
struct Array {
  std::string type;
  int components = 0;
  std::vector<unsigned char> bytes;
};

std::map<std::string, Array> readArrays(const std::string& file) {
  size_t start = file.find("<AppendedData encoding=\"raw\">");
  size_t underscore = file.find('_', start);
  const auto* appended = reinterpret_cast<const unsigned char*>(file.data()) + underscore + 1;
  std::string xml = file.substr(0, start);
  std::regex array("<DataArray type=\"(\\w+)\" Name=\"(\\w+)\" NumberOfComponents=\"(\\d)\" "
                   "format=\"appended\" offset=\"(\\d+)\"/>");
  std::map<std::string, Array> arrays;
  for (std::sregex_iterator it(xml.begin(), xml.end(), array), end; it != end; ++it)
    arrays[(*it)[2]] = {(*it)[1], std::stoi((*it)[3]), inflateChunk(appended + std::stoull((*it)[4]))};
  return arrays;
}

// Two quadrilaterals and a triangle (corner 4 repeats corner 3) on 7 nodes, with a vector and
// a scalar node field and an element field; values that decimal text would not keep exactly.
Model smallModel() {
  Model m;
  m.nodes = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1.0 / 3}, {2, 1}, {3, 0.1}};
  m.elements = {{{1, 2, 5, 4}, 4, 1}, {{2, 3, 6, 5}, 4, 2}, {{3, 7, 6, 6}, 3, 2}};
  ResultSet r;
  Field u{"displacement", 2, {}}, p{"nodal_von_mises", 1, {}}, s{"sigma_x", 1, {-1e-300, 0.1, 7e7}};
  for (int n = 0; n < 7; ++n) {
    u.values.insert(u.values.end(), {n / 7.0, -n * 1e-9});
    p.values.push_back(1.0 / (n + 3));
  }
  r.nodeFields = {u, p};
  r.elementFields = {s};
  m.results = {r};
  return m;
}

TEST(VtuBinary, EveryArrayHoldsTheModelsValues) {
  Model m = smallModel();
  std::ostringstream out;
  ASSERT_TRUE(writeVtuBinary(m, &m.results[0], out, 2));
  std::string file = out.str();
  EXPECT_NE(file.find("header_type=\"UInt64\" compressor=\"vtkZLibDataCompressor\""), std::string::npos);
  EXPECT_NE(file.find("<Piece NumberOfPoints=\"7\" NumberOfCells=\"3\">"), std::string::npos);
  std::map<std::string, Array> a = readArrays(file);
  ASSERT_EQ(a.size(), 8u);  // points, three of the cells, two node fields, material, one element field
  std::vector<double> points = as<double>(a["Points"].bytes);
  ASSERT_EQ(points.size(), 21u);
  EXPECT_EQ(points[13], 1.0 / 3);
  EXPECT_EQ(points[20], 0.0);
  EXPECT_EQ(as<std::int32_t>(a["connectivity"].bytes), (std::vector<std::int32_t>{0, 1, 4, 3, 1, 2, 5, 4, 2, 6, 5}));
  EXPECT_EQ(as<std::int32_t>(a["offsets"].bytes), (std::vector<std::int32_t>{4, 8, 11}));
  EXPECT_EQ(a["types"].bytes, (std::vector<unsigned char>{9, 9, 5}));
  EXPECT_EQ(as<std::int32_t>(a["material"].bytes), (std::vector<std::int32_t>{1, 2, 2}));
  EXPECT_EQ(a["displacement"].components, 3);
  std::vector<double> u = as<double>(a["displacement"].bytes);
  ASSERT_EQ(u.size(), 21u);
  EXPECT_EQ(u[9], 3 / 7.0);
  EXPECT_EQ(u[10], -3 * 1e-9);
  EXPECT_EQ(u[11], 0.0);
  EXPECT_EQ(as<double>(a["nodal_von_mises"].bytes), m.results[0].nodeFields[1].values);
  EXPECT_EQ(a["sigma_x"].type, "Float64");
  EXPECT_EQ(as<double>(a["sigma_x"].bytes), m.results[0].elementFields[0].values);
}

TEST(VtuBinary, MeshAloneHasOnlyTheMaterial) {
  Model m = smallModel();
  std::ostringstream out;
  ASSERT_TRUE(writeVtuBinary(m, nullptr, out, 1));
  std::map<std::string, Array> a = readArrays(out.str());
  EXPECT_EQ(a.size(), 5u);
  EXPECT_EQ(a.count("displacement"), 0u);
  EXPECT_EQ(as<std::int32_t>(a["material"].bytes), (std::vector<std::int32_t>{1, 2, 2}));
}

// The header of a partial last block gives its size; of a full one, 0; no data, no block.
TEST(ZlibBlocks, HeaderAndBlocksRoundTrip) {
  for (size_t size : {size_t{0}, size_t{100}, kBlockBytes, 3 * kBlockBytes + 17}) {
    std::vector<unsigned char> data(size);
    for (size_t k = 0; k < size; ++k) data[k] = static_cast<unsigned char>((k * 7919) >> (k % 5));
    std::vector<unsigned char> one, four;
    ASSERT_TRUE(compressBlocks(data.data(), size, 1, one));
    ASSERT_TRUE(compressBlocks(data.data(), size, 4, four));
    EXPECT_EQ(one, four) << size;
    EXPECT_EQ(word(one.data()), (size + kBlockBytes - 1) / kBlockBytes) << size;
    EXPECT_EQ(word(one.data() + 8), kBlockBytes);
    EXPECT_EQ(word(one.data() + 16), size % kBlockBytes) << size;
    EXPECT_EQ(inflateChunk(one.data()), data) << size;
  }
}

// A grid of n x n quadrilaterals whose arrays span several blocks, with a result set.
Model gridModel(int n) {
  Model m;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) m.nodes.push_back({i / 3.0, j / 7.0});
  ResultSet r;
  Field u{"displacement", 2, {}}, s{"sigma_x", 1, {}};
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      int k = j * (n + 1) + i + 1;
      m.elements.push_back({{k, k + 1, k + n + 2, k + n + 1}, 4, 1 + (i + j) % 3});
      s.values.push_back(1.0 / (k + 0.5));
    }
  for (const Point& p : m.nodes) u.values.insert(u.values.end(), {p.x * p.y / 11, -p.x / 13});
  r.nodeFields = {u};
  r.elementFields = {s};
  m.results = {r};
  return m;
}

std::string fileOf(const Model& m, const ResultSet* r, int threads, VtuAhead ahead = {}) {
  std::ostringstream out;
  EXPECT_TRUE(writeVtuBinary(m, r, out, threads, ahead));
  return out.str();
}

// fieldsAhead - the fields' chunks as a solve compresses them ahead.
std::vector<VtuFieldChunk> fieldsAhead(const std::vector<const Field*>& fields) {
  std::vector<VtuFieldChunk> ahead;
  for (const Field* f : fields) ahead.push_back({f->name, vtuFieldBytes(*f), {}});
  std::vector<ByteArray> arrays;
  for (const VtuFieldChunk& c : ahead) arrays.push_back({c.bytes.data(), c.bytes.size()});
  std::vector<Chunk> chunks;
  EXPECT_TRUE(compressArrays(arrays, 3, chunks));
  for (size_t k = 0; k < ahead.size(); ++k) ahead[k].chunk = chunks[k];
  return ahead;
}

// The mesh's and the fields' arrays compressed ahead stand for the writer's own, byte for byte;
// chunks of a mesh of other counts, or of a field of the same name whose values have changed
// since, are not used.
TEST(VtuBinary, ArraysCompressedAheadGiveTheSameFile) {
  Model m = gridModel(200), other = gridModel(3);
  VtuMeshChunks mesh, wrong;
  ASSERT_TRUE(compressVtuMesh(vtuMeshArrays(m), 3, mesh));
  ASSERT_TRUE(compressVtuMesh(vtuMeshArrays(other), 1, wrong));
  const ResultSet& r = m.results[0];
  const std::vector<VtuFieldChunk> fields = fieldsAhead({&r.nodeFields[0], &r.elementFields[0]});
  const ResultSet& otherSet = other.results[0];
  const std::vector<VtuFieldChunk> stale = fieldsAhead({&otherSet.nodeFields[0], &otherSet.elementFields[0]});
  for (const ResultSet* set : std::vector<const ResultSet*>{nullptr, &r}) {
    const std::string alone = fileOf(m, set, 1);
    EXPECT_GT(alone.size(), 4 * kBlockBytes / 3);  // points and displacement of several blocks each
    EXPECT_EQ(fileOf(m, set, 8), alone);
    EXPECT_EQ(fileOf(m, set, 8, {&mesh, &fields}), alone);
    EXPECT_EQ(fileOf(m, set, 2, {&wrong, &stale}), alone);
  }
  EXPECT_EQ(as<double>(readArrays(fileOf(m, &r, 8, {&mesh, &fields}))["sigma_x"].bytes), r.elementFields[0].values);
}

// Arrays compressed together give each the chunk it has alone; a stop set before they are done
// fails them.
TEST(ZlibBlocks, ArraysCompressedTogetherAsEachAlone) {
  std::vector<std::vector<unsigned char>> data;
  for (size_t size : {3 * kBlockBytes + 17, size_t{0}, size_t{100}, kBlockBytes}) {
    data.emplace_back(size);
    for (size_t k = 0; k < size; ++k) data.back()[k] = static_cast<unsigned char>((k * 104729) >> (k % 7));
  }
  std::vector<ByteArray> arrays;
  for (const auto& d : data) arrays.push_back({d.data(), d.size()});
  std::vector<Chunk> chunks;
  ASSERT_TRUE(compressArrays(arrays, 5, chunks));
  ASSERT_EQ(chunks.size(), data.size());
  for (size_t a = 0; a < data.size(); ++a) {
    std::vector<unsigned char> alone, together = chunks[a].header;
    ASSERT_TRUE(compressBlocks(data[a].data(), data[a].size(), 1, alone));
    for (const auto& b : chunks[a].blocks) together.insert(together.end(), b.begin(), b.end());
    EXPECT_EQ(together, alone) << a;
    EXPECT_EQ(chunks[a].size(), alone.size()) << a;
  }
  std::atomic<bool> stop{true};
  EXPECT_FALSE(compressArrays(arrays, 3, chunks, &stop));
}

}  // namespace
}  // namespace femtool
