// tests/recordio/deck_folder.h - a temporary folder for the files of one test.
// write() puts a file there byte for byte, read() gives one back; the folder goes with the test.
#pragma once
#include <filesystem>  // temp_directory_path, create_directory, remove_all
#include <fstream>     // std::ofstream, std::ifstream
#include <iterator>    // std::istreambuf_iterator
#include <random>      // std::random_device
#include <string>

namespace recordio {

class DeckFolder {
 public:
  DeckFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("recordio_test_" + std::to_string(seed()));
    std::filesystem::create_directory(path_);
  }
  ~DeckFolder() { std::filesystem::remove_all(path_); }
  DeckFolder(const DeckFolder&) = delete;
  DeckFolder& operator=(const DeckFolder&) = delete;

  // file - the full name of a file of the folder.
  std::string file(const std::string& name) const { return (path_ / name).string(); }

  std::string write(const std::string& name, const std::string& bytes) const {
    std::ofstream(file(name), std::ios::binary) << bytes;
    return file(name);
  }

  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path path_;
};

}  // namespace recordio
