// companion/mesh/mesh_scan.cpp - a look at a mesh file before the mesher's library reads it.
// The file is read as a stream of blank-separated tokens, as the library reads it, each with its
// line. Every count is checked against the items that follow it, so nothing is reserved from a
// count; the first fault ends the scan with its line.
#include "companion/mesh/mesh_scan.h"

#include <charconv>       // std::from_chars
#include <filesystem>     // std::filesystem::file_size
#include <fstream>        // std::ifstream
#include <iterator>       // std::istreambuf_iterator
#include <string_view>    // std::string_view
#include <unordered_set>  // std::unordered_set

namespace femtool::mesh {
namespace {

constexpr long long kMaxTag = 2147483647;  // tags and counts the library holds in an int

// Tokens of the text with the line each starts on.
struct Cursor {
  std::string_view text;
  std::size_t pos = 0;
  int line = 1;       // line of the next character
  int tokenLine = 1;  // line of the last token

  std::string_view next() {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' ||
                                 text[pos] == '\n' || text[pos] == '\f' || text[pos] == '\v'))
      if (text[pos++] == '\n') ++line;
    tokenLine = line;
    const std::size_t from = pos;
    while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t' && text[pos] != '\r' &&
           text[pos] != '\n' && text[pos] != '\f' && text[pos] != '\v')
      ++pos;
    return text.substr(from, pos - from);
  }

  // The rest of the current line after the blanks (a physical name in quotes).
  std::string_view restOfLine() {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    tokenLine = line;
    const std::size_t from = pos;
    while (pos < text.size() && text[pos] != '\n') ++pos;
    std::string_view rest = text.substr(from, pos - from);
    if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    return rest;
  }
};

std::string shown(std::string_view token) {
  if (token.empty()) return "the end of the file";
  return "'" + std::string(token.substr(0, 40)) + (token.size() > 40 ? "...'" : "'");
}

// The element types the MSH format defines (1-31, 92 and 93): their node count and dimension,
// the file's own layout (a 4.1 element line holds as many nodes as its type says). The library's
// table is not asked in femtool's process: it has faults of its own for some types.
struct ElementType {
  int type, nodes, dim;
};
constexpr ElementType kTypes[] = {
    {1, 2, 1},   {2, 3, 2},   {3, 4, 2},   {4, 4, 3},   {5, 8, 3},   {6, 6, 3},   {7, 5, 3},
    {8, 3, 1},   {9, 6, 2},   {10, 9, 2},  {11, 10, 3}, {12, 27, 3}, {13, 18, 3}, {14, 14, 3},
    {15, 1, 0},  {16, 8, 2},  {17, 20, 3}, {18, 15, 3}, {19, 13, 3}, {20, 9, 2},  {21, 10, 2},
    {22, 12, 2}, {23, 15, 2}, {24, 15, 2}, {25, 21, 2}, {26, 4, 1},  {27, 5, 1},  {28, 6, 1},
    {29, 20, 3}, {30, 35, 3}, {31, 56, 3}, {92, 64, 3}, {93, 125, 3}};

// Node count of `type` and its dimension in `dim`; 0 for a type the format does not define.
int nodesOfType(long long type, int& dim) {
  for (const ElementType& t : kTypes) {
    if (t.type != type) continue;
    dim = t.dim;
    return t.nodes;
  }
  return 0;
}

struct Scan {
  Cursor c;
  bool version2 = false;
  std::string what;  // the fault found, empty while there is none
  std::unordered_set<long long> nodes, elements;

  bool fail(const std::string& text) {
    if (what.empty()) what = text;
    return false;
  }

