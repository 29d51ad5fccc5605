// companion/mesh/write_decks.cpp - a deck's text to its file, complete or not at all.
#include "companion/mesh/write_decks.h"

#include <unistd.h>  // getpid

#include <cstdio>   // std::rename, std::remove
#include <fstream>  // std::ofstream

namespace femtool::mesh {

bool writeText(const std::string& path, const std::string& text) {
  const std::string part = path + ".part" + std::to_string(::getpid());
  bool ok = false;
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file << text;
    ok = static_cast<bool>(file.flush());
  }
  ok = ok && std::rename(part.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(part.c_str());
  return ok;
}

}  // namespace femtool::mesh
