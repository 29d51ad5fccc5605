// tests/companion/mesh/test_support.h - scratch folders, runs of the built programs, small meshes.
// The paths of the built femtool, korvel, tessan and umbrik and of the source tree come in as
// compile definitions from CMake.
#pragma once
#include <filesystem>  // std::filesystem::path
#include <string>      // std::string

namespace meshtest {

// A fresh empty folder for one test, below the system's temporary folder.
std::filesystem::path scratch(const std::string& name);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);

struct Run {
  int status;
  std::string out, err;
};

// Runs `command` in `folder` with `input` on standard input.
Run run(const std::filesystem::path& folder, const std::string& command, const std::string& input = "");

// `femtool mesh MESH --program P --setup SETUP -o DECK`, run in `folder`.
Run femtoolMesh(const std::filesystem::path& folder, const std::string& mesh,
                const std::string& program, const std::string& setup, const std::string& deck);

std::string examples();   // the source tree's examples folder
std::string program(const std::string& name);  // path of the built korvel, tessan or umbrik

// A structured grid of (columns x rows) nodes and 4-node quadrilaterals as a Gmsh 2.2 ASCII
// file, its nodes numbered row by row along the long side (the widest natural numbering);
// physical surface "body" (1), curves "left" (2, x = 0) and "right" (3, x = columns - 1).
std::string gridMesh(int columns, int rows);

}  // namespace meshtest