  // integer - the next token a whole number within low .. high; the message names it as `name`,
  // followed by " element N" when `element` is given (the text is made only for a fault).
  bool integer(std::string_view name, long long low, long long high, long long& value, long long element = 0) {
    std::string_view t = c.next();
    if (t.size() > 1 && t[0] == '+') t.remove_prefix(1);
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || error != std::errc() || end != t.data() + t.size())
      return fail(named(name, element) + " is " + shown(t) + ", not a whole number");
    if (value < low || value > high)
      return fail(named(name, element) + " is " + std::string(t) + ", outside " + std::to_string(low) + " .. " +
                  std::to_string(high));
    return true;
  }

  static std::string named(std::string_view name, long long element) {
    return element == 0 ? std::string(name) : std::string(name) + " element " + std::to_string(element);
  }

  bool real(std::string_view name) {
    std::string_view t = c.next();
    if (t.size() > 1 && t[0] == '+') t.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || (error != std::errc() && error != std::errc::result_out_of_range) ||
        end != t.data() + t.size())
      return fail(std::string(name) + " is " + shown(t) + ", not a number");
    return true;
  }

  // Whether the next token is `expected`, leaving it unread.
  bool ahead(std::string_view expected) {
    const Cursor before = c;
    const bool found = c.next() == expected;
    const int line = c.tokenLine;
    c = before;
    c.tokenLine = line;
    return found;
  }

  bool word(std::string_view expected) {
    const std::string_view t = c.next();
    return t == expected || fail(std::string(expected) + " expected, found " + shown(t));
  }

  // `count` more whole numbers within `low` .. `high` (tags of a list).
  bool integers(std::string_view name, long long count, long long low, long long high, long long element = 0) {
    long long value = 0;
    for (long long i = 0; i < count; ++i)
      if (!integer(name, low, high, value, element)) return false;
    return true;
  }

  bool physicalNames() {
    long long count = 0, dim = 0, tag = 0;
    if (!integer("the count of physical names", 0, kMaxTag, count)) return false;
    for (long long i = 0; i < count; ++i) {
      if (!integer("the dimension of a physical name", 0, 3, dim) ||
          !integer("a physical tag", -kMaxTag, kMaxTag, tag))
        return false;
      const std::string_view name = c.restOfLine();
      if (name.size() < 2 || name.front() != '"' || name.back() != '"')
        return fail("physical name " + shown(name) + " is not a name in double quotes");
    }
    return true;
  }

  // $Entities of 4.1: points, curves, surfaces and volumes with their physical and bounding tags.
  bool entities() {
    long long counts[4] = {0, 0, 0, 0}, tag = 0, many = 0;
    for (long long& n : counts)
      if (!integer("an entity count", 0, kMaxTag, n)) return false;
    for (int dim = 0; dim < 4; ++dim) {
      for (long long i = 0; i < counts[dim]; ++i) {
        if (!integer("an entity tag", 1, kMaxTag, tag)) return false;
        for (int k = 0; k < (dim == 0 ? 3 : 6); ++k)
          if (!real("a bounding coordinate")) return false;
        if (!integer("a count of physical tags", 0, kMaxTag, many) ||
            !integers("a physical tag", many, -kMaxTag, kMaxTag))
          return false;
        if (dim == 0) continue;
        if (!integer("a count of bounding entities", 0, kMaxTag, many) ||
            !integers("a bounding entity", many, -kMaxTag, kMaxTag))
          return false;
      }
    }
    return true;
  }

  bool nodeTag(long long& tag) {
    if (!integer("node tag", 1, kMaxTag, tag)) return false;
    return nodes.insert(tag).second || fail("node " + std::to_string(tag) + " is given twice");
  }

  bool nodes2() {
    long long count = 0, tag = 0;
    if (!integer("the node count", 0, kMaxTag, count)) return false;
    for (long long i = 0; i < count; ++i) {
      if (ahead("$EndNodes"))
        return fail("the node count " + std::to_string(count) + " is above the " + std::to_string(i) +
                    " nodes given");
      if (!nodeTag(tag) || !real("coordinate") || !real("coordinate") || !real("coordinate"))
        return false;
    }
    return ahead("$EndNodes") ? word("$EndNodes")
                              : fail("the node count " + std::to_string(count) + " is below the nodes given");
  }

  // sectionHeader - the four numbers that open a 4.1 section of items ("node", "element"): the
  // count of its blocks, its count of items, and its lowest and highest tag.
  bool sectionHeader(const std::string& item, long long& blocks, long long& count, long long& minTag,
                     long long& maxTag) {
    return integer("the count of " + item + " blocks", 0, kMaxTag, blocks) &&
           integer("the " + item + " count", 0, kMaxTag, count) &&
           integer("the lowest " + item + " tag", 0, kMaxTag, minTag) &&
           integer("the highest " + item + " tag", 0, kMaxTag, maxTag);
  }

  // The header's count and tag range of a 4.1 section against what its blocks held.
  bool totals(const char* items, long long declared, long long held, long long minTag,
              long long maxTag, long long low, long long high) {
    if (declared != held)
      return fail("the header declares " + std::to_string(declared) + " " + items + ", its blocks hold " +
                  std::to_string(held));
    if (held > 0 && (low != minTag || high != maxTag))
      return fail("the header gives " + std::string(items) + " " + std::to_string(minTag) + " .. " +
                  std::to_string(maxTag) + ", its blocks hold " + std::to_string(low) + " .. " +
                  std::to_string(high));
    return true;
  }

  bool nodes41() {
    long long blocks = 0, count = 0, minTag = 0, maxTag = 0, held = 0;
    long long low = kMaxTag, high = 0;
    if (!sectionHeader("node", blocks, count, minTag, maxTag)) return false;
    const int headerLine = c.tokenLine;
    for (long long b = 0; b < blocks; ++b) {
      long long dim = 0, entity = 0, parametric = 0, inBlock = 0, tag = 0;
      if (!integer("the dimension of a node block", 0, 3, dim) ||
          !integer("the entity of a node block", 0, kMaxTag, entity) ||
          !integer("the parametric flag of a node block", 0, 1, parametric) ||
          !integer("the node count of a block", 0, kMaxTag - held, inBlock))
        return false;
      held += inBlock;
      for (long long i = 0; i < inBlock; ++i) {
        if (!nodeTag(tag)) return false;
        low = std::min(low, tag);
        high = std::max(high, tag);
      }
      for (long long i = 0; i < inBlock * (3 + parametric * dim); ++i)
        if (!real("coordinate")) return false;
    }
    c.tokenLine = headerLine;
    return totals("nodes", count, held, minTag, maxTag, low, high) && word("$EndNodes");
  }

  bool elementType(long long& corners, int& dim) {
    long long type = 0;
    if (!integer("element type", 1, kMaxTag, type)) return false;
    corners = nodesOfType(type, dim);
    return corners > 0 || fail("element type " + std::to_string(type) + " is not one of the format's types "
                                "(1-31, 92, 93)");
  }

  bool elements2() {
    long long count = 0;
    if (!integer("the element count", 0, kMaxTag, count)) return false;
    for (long long i = 0; i < count; ++i) {
      if (ahead("$EndElements"))
        return fail("the element count " + std::to_string(count) + " is above the " + std::to_string(i) +
                    " elements given");
      long long tag = 0, tags = 0, corners = 0;
      int dim = 0;
      if (!integer("element tag", 1, kMaxTag, tag) || !elementType(corners, dim) ||
          !integer("the tag count of", 0, 100, tags, tag) ||
          !integers("a tag of", tags, -kMaxTag, kMaxTag, tag) ||
          !elementCorners(tag, corners))
        return false;
    }
    return ahead("$EndElements")
               ? word("$EndElements")
               : fail("the element count " + std::to_string(count) + " is below the elements given");
  }

  // One element's corners, `corners` of them, each a node given before.
  bool elementCorners(long long tag, long long corners) {
    if (!elements.insert(tag).second) return fail("element " + std::to_string(tag) + " is given twice");
    long long node = 0;
    for (long long k = 0; k < corners; ++k) {
      if (!integer("a corner of", -kMaxTag, kMaxTag, node, tag)) return false;
      if (nodes.count(node) == 0)
        return fail("element " + std::to_string(tag) + " has corner " + std::to_string(node) +
                    ", which is no node of the file");
    }
    return true;
  }

  bool elements41() {
    long long blocks = 0, count = 0, minTag = 0, maxTag = 0, held = 0;
    long long low = kMaxTag, high = 0;
    if (!sectionHeader("element", blocks, count, minTag, maxTag)) return false;
    const int headerLine = c.tokenLine;
    for (long long b = 0; b < blocks; ++b) {
      long long dim = 0, entity = 0, corners = 0, inBlock = 0, tag = 0;
      int typeDim = 0;
      if (!integer("the dimension of an element block", 0, 3, dim) ||
          !integer("the entity of an element block", 0, kMaxTag, entity) ||
          !elementType(corners, typeDim))
        return false;
      if (typeDim != dim)
        return fail("an element block of dimension " + std::to_string(dim) + " holds elements of dimension " +
                    std::to_string(typeDim));
      if (!integer("the element count of a block", 0, kMaxTag - held, inBlock)) return false;
      held += inBlock;
      for (long long i = 0; i < inBlock; ++i) {
        if (!integer("element tag", 1, kMaxTag, tag) || !elementCorners(tag, corners)) return false;
        low = std::min(low, tag);
        high = std::max(high, tag);
      }
    }
    c.tokenLine = headerLine;
    return totals("elements", count, held, minTag, maxTag, low, high) && word("$EndElements");
  }

  // A section the body is not made of: skipped up to its end marker.
  bool skip(std::string_view name) {
    const std::string end = "$End" + std::string(name);
    for (std::string_view t = c.next(); t != end; t = c.next())
      if (t.empty()) return fail("section $" + std::string(name) + " has no " + end);
    return true;
  }

  bool sections() {
    for (std::string_view t = c.next(); !t.empty(); t = c.next()) {
      if (t.front() != '$') return fail("a section ($Nodes, $Elements, ...) expected, found " + shown(t));
      const std::string_view name = t.substr(1);
      bool ok = true;
      if (name == "PhysicalNames") ok = physicalNames() && word("$EndPhysicalNames");
      else if (name == "Entities" && !version2) ok = entities() && word("$EndEntities");
      else if (name == "Nodes") ok = version2 ? nodes2() : nodes41();
      else if (name == "Elements") ok = version2 ? elements2() : elements41();
      else ok = skip(name);
      if (!ok) return false;
    }
    return true;
  }
};

