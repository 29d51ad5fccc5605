// tests/companion/mesh/test_support.cpp - scratch folders, runs of the built programs, small meshes.
#include "test_support.h"

#include <cstdlib>   // std::system
#include <fstream>   // std::ifstream, std::ofstream
#include <sstream>   // std::ostringstream
#include <sys/wait.h>  // WEXITSTATUS
#include <unistd.h>    // getpid

namespace meshtest {

// scratch - a fresh folder of this test process: CTest runs the tests of one program in parallel
// processes, so the process number keeps two of them out of each other's files.
std::filesystem::path scratch(const std::string& name) {
  // For example, "strip" in process 4321 gives femtool_mesh_strip_4321. Two calls with one name in
  // the same process share the folder, and the second wipes it.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("femtool_mesh_" + name + "_" + std::to_string(::getpid()));
  // Does nothing if the folder doesn't exist yet.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Binary mode keeps carriage returns, which the report patterns match. A file that can't be opened
// gives an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is on disk before a
  // program is started.
  std::ofstream(path, std::ios::binary) << text;
}

Run run(const std::filesystem::path& folder, const std::string& command, const std::string& input) {
  // With empty input the program meets end of file at once instead of waiting at the terminal.
  writeFile(folder / "stdin.txt", input);
  // The redirections come after cd, so their names are relative to folder; each run there
  // overwrites them.
  const std::string line = "cd '" + folder.string() + "' && " + command +
                           " < stdin.txt > stdout.txt 2> stderr.txt";
  const int raw = std::system(line.c_str());
  // system returns a wait status, from which WEXITSTATUS takes the exit code.
  return Run{WEXITSTATUS(raw), readFile(folder / "stdout.txt"), readFile(folder / "stderr.txt")};
}

// Relative paths are resolved in folder, because run changes into it first.
Run femtoolMesh(const std::filesystem::path& folder, const std::string& mesh,
                const std::string& program, const std::string& setup, const std::string& deck) {
  return run(folder, std::string(FEMTOOL_EXE) + " mesh '" + mesh + "' --program " + program +
                         " --setup '" + setup + "' -o '" + deck + "'");
}

std::string examples() { return EXAMPLES_DIR; }

std::string program(const std::string& name) {
  if (name == "korvel") return KORVEL_EXE;
  if (name == "tessan") return TESSAN_EXE;
  // Any name other than the two above leads here.
  return UMBRIK_EXE;
}

// Node (c, r) lies at x = c, y = r. Both counts must be at least 2 to give an element.
std::string gridMesh(int columns, int rows) {
  std::ostringstream m;
  m << "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$PhysicalNames\n3\n2 1 \"body\"\n1 2 \"left\"\n"
       "1 3 \"right\"\n$EndPhysicalNames\n$Nodes\n" << columns * rows << "\n";
  auto node = [&](int c, int r) { return r * columns + c + 1; };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) m << node(c, r) << " " << c << " " << r << " 0\n";
  // Quadrilaterals plus the edges of both sides: for 28 x 4, 81 + 6 = 87.
  m << "$EndNodes\n$Elements\n" << (columns - 1) * (rows - 1) + 2 * (rows - 1) << "\n";
  int e = 0;
  for (int r = 0; r + 1 < rows; ++r) {
    m << ++e << " 1 2 2 1 " << node(0, r) << " " << node(0, r + 1) << "\n";
    m << ++e << " 1 2 3 2 " << node(columns - 1, r) << " " << node(columns - 1, r + 1) << "\n";
  }
  // Corners run counter-clockwise, and e carries on from the side edges.
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c)
      m << ++e << " 3 2 1 1 " << node(c, r) << " " << node(c + 1, r) << " " << node(c + 1, r + 1)
        << " " << node(c, r + 1) << "\n";
  m << "$EndElements\n";
  return m.str();
}

}  // namespace meshtest
