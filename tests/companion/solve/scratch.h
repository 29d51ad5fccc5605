// tests/companion/solve/scratch.h - a scratch folder for the decks a test generates, made fresh
// under /tmp and removed with the test.
#pragma once
#include <cstdlib>     // mkdtemp
#include <filesystem>  // std::filesystem
#include <fstream>     // std::ofstream
#include <string>      // std::string

namespace femtool::solve::test {

struct Scratch {
  std::filesystem::path folder = made();
  Scratch() = default;
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() { std::filesystem::remove_all(folder); }

  // write - text into the folder as name; the path.
  std::string write(const std::string& name, const std::string& text) const {
    const std::filesystem::path p = folder / name;
    std::ofstream(p) << text;
    return p.string();
  }

 private:
  static std::filesystem::path made() {
    std::string pattern = (std::filesystem::temp_directory_path() / "femtool-solve-scratch-XXXXXX").string();
    return mkdtemp(pattern.data());
  }
};

}  // namespace femtool::solve::test