// A binary file's header line is followed by the integer 1 in four bytes (either byte order).
bool binaryMark(Scan& s) {
  std::size_t at = s.c.pos;
  if (at < s.c.text.size() && s.c.text[at] == '\r') ++at;
  if (at < s.c.text.size() && s.c.text[at] == '\n') ++at;
  const std::string_view mark = s.c.text.substr(at, 4);
  if (mark == std::string_view("\1\0\0\0", 4) || mark == std::string_view("\0\0\0\1", 4)) return true;
  return s.fail("the header says binary (file type 1), but the binary mark does not follow it");
}

// The header: MSH 1 has none, 2.x, 3, 4.0 and 4.1 are read; `body` tells whether the sections
// are scanned too (ASCII 2.x and 4.1).
bool header(Scan& s, bool& body) {
  body = false;
  const std::string_view first = s.c.next();
  if (first == "$NOD" || first == "$NOE") return s.fail("unsupported mesh format version 1 (2.2, 4.x supported)");
  if (first != "$MeshFormat")
    return s.fail("it does not begin with $MeshFormat (a .geo file is meshed first: gmsh -2 FILE.geo -o FILE.msh)");
  const std::string_view version = s.c.next();
  double v = 0.0;
  const auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), v);
  if (version.empty() || error != std::errc() || end != version.data() + version.size())
    return s.fail("the format version " + shown(version) + " is not a number");
  if (!(v >= 2.0 && v < 3.0) && v != 3.0 && v != 4.0 && v != 4.1)
    return s.fail("unsupported mesh format version " + std::string(version) + " (2.2, 4.x supported)");
  long long binary = 0, size = 0;
  if (!s.integer("the file type", 0, 1, binary) || !s.integer("the data size", 1, 16, size)) return false;
  if (binary == 1) return binaryMark(s);  // binary data follows: the library's alone
  if (!s.word("$EndMeshFormat")) return false;
  s.version2 = v < 3.0;
  body = s.version2 || v == 4.1;
  return true;
}

}  // namespace

bool scanMesh(const std::string& path, std::vector<std::string>& errors) {
  std::ifstream file(path, std::ios::binary);
  std::string text;
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(path, unknown);
  if (!unknown) {  // read whole; a file that grows meanwhile is read on to its end
    text.resize(static_cast<std::size_t>(size));
    file.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<std::size_t>(file.gcount()));
  }
  if (file) text.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (!file.is_open() || file.bad()) {
    errors.push_back(path + ": cannot be read");
    return false;
  }
  Scan s;
  s.c.text = text;
  bool body = false;
  bool ok = header(s, body);
  if (ok && body) ok = s.sections();
  if (ok) return true;
  errors.push_back(path + ":" + std::to_string(s.c.tokenLine) + ": not a readable mesh: " + s.what);
  return false;
}

}  // namespace femtool::mesh
