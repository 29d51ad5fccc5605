// tests/companion/plot_results/vtu_read_test.cpp - the reader of solve's binary VTU: a model
// written by writeVtuBinary comes back value for value (a quadrilateral, a triangle, a vector
// field of two components, a field of one), and each kind of file it must refuse is refused
// with its line; the program and type told from the fields' names.
#include <gtest/gtest.h>

#include <algorithm>  // std::count
#include <cstring>    // std::memcpy
#include <sstream>  // std::ostringstream

#include "companion/export/vtu.h"
#include "companion/export/vtu_binary.h"
#include "companion/export/vtu_read.h"
#include "companion/model/results_program.h"

namespace femtool {
namespace {

// Two elements, a quadrilateral and a triangle (corner 4 = corner 3), on five nodes; values
// that a text round trip would not keep (thirds).
Model twoElements() {
  Model m;
  m.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2.0 / 3, 5.0 / 3}};
  m.elements = {{{1, 2, 3, 4}, 4, 1}, {{4, 3, 5, 5}, 3, 2}};
  ResultSet r;
  r.nodeFields.push_back({"displacement", 2, {0, 0, 1.0 / 3, -1e-300, 0.1, 0.2, -0.3, 0.4, 5, 6}});
  r.elementFields.push_back({"sigma_x", 1, {1.0 / 7, -2.5}});
  r.elementFields.push_back({"sigma_z", 1, {0, 0}});
  m.results.push_back(r);
  return m;
}

std::string binary(const Model& m, const ResultSet* r) {
  std::ostringstream out;
  EXPECT_TRUE(writeVtuBinary(m, r, out, 1));
  return out.str();
}

TEST(VtuRead, GivesBackWhatTheWriterWrote) {
  const Model m = twoElements();
  Model back;
  std::string why;
  ASSERT_TRUE(readVtuBytes(binary(m, &m.results[0]), back, why)) << why;
  ASSERT_EQ(back.nodes.size(), 5u);
  for (size_t n = 0; n < 5; ++n) {
    EXPECT_EQ(back.nodes[n].x, m.nodes[n].x);
    EXPECT_EQ(back.nodes[n].y, m.nodes[n].y);
  }
  ASSERT_EQ(back.elements.size(), 2u);
  for (size_t e = 0; e < 2; ++e) {
    EXPECT_EQ(back.elements[e].corners, m.elements[e].corners);
    EXPECT_EQ(back.elements[e].cornerCount, m.elements[e].cornerCount);
    EXPECT_EQ(back.elements[e].material, m.elements[e].material);
  }
  ASSERT_EQ(back.results.size(), 1u);
  const ResultSet& r = back.results[0];
  ASSERT_EQ(r.nodeFields.size(), 1u);
  EXPECT_EQ(r.nodeFields[0].name, "displacement");
  EXPECT_EQ(r.nodeFields[0].components, 2);
  EXPECT_EQ(r.nodeFields[0].values, m.results[0].nodeFields[0].values);  // every bit
  ASSERT_EQ(r.elementFields.size(), 2u);  // material is the elements', not a field
  EXPECT_EQ(r.elementFields[0].values, m.results[0].elementFields[0].values);
  EXPECT_EQ(r.elementFields[1].name, "sigma_z");
}

// An umbrik chain of lines, large enough for two blocks in an array (262144 bytes a block:
// 40,000 points of 24 bytes take four), the mesh alone.
TEST(VtuRead, ReadsLinesAndArraysOfSeveralBlocks) {
  Model m;
  const int count = 40000;
  for (int n = 0; n < count; ++n) m.nodes.push_back({0, n * 0.001});
  for (int e = 1; e < count; ++e) m.elements.push_back({{e, e + 1}, 2, 1});
  Model back;
  std::string why;
  ASSERT_TRUE(readVtuBytes(binary(m, nullptr), back, why)) << why;
  ASSERT_EQ(back.nodes.size(), static_cast<size_t>(count));
  EXPECT_EQ(back.nodes.back().y, m.nodes.back().y);
  ASSERT_EQ(back.elements.size(), static_cast<size_t>(count - 1));
  EXPECT_EQ(back.elements.back().corners, m.elements.back().corners);
  EXPECT_EQ(back.elements.back().cornerCount, 2);
}

