// companion/export/vtu_read.cpp - a cursor over the writer's XML (each line as vtu_binary.cpp
// writes it, the counts and names in their quotes), then each chunk of the appended data in the
// order of the XML's arrays, each where the previous one ends: its header checked against the
// bytes left and the counts of the Piece, its blocks inflated one at a time (so memory grows
// only with what really inflates), then the arrays turned into the model.
#include "companion/export/vtu_read.h"

#include <zlib.h>

#include <charconv>     // std::from_chars
#include <cstdint>      // std::uint64_t, std::int32_t, std::uint8_t
#include <cstring>      // std::memcpy
#include <filesystem>   // std::filesystem::is_directory
#include <fstream>      // std::ifstream
#include <iterator>     // std::istreambuf_iterator
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "companion/export/zlib_blocks.h"

namespace femtool {

namespace {

constexpr std::string_view kHead =
    "<?xml version=\"1.0\"?>\n"
    "<VTKFile type=\"UnstructuredGrid\" version=\"1.0\" byte_order=\"LittleEndian\" header_type=\"UInt64\" "
    "compressor=\"vtkZLibDataCompressor\">\n  <UnstructuredGrid>\n    <Piece NumberOfPoints=\"";
constexpr std::string_view kTail = "\n  </AppendedData>\n</VTKFile>\n";
constexpr std::string_view kArray = "        <DataArray type=\"";

// One DataArray of the XML, as the writer names it.
struct ArrayEntry {
  std::string type, name;
  std::uint64_t components = 0, offset = 0;
};

// The XML part of the file and the cursor's place in it.
struct Xml {
  std::string_view text;
  size_t at = 0;
};

bool literal(Xml& x, std::string_view s) {  // on a difference the cursor stops at it
  const std::string_view here = x.text.substr(x.at, s.size());
  size_t same = 0;
  while (same < here.size() && here[same] == s[same]) ++same;
  x.at += same;
  return same == s.size();
}

// quoted - a name up to the next quote, which stays: letters, digits and underscores, as the
// writer's types and the fields' lower_snake names are (so a message that names it is one line).
bool quoted(Xml& x, std::string& value) {
  size_t end = x.at;
  auto named = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; };
  while (end < x.text.size() && named(x.text[end])) ++end;
  if (end == x.at || end == x.text.size() || x.text[end] != '"') return x.at = end, false;
  value.assign(x.text.substr(x.at, end - x.at));
  x.at = end;
  return true;
}

bool number(Xml& x, std::uint64_t& value) {
  const char* begin = x.text.data() + x.at;
  auto [end, fault] = std::from_chars(begin, x.text.data() + x.text.size(), value);
  if (fault != std::errc() || end == begin) return false;
  x.at += static_cast<size_t>(end - begin);
  return true;
}

bool dataArray(Xml& x, ArrayEntry& a) {
  return literal(x, kArray) && quoted(x, a.type) && literal(x, "\" Name=\"") && quoted(x, a.name) &&
         literal(x, "\" NumberOfComponents=\"") && number(x, a.components) &&
         literal(x, "\" format=\"appended\" offset=\"") && number(x, a.offset) && literal(x, "\"/>\n");
}

// arrays - the DataArray lines up to the section's closing line.
bool arrays(Xml& x, std::string_view close, std::vector<ArrayEntry>& found) {
  while (x.text.substr(x.at, kArray.size()) == kArray) {
    found.emplace_back();
    if (!dataArray(x, found.back())) return false;
  }
  return literal(x, close);
}

// The XML of the file: the counts of the Piece and every array in the order of the chunks.
struct Layout {
  std::uint64_t points = 0, cells = 0;
  std::vector<ArrayEntry> geometry, pointData, cellData;  // geometry: Points, then the three of Cells
  size_t data = 0;  // where the appended data starts, after its "_"
};

bool parseLayout(std::string_view text, Layout& l, std::string& why) {
  Xml x{text, 0};
  bool ok = literal(x, kHead) && number(x, l.points) && literal(x, "\" NumberOfCells=\"") && number(x, l.cells) &&
            literal(x, "\">\n      <Points>\n") && arrays(x, "      </Points>\n      <Cells>\n", l.geometry) &&
            arrays(x, "      </Cells>\n      <PointData>\n", l.geometry) &&
            arrays(x, "      </PointData>\n      <CellData>\n", l.pointData) &&
            arrays(x, "      </CellData>\n    </Piece>\n  </UnstructuredGrid>\n  <AppendedData encoding=\"raw\">\n    _",
                   l.cellData);
  l.data = x.at;
  if (ok) return true;
  size_t line = 1;
  for (size_t k = 0; k < x.at && k < text.size(); ++k) line += text[k] == '\n';
  why = "not a VTU as femtool solve writes it (binary, appended raw, UInt64 headers, zlib): its XML differs at line " +
        std::to_string(line);
  return false;
}

std::uint64_t wordAt(std::string_view data, size_t at) {
  std::uint64_t word = 0;
  std::memcpy(&word, data.data() + at, sizeof word);  // little-endian, as the file declares
  return word;
}

// The appended data and the place of the next chunk in it.
struct Appended {
  std::string_view data;  // from after the "_" to the closing lines
  std::uint64_t next = 0;
};

// inflateChunk - the chunk of array a at its offset, which must be where the previous one ended:
// header [blocks, block size, last size, compressed sizes], then the blocks, inflated into out.
bool inflateChunk(Appended& d, const ArrayEntry& a, std::vector<unsigned char>& out, std::string& why) {
  const std::string array = "array " + a.name + ": ", cutShort = "the file ends inside array " + a.name + " (cut short)";
  if (a.offset != d.next) return why = array + "its offset is not where the array before it ends", false;
  const std::uint64_t left = d.data.size() - d.next;
  if (left < 24) return why = cutShort, false;
  const std::uint64_t blocks = wordAt(d.data, d.next), size = wordAt(d.data, d.next + 8), last = wordAt(d.data, d.next + 16);
  if (size != kBlockBytes || last >= size || (blocks == 0 && last != 0))
    return why = array + "its blocks are not solve's (" + std::to_string(kBlockBytes) + " bytes each)", false;
  if (blocks > (left - 24) / 8) return why = cutShort, false;
  size_t at = d.next + 24 + 8 * blocks;
  out.clear();
  for (std::uint64_t k = 0; k < blocks; ++k) {
    const std::uint64_t packed = wordAt(d.data, d.next + 24 + 8 * k);
    if (packed > d.data.size() - at) return why = cutShort, false;
    const uLong length = static_cast<uLong>(k + 1 == blocks && last != 0 ? last : size);
    const size_t begin = out.size();
    out.resize(begin + length);
    uLongf made = length;
    uLong used = static_cast<uLong>(packed);
    const int status = uncompress2(out.data() + begin, &made, reinterpret_cast<const Bytef*>(d.data.data() + at), &used);
    if (status != Z_OK || made != length || used != packed)
      return why = array + "block " + std::to_string(k + 1) + " does not inflate to its size", false;
    at += packed;
  }
  d.next = at;
  return true;
}

// The arrays of the file, inflated, by the order of the layout.
struct Arrays {
  std::vector<unsigned char> points, connectivity, offsets, types;
  std::vector<std::vector<unsigned char>> pointData, cellData;
};

// sized - the array holds count tuples of its declared type and components.
bool sized(const ArrayEntry& a, const std::vector<unsigned char>& bytes, std::string_view type, std::uint64_t components,
           std::uint64_t count, const char* of, std::string& why) {
  const std::uint64_t width = type == "Float64" ? 8 : type == "Int32" ? 4 : 1;
  if (a.type != type || a.components != components) {
    why = "array " + a.name + ": " + a.type + " of " + std::to_string(a.components) + " components, where solve writes " +
          std::string(type) + " of " + std::to_string(components);
    return false;
  }
  if (bytes.size() % (width * components) == 0 && bytes.size() / (width * components) == count) return true;
  why = "array " + a.name + ": " + std::to_string(bytes.size()) + " bytes, which are not " + std::to_string(count) +
        " " + of + " of " + std::to_string(components) + " " + std::string(type);
  return false;
}

template <class T>
std::vector<T> valuesOf(const std::vector<unsigned char>& bytes) {
  std::vector<T> values(bytes.size() / sizeof(T));
  if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
  return values;
}

bool inflateAll(Appended& d, const Layout& l, Arrays& a, std::string& why) {
  const std::vector<std::string> geometry = {"Points", "connectivity", "offsets", "types"};
  if (l.geometry.size() != 4 || l.cellData.empty() || l.cellData[0].name != "material") {
    why = "not a VTU as femtool solve writes it: its arrays are not the points, the cells and the material";
    return false;
  }
  std::vector<unsigned char>* outs[] = {&a.points, &a.connectivity, &a.offsets, &a.types};
  for (size_t k = 0; k < 4; ++k) {
    if (l.geometry[k].name != geometry[k])
      return why = "not a VTU as femtool solve writes it: array " + l.geometry[k].name + " where solve writes " + geometry[k], false;
    if (!inflateChunk(d, l.geometry[k], *outs[k], why)) return false;
  }
  for (const ArrayEntry& e : l.pointData)
    if (!inflateChunk(d, e, a.pointData.emplace_back(), why)) return false;
  for (const ArrayEntry& e : l.cellData)
    if (!inflateChunk(d, e, a.cellData.emplace_back(), why)) return false;
  if (d.next == d.data.size()) return true;
  why = "the appended data holds more than its arrays";
  return false;
}

// fieldOf - a Float64 array of count entities as a model's field: a vector of three
// components, whose third is 0 as the writer pads it, back to two.
bool fieldOf(const ArrayEntry& a, const std::vector<unsigned char>& bytes, std::uint64_t count, const char* of,
             std::vector<Field>& fields, std::string& why) {
  const std::uint64_t components = a.components == 3 ? 3 : 1;
  if (!sized(a, bytes, "Float64", components, count, of, why)) return false;
  std::vector<double> values = valuesOf<double>(bytes);
  Field f{a.name, static_cast<int>(components), {}};
  if (components == 3) {
    f.components = 2;
    for (size_t k = 0; k < values.size(); k += 3) {
      if (values[k + 2] != 0) return why = "array " + a.name + ": a third component that is not 0", false;
      f.values.insert(f.values.end(), {values[k], values[k + 1]});
    }
  } else {
    f.values = std::move(values);
  }
  fields.push_back(std::move(f));
  return true;
}

bool nodesOf(const Layout& l, const Arrays& a, Model& m, std::string& why) {
  if (!sized(l.geometry[0], a.points, "Float64", 3, l.points, "points", why)) return false;
  std::vector<double> xyz = valuesOf<double>(a.points);
  for (size_t k = 0; k < xyz.size(); k += 3) {
    if (xyz[k + 2] != 0) return why = "point " + std::to_string(k / 3) + " is not in the plane z = 0", false;
    m.nodes.push_back({xyz[k], xyz[k + 1]});
  }
  return true;
}

// elementsOf - the cells back to elements: each cell's corners between its offsets, a shape of
// element_shapes.h whose cell type the types array names, every corner a point of the file.
bool elementsOf(const Layout& l, const Arrays& a, Model& m, std::string& why) {
  if (!sized(l.geometry[2], a.offsets, "Int32", 1, l.cells, "cells", why) ||
      !sized(l.geometry[3], a.types, "UInt8", 1, l.cells, "cells", why) ||
      !sized(l.cellData[0], a.cellData[0], "Int32", 1, l.cells, "cells", why) ||
      !sized(l.geometry[1], a.connectivity, "Int32", 1, a.connectivity.size() / 4, "corners", why))
    return false;
  const std::vector<std::int32_t> corners = valuesOf<std::int32_t>(a.connectivity), ends = valuesOf<std::int32_t>(a.offsets),
                                  material = valuesOf<std::int32_t>(a.cellData[0]);
  if ((ends.empty() ? 0 : ends.back()) != static_cast<std::int64_t>(corners.size()))
    return why = "array connectivity: its size is not the last of the offsets", false;
  std::int64_t begin = 0;
  for (size_t e = 0; e < ends.size(); ++e) {
    const std::string cell = "cell " + std::to_string(e) + ": ";
    const std::int64_t count = ends[e] - begin;
    if (ends[e] > static_cast<std::int64_t>(corners.size()) || count < 2 || count > kMostCorners || vtkCellOf(count) != a.types[e])
      return why = cell + "cell type " + std::to_string(a.types[e]) + " with " + std::to_string(count) +
                   " corners is no element femtool solve writes", false;
    Element el{{}, static_cast<int>(count), material[e]};
    for (int c = 0; c < count; ++c) {
      const std::int32_t n = corners[static_cast<size_t>(begin + c)];
      if (n < 0 || static_cast<std::uint64_t>(n) >= l.points)
        return why = cell + "corner " + std::to_string(n) + " is no point of the file", false;
      el.corners[static_cast<size_t>(c)] = n + 1;
    }
    if (count == 3) el.corners[3] = el.corners[2];  // a triangle repeats its third corner
    m.elements.push_back(el);
    begin = ends[e];
  }
  return true;
}

bool modelOf(const Layout& l, const Arrays& a, Model& m, std::string& why) {
  if (!nodesOf(l, a, m, why) || !elementsOf(l, a, m, why)) return false;
  ResultSet r;
  for (size_t k = 0; k < l.pointData.size(); ++k)
    if (!fieldOf(l.pointData[k], a.pointData[k], l.points, "points", r.nodeFields, why)) return false;
  for (size_t k = 1; k < l.cellData.size(); ++k)
    if (!fieldOf(l.cellData[k], a.cellData[k], l.cells, "cells", r.elementFields, why)) return false;
  m.results.push_back(std::move(r));
  return true;
}

}  // namespace

bool readVtuBytes(const std::string& bytes, Model& m, std::string& why) {
  Layout l;
  if (!parseLayout(bytes, l, why)) return false;
  if (bytes.size() - l.data < kTail.size() || std::string_view(bytes).substr(bytes.size() - kTail.size()) != kTail) {
    why = "the file does not end as femtool solve ends it (cut short?)";
    return false;
  }
  Appended d{std::string_view(bytes).substr(l.data, bytes.size() - l.data - kTail.size()), 0};
  Arrays a;
  m = Model{};
  return inflateAll(d, l, a, why) && modelOf(l, a, m, why);
}

bool readVtuFile(const std::string& path, Model& m, std::string& why) {
  std::error_code ignored;
  std::ifstream in(path, std::ios::binary);
  if (!in || std::filesystem::is_directory(path, ignored)) {
    why = "cannot read " + path;
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    why = "cannot read " + path;
    return false;
  }
  if (readVtuBytes(bytes, m, why)) return true;
  why = path + ": " + why;
  return false;
}

}  // namespace femtool
