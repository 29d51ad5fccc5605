// companion/model/model.h - the neutral model every subcommand works on, whatever the program.
// Nodes and elements keep the deck's 1-based numbers: nodes[n - 1] is node n. A value of 0 in
// a deck-line table means the entry was generated, not read from a card of its own.
// Results are named arrays per node or per element; a Model holds one ResultSet per printed
// time (umbrik) or one for a steady solution, and none before a solution. Beside the report's
// 32-bit numbers a result set holds the same results from the program's double shadow, where
// the program has one, with the measured loss of each printed kind. The system is the program's
// own, in double precision: its element matrices and load vector before the prescribed values.
#pragma once
#include <array>   // std::array
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/model/element_shapes.h"
#include "companion/model/linear_system.h"
#include "companion/model/program.h"

namespace femtool {

struct Point {
  double x = 0, y = 0;  // R/X and Z/Y, or 0 and Y for umbrik
};

struct Element {
  std::array<int, kMostCorners> corners{};  // node numbers, counter-clockwise; umbrik uses the first two
  int cornerCount = 4;           // 4 quadrilateral, 3 when corner 4 repeats corner 3, 2 line
  int material = 0;
};

// A prescribed value: component 0 is R/X (or the scalar), 1 is Z/Y.
struct Support {
  int node = 0, component = 0;
  double value = 0;
};

struct NodalLoad {
  int node = 0;
  double fx = 0, fy = 0;  // umbrik and tessan use fx only
};

// A linearly varying edge load from node I to node J (korvel surface loads, umbrik tractions
// on element nodeI..nodeJ with px the load per length).
struct EdgeLoad {
  int nodeI = 0, nodeJ = 0;
  double xi = 0, xj = 0, yi = 0, yj = 0;
  int line = 0;
};

// A line of flow of tessan: its elements in deck order and the total the report prints.
struct FlowLine {
  std::vector<int> elements;
  std::vector<double> flows;  // per element, as reported
  double total = 0;
};

struct Field {
  std::string name;     // lower_snake, no units
  int components = 1;   // values per node or element
  std::vector<double> values;  // components * count, entity-major
};

// A reaction: the force (or flux) that a prescribed component takes, (K u - f) there.
struct Reaction {
  int node = 0, component = 0;
  double value = 0;
};

// The largest magnitude of a result and where it occurs.
struct Extreme {
  std::string field;
  double value = 0;
  bool atNode = true;
  int number = 0;  // node or element
};

// The loss of one kind of printed result, as the program measures it against its double shadow:
// max |r32 - r64| over the kind divided by the kind's scale, and the node or element where the
// difference is largest (0 when none differs).
struct Loss {
  std::string kind;   // the program's name of the kind: "displacements", "centroid stresses", ...
  std::string place;  // "node" or "element"
  double value = 0;
  int at = 0;
};

// The stresses of one element at its 2 x 2 Gauss points from the double solution, components
// R/X, Z/Y, shear and the fourth normal stress (the hoop stress about the axis; across the plane
// nu (sx + sy) in plane strain, 0 in plane stress), with the points, the shape functions of the
// four corners there and the integration weights (det J times the thickness, times r about the
// axis).
struct GaussStresses {
  double x[4], y[4], sigma[4][4], N[4][4], weight[4];
};

// The results of the program's double shadow: the same system solved in double from the deck's
// values as the program holds them, and what the program derives from the solution.
struct DoubleResults {
  std::vector<double> values;               // the primary unknowns, laid out as the primary node field
  std::vector<Field> elementFields;         // korvel: the centroid stresses, under the printed names
  std::vector<GaussStresses> gaussStresses; // korvel: every element's, for the recovered stresses
  std::vector<Loss> losses;                 // per printed kind, in the program's order
};

struct ResultSet {
  std::string label;               // "steady", "t = 0.5", ...
  double time = 0;
  std::vector<Field> nodeFields;
  std::vector<Field> elementFields;
  std::vector<std::pair<std::string, double>> scalars;  // torque, degree, equilibrium sums, ...
  std::vector<Reaction> reactions;
  std::vector<Extreme> maxima;
  DoubleResults shadow;  // empty where the program has no double shadow
};

struct Model {
  Program program = Program::Korvel;
  std::string title;
  int problem = 0;     // tessan problem number, 0 otherwise
  int NTYPE = 0;       // the deck's problem type or idealisation
  int components = 2;  // unknowns per node: 2 korvel, 1 tessan and umbrik
  std::vector<Point> nodes;
  std::vector<Element> elements;
  bool bodyForce = false;              // korvel and umbrik: NBODY = 1
  std::vector<double> elementArea;     // umbrik: cross-section area of each element
  std::vector<double> initialValues;   // umbrik types 3 and 4: the initial value of each node
  std::vector<double> materialValues;  // per material, the deck's reals in order
  int materialStride = 0;              // reals per material
  std::vector<Support> supports;
  std::vector<NodalLoad> loads;
  std::vector<EdgeLoad> edgeLoads;
  std::vector<FlowLine> flowLines;
  std::vector<int> nodeLine;     // deck line of each node's card, 0 when generated
  std::vector<int> elementLine;  // deck line of each element's card, 0 when generated
  int countsLine = 0;            // deck line of the counts card
  std::vector<double> outputTimes;  // umbrik
  int timesLine = 0;                // deck line of the output times
  double DT = 0, TTOTAL = 0;        // umbrik
  std::vector<ResultSet> results;
  bool typeKnown = true;  // false: results read back from a file whose fields do not tell NTYPE
  LinearSystem system;  // the assembled system in double, before the prescribed values; n = 0: none
};

// findField - the named field of a result set, or nullptr.
inline const Field* findField(const std::vector<Field>& fields, const std::string& name) {
  for (const Field& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

// cardLine - the deck line of entry index, or for a generated entry the line of the card that
// generated it (the next card read); 0 when there is none.
inline int cardLine(const std::vector<int>& lines, size_t index) {
  for (size_t k = index; k < lines.size(); ++k)
    if (lines[k] != 0) return lines[k];
  return 0;
}

}  // namespace femtool
