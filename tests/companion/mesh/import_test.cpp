// tests/companion/mesh/import_test.cpp - every MSH version and encoding gives the same deck:
// the stored plate mesh (4.1 ASCII) is written again by Gmsh's library as 2.2 ASCII, 2.2
// binary, 3 ASCII, 4.0 ASCII (the library writes 4.0 in ASCII only) and 4.1 binary, and each
// copy must give the deck of the original byte for byte.
#include <gmsh.h>
#include <gtest/gtest.h>

#include <fstream>  // std::ofstream
#include <string>   // std::string

#include "companion/mesh/gmsh_import.h"
#include "test_support.h"

namespace {

void rewrite(const std::string& from, const std::string& to, double version, bool binary) {
  gmsh::initialize(0, nullptr, false);
  gmsh::option::setNumber("General.Terminal", 0);
  gmsh::open(from);
  gmsh::option::setNumber("Mesh.MshFileVersion", version);
  gmsh::option::setNumber("Mesh.Binary", binary ? 1 : 0);
  gmsh::write(to);
  gmsh::finalize();
}

TEST(ImportTest, EveryFormatGivesTheSameDeck) {
  const auto folder = meshtest::scratch("formats");
  const std::string stored = meshtest::examples() + "/mesh/plate.msh";
  const std::string setup = meshtest::examples() + "/mesh/plate.toml";
  ASSERT_EQ(meshtest::femtoolMesh(folder, stored, "korvel", setup, "original.dat").status, 0);
  const std::string original = meshtest::readFile(folder / "original.dat");
  struct Format { const char* name; double version; bool binary; };
  const Format kFormats[] = {{"v22_ascii", 2.2, false}, {"v22_binary", 2.2, true}, {"v3_ascii", 3.0, false},
                             {"v40_ascii", 4.0, false}, {"v41_binary", 4.1, true}};
  for (const Format& f : kFormats) {
    SCOPED_TRACE(f.name);
    const std::string copy = (folder / (std::string(f.name) + ".msh")).string();
    rewrite(stored, copy, f.version, f.binary);
    const meshtest::Run r = meshtest::femtoolMesh(folder, copy, "korvel", setup, std::string(f.name) + ".dat");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(meshtest::readFile(folder / (std::string(f.name) + ".dat")), original);
  }
}

// A read that needs more memory than its child may take is refused with the limit as it was set
// (not a fixed figure): a 300 x 300 square of quadrilaterals (4.7 MB of MSH 2.2 text), read under
// 24 MB. (Far below that the library's own start fails, and it aborts rather than throws.)
TEST(ImportTest, TheMemoryLimitRefusedIsTheOneSet) {
  const auto folder = meshtest::scratch("memory_limit");
  const std::string square = (folder / "square.msh").string();
  {
    constexpr int N = 300;
    std::ofstream out(square);
    out << "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n" << (N + 1) * (N + 1) << '\n';
    for (int j = 0; j <= N; ++j)
      for (int i = 0; i <= N; ++i) out << j * (N + 1) + i + 1 << ' ' << i << ' ' << j << " 0\n";
    out << "$EndNodes\n$Elements\n" << N * N << '\n';
    for (int j = 0; j < N; ++j)
      for (int i = 0; i < N; ++i) {
        const int a = j * (N + 1) + i + 1;
        out << j * N + i + 1 << " 3 2 1 1 " << a << ' ' << a + 1 << ' ' << a + N + 2 << ' ' << a + N + 1 << '\n';
      }
    out << "$EndElements\n";
  }
  femtool::mesh::ImportedMesh mesh;
  std::vector<std::string> errors;
  femtool::mesh::ImportLimits limits;
  limits.bytes = std::size_t(24) << 20;
  EXPECT_FALSE(femtool::mesh::importMesh(square, 2, mesh, errors, limits));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], square + ": not a readable mesh: the mesher's library needed more than 24 MB of memory for it");
  EXPECT_EQ(femtool::mesh::memoryText(std::size_t(1) << 30), "1 GB");
  EXPECT_EQ(femtool::mesh::memoryText((std::size_t(3) << 29) + 1), "1537 MB");
}

}  // namespace
