// companion/mesh/setup.h - what a mesh cannot say: the setup file of femtool mesh, read.
// readSetup takes a TOML file and the target program and fills a plain Setup; every message it
// leaves in `errors` names the file and the line. Materials and boundaries keep the order in
// which the file gives them, which is the order of the deck's material numbers and lists.
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/model/program.h"

namespace femtool::mesh {

struct SetupMaterial {
  std::string name;            // physical group that holds the material's elements
  int line = 0;                // line of its table in the setup file
  std::vector<double> values;  // korvel E PR RHO THICK; tessan 3 properties; umbrik K C_MV RO_DEN MATDENS
  double area = 1.0;           // umbrik: cross-section area of its elements
};

struct SetupBoundary {
  std::string name;            // physical group of curves or points
  int line = 0;                // line of its table in the setup file
  bool fixX = false, fixY = false;      // korvel: components held
  double dispX = 0.0, dispY = 0.0;      // korvel: their prescribed displacements
  bool hasLoad = false;
  double loadX = 0.0, loadY = 0.0;      // nodal load on every node (umbrik: loadX)
  bool hasTraction = false;
  double tracX = 0.0, tracY = 0.0;      // korvel: edge intensity; umbrik: traction (tracX)
  bool hasPressure = false;
  double pressure = 0.0;                // korvel: normal pressure pushing into the body
  bool hasValue = false;
  double value = 0.0;                   // tessan, umbrik: prescribed nodal value
  bool lineOfFlow = false;              // tessan: report the flow across this curve
};

struct SetupTime {
  bool present = false;
  int line = 0;
  double step = 0.0, total = 0.0;       // umbrik DT and TTOTAL
  std::vector<double> output;           // output times
  double initial = 0.0;                 // initial value of every node
};

struct Setup {
  std::string file;                     // the setup file's name, for messages
  std::string title;
  int NTYPE = 0;                        // korvel idealization, tessan and umbrik problem type
  int NBODY = 0;                        // korvel, umbrik: 1 self-weight
  char axis = 0;                        // umbrik: 'x', 'y' or 'z'; 0 the longest extent
  std::vector<SetupMaterial> materials;
  std::vector<SetupBoundary> boundaries;
  SetupTime time;
};

// readSetup - reads `path` for `program`; false with messages in `errors` when it is malformed.
bool readSetup(const std::string& path, Program program, Setup& setup,
               std::vector<std::string>& errors);

}  // namespace femtool::mesh
