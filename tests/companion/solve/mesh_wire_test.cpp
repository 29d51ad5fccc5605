// tests/companion/solve/mesh_wire_test.cpp - the bytes that carry an imported mesh from the reading
// child to femtool (companion/mesh/mesh_wire.h), whose decoding femtool solve's read of a large
// mesh waits on: a mesh with every kind of record, messages with blanks and line ends in them,
// comes back equal; bytes cut anywhere, without their mark, with more after the end, with a cell
// of no known shape or a corner that names no node are refused.
#include <gtest/gtest.h>

#include "companion/mesh/mesh_wire.h"

namespace femtool::mesh {
namespace {

ImportResult sample() {
  ImportResult r;
  r.ok = true;
  r.errors = {"a message", "two\nlines and  blanks"};
  r.mesh.bodyDim = 2;
  r.mesh.nodes = {{1, {0.0, 0.0, 0.0}}, {2, {1.0, 0.0, 0.0}}, {7, {0.1, 1.0 / 3.0, -2.5e-300}}, {9, {0.0, 1.0, 0.0}}};
  r.mesh.cells = {{4, {1, 2, 7, 9}, 1}, {3, {1, 2, 7, 7}, 1}};
  r.mesh.segments[3] = {{1, 2}, {2, 7}};
  r.mesh.points[5] = {9};
  r.mesh.groups = {{2, 1, "plate", {1}}, {1, 2, "a name with blanks", {3, 4}}};
  return r;
}

TEST(MeshWire, EveryRecordComesBackEqual) {
  const ImportResult a = sample();
  ImportResult b;
  ASSERT_TRUE(decodeImport(encodeImport(a), b));
  EXPECT_EQ(b.ok, a.ok);
  EXPECT_EQ(b.errors, a.errors);
  EXPECT_EQ(b.mesh.bodyDim, 2);
  ASSERT_EQ(b.mesh.nodes.size(), a.mesh.nodes.size());
  for (const auto& [tag, n] : a.mesh.nodes) {
    EXPECT_EQ(b.mesh.nodes.at(tag).x, n.x);  // exact: the bits themselves
    EXPECT_EQ(b.mesh.nodes.at(tag).y, n.y);
    EXPECT_EQ(b.mesh.nodes.at(tag).z, n.z);
  }
  ASSERT_EQ(b.mesh.cells.size(), 2u);
  EXPECT_EQ(b.mesh.cells[1].corners, 3);
  EXPECT_EQ(b.mesh.cells[0].node, a.mesh.cells[0].node);
  EXPECT_EQ(b.mesh.segments, a.mesh.segments);
  EXPECT_EQ(b.mesh.points, a.mesh.points);
  ASSERT_EQ(b.mesh.groups.size(), 2u);
  EXPECT_EQ(b.mesh.groups[1].name, "a name with blanks");
  EXPECT_EQ(b.mesh.groups[1].entities, (std::vector<int>{3, 4}));
}

TEST(MeshWire, ACutOrMalformedTextIsRefused) {
  const std::string text = encodeImport(sample());
  ImportResult r;
  for (size_t cut = 0; cut < text.size(); ++cut)  // every cut, to the end mark's last byte
    EXPECT_FALSE(decodeImport(text.substr(0, cut), r)) << cut;
  std::string bad = text;
  bad[0] = 'X';  // no mark: not the wire's bytes
  EXPECT_FALSE(decodeImport(bad, r));
  EXPECT_FALSE(decodeImport(text + '\0', r));  // bytes after the end mark
  ImportResult corners = sample();
  corners.mesh.cells[1].corners = 7;
  EXPECT_FALSE(decodeImport(encodeImport(corners), r));
  ImportResult stray = sample();
  stray.mesh.cells[0].node[2] = 8;  // no node 8
  EXPECT_FALSE(decodeImport(encodeImport(stray), r));
}

}  // namespace
}  // namespace femtool::mesh
