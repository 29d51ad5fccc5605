// tests/companion/solve/vtu_pair.cpp - vtu_pair DECK FOLDER: the deck's results (the in-process
// run with the derived results, as femtool export gives them) written by the ASCII writer to
// FOLDER/ascii_<k>.vtu and by the binary one to FOLDER/binary_<k>.vtu, for the last result set
// of each problem k; meshio reads both back (vtu_meshio.py).
#include <fstream>   // std::ofstream
#include <iostream>  // std::cerr
#include <string>    // std::string

#include "companion/deck/load_models.h"
#include "companion/export/vtu.h"
#include "companion/export/vtu_binary.h"
#include "companion/model/derived.h"

int main(int argc, char** argv) {
  using namespace femtool;
  if (argc != 3) return 1;
  std::vector<Model> models;
  int failStatus = 1;
  if (!loadModels(argv[1], "", Needed::Results, models, std::cerr, failStatus)) return failStatus;
  for (size_t k = 0; k < models.size(); ++k) {
    Model& m = models[k];
    addDerivedResults(m, Refinement::Double);
    const ResultSet* r = m.results.empty() ? nullptr : &m.results.back();
    std::string stem = std::string(argv[2]) + "/";
    std::ofstream ascii(stem + "ascii_" + std::to_string(k + 1) + ".vtu");
    writeVtu(m, r, ascii);
    std::ofstream binary(stem + "binary_" + std::to_string(k + 1) + ".vtu", std::ios::binary);
    if (!writeVtuBinary(m, r, binary) || !ascii || !binary) return 1;
  }
  return 0;
}