// The refusals: each a change of a good file, and the reason given for it.
TEST(VtuRead, RefusesWhatSolveDoesNotWrite) {
  const Model m = twoElements();
  const std::string good = binary(m, &m.results[0]);
  const size_t data = good.find("    _") + 5;  // the first chunk: Points, header of 3 words and 1 size
  const size_t at = good.find("Name=\"offsets\""), offsets = std::stoul(good.substr(good.find("offset=\"", at) + 8));
  Model shortField = m;
  shortField.results[0].elementFields[0].values.pop_back();  // one value for two cells
  std::ostringstream ascii;
  writeVtu(m, &m.results[0], ascii);
  std::string hugeBlocks = good, badBlock = good, otherBlockSize = good, brokenName = good;
  const size_t name = good.find("Name=\"sigma_x\"") + 9;  // a name of two lines (a fuzz finding)
  brokenName.insert(name, "\n");
  const std::string nameLine = std::to_string(std::count(good.begin(), good.begin() + name, '\n') + 1);
  const std::uint64_t blocks = 1ull << 60, size = 4096;
  std::memcpy(hugeBlocks.data() + data, &blocks, 8);
  std::memcpy(otherBlockSize.data() + data + 8, &size, 8);
  for (size_t k = data + 32 + 4; k < data + 32 + 12; ++k) badBlock[k] = static_cast<char>(~badBlock[k]);
  const struct {
    const char* what;
    std::string bytes, why;
  } cases[] = {
      {"empty", "", "not a VTU as femtool solve writes it (binary, appended raw, UInt64 headers, zlib): its XML "
                    "differs at line 1"},
      {"ascii of export", ascii.str(), "not a VTU as femtool solve writes it (binary, appended raw, UInt64 headers, "
                                       "zlib): its XML differs at line 2"},
      {"name of two lines", brokenName, "not a VTU as femtool solve writes it (binary, appended raw, UInt64 "
                                        "headers, zlib): its XML differs at line " + nameLine},
      {"cut in the data", good.substr(0, data + offsets + 30), "the file does not end as femtool solve ends it (cut short?)"},
      {"cut, end kept", good.substr(0, data + offsets + 30) + "\n  </AppendedData>\n</VTKFile>\n",
       "the file ends inside array offsets (cut short)"},
      {"block count", hugeBlocks, "the file ends inside array Points (cut short)"},
      {"block size", otherBlockSize, "array Points: its blocks are not solve's (262144 bytes each)"},
      {"block garbled", badBlock, "array Points: block 1 does not inflate to its size"},
      {"field of one value", binary(shortField, &shortField.results[0]),
       "array sigma_x: 8 bytes, which are not 2 cells of 1 Float64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Model back;
    std::string why;
    EXPECT_FALSE(readVtuBytes(c.bytes, back, why));
    EXPECT_EQ(why, c.why);
  }
}

// The program and the type from the names: korvel's idealisation from its stresses, umbrik's
// steady types from their element result; tessan's and umbrik's transient type unknown.
TEST(ResultsProgram, ToldFromTheFieldsNames) {
  auto model = [](int corners, std::vector<std::string> nodeFields, std::vector<Field> elementFields) {
    Model m;
    m.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.elements = {corners == 2 ? Element{{1, 2}, 2, 1} : Element{{1, 2, 3, 4}, 4, 1}};
    ResultSet r;
    for (const std::string& name : nodeFields) r.nodeFields.push_back({name, name == "displacement" ? 2 : 1, {}});
    r.elementFields = elementFields;
    m.results.push_back(r);
    return m;
  };
  const Field zeroZ{"sigma_z", 1, {0}}, someZ{"sigma_z", 1, {0.3}}, radial{"sigma_r", 1, {1}};
  const struct {
    const char* what;
    Model m;
    Program program;
    int NTYPE;
    bool typeKnown;
  } cases[] = {
      {"plane stress", model(4, {"displacement"}, {zeroZ}), Program::Korvel, 2, true},
      {"plane strain", model(4, {"displacement"}, {someZ}), Program::Korvel, 1, true},
      {"about the axis", model(4, {"displacement"}, {radial, someZ}), Program::Korvel, 3, true},
      {"tessan", model(4, {"value"}, {{"vx", 1, {0}}, {"vy", 1, {0}}}), Program::Tessan, 0, false},
      {"umbrik stress", model(2, {"value"}, {{"stress", 1, {0}}}), Program::Umbrik, 1, true},
      {"umbrik flow", model(2, {"value"}, {{"velocity", 1, {0}}}), Program::Umbrik, 2, true},
      {"umbrik transient", model(2, {"value"}, {}), Program::Umbrik, 0, false},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    ASSERT_TRUE(tellResultsProgram(c.m, "", why)) << why;
    EXPECT_EQ(c.m.program, c.program);
    EXPECT_EQ(c.m.NTYPE, c.NTYPE);
    EXPECT_EQ(c.m.typeKnown, c.typeKnown);
    EXPECT_EQ(c.m.components, c.program == Program::Korvel ? 2 : 1);
  }
  Model mesh = model(4, {}, {}), korvel = model(4, {"displacement"}, {});
  std::string why;
  EXPECT_FALSE(tellResultsProgram(mesh, "", why));
  EXPECT_EQ(why, "cannot tell the program of these results from their fields; give --program korvel|tessan|umbrik");
  EXPECT_TRUE(tellResultsProgram(mesh, "tessan", why));
  EXPECT_EQ(mesh.program, Program::Tessan);
  EXPECT_FALSE(tellResultsProgram(korvel, "umbrik", why));
  EXPECT_EQ(why, "its fields are korvel's, not umbrik's");
}

}  // namespace
}  // namespace femtool
