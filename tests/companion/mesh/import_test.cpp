// tests/companion/mesh/import_test.cpp - every MSH version and encoding gives the same deck:
// the stored plate mesh (4.1 ASCII) is written again by Gmsh's library as 2.2 ASCII, 2.2
// binary, 3 ASCII, 4.0 ASCII (the library writes 4.0 in ASCII only) and 4.1 binary, and each
// copy must give the deck of the original byte for byte.
#include <gmsh.h>
#include <gtest/gtest.h>

#include <string>  // std::string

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

}  // namespace
