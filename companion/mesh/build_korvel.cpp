// companion/mesh/build_korvel.cpp - the korvel deck from the numbered mesh and the setup.
// Boundaries act node by node: held components add up over the groups a node is in, and so do
// nodal loads; a component cannot be both held and loaded, nor held at two values. Edge loads
// become one surface load per line element of the group, from I to J counter-clockwise in the
// element that owns the side, so a pressure knows which way is into the body. What the
// boundaries ask is summed in double, then stored in korvel::Deck once the counts fit its tables.
#include <cmath>   // std::hypot, std::fabs
#include <string>  // std::string, std::to_string

#include "companion/mesh/card_text.h"
#include "companion/mesh/cell_edges.h"
#include "companion/mesh/decks.h"
#include "companion/mesh/model_header.h"
#include "companion/mesh/program_limits.h"
#include "companion/mesh/write_decks.h"
#include "companion/model/node_codes.h"

namespace femtool::mesh {
namespace {

struct NodeState {
  bool fixX = false, fixY = false;
  double UX = 0.0, UY = 0.0;      // displacement when held, load otherwise
  bool loadX = false, loadY = false;
  // the group that held or loaded the component (the setup's name: 160,801 nodes cleared two
  // strings each in 4 ms)
  const std::string* byX = nullptr;
  const std::string* byY = nullptr;
};

// One component of one node: held at `value`, or loaded by `value`.
bool setComponent(bool hold, double value, const std::string& group, bool& fixed, bool& loaded,
                  double& slot, const std::string*& by, int node, char axis, const Setup& setup,
                  std::vector<std::string>& errors) {
  const std::string where = setup.file + ": node " + std::to_string(node) + ", " + axis + ": ";
  if (hold) {
    if (loaded) {
      errors.push_back(where + "held by \"" + group + "\" and loaded by \"" + *by + "\"");
      return false;
    }
    if (fixed && slot != value) {
      errors.push_back(where + "held at two displacements, by \"" + *by + "\" and \"" + group + "\"");
      return false;
    }
    fixed = true;
    slot = value;
  } else {
    if (fixed) {
      errors.push_back(where + "loaded by \"" + group + "\" and held by \"" + *by + "\"");
      return false;
    }
    loaded = true;
    slot += value;
  }
  by = &group;
  return true;
}

bool applyNodes(const Setup& setup, const PlacedMesh& placed, const NumberedMesh& mesh,
                std::vector<NodeState>& state, std::vector<std::string>& errors) {
  bool ok = true;
  for (const PlacedBoundary& pb : placed.boundaries) {
    const SetupBoundary& b = *pb.setup;
    for (std::size_t tag : pb.nodes) {
      const int n = mesh.number.at(tag);
      NodeState& s = state[n - 1];
      if (b.fixX) ok = setComponent(true, b.dispX, b.name, s.fixX, s.loadX, s.UX, s.byX, n, 'x', setup, errors) && ok;
      if (b.fixY) ok = setComponent(true, b.dispY, b.name, s.fixY, s.loadY, s.UY, s.byY, n, 'y', setup, errors) && ok;
      if (b.hasLoad && b.loadX != 0.0)
        ok = setComponent(false, b.loadX, b.name, s.fixX, s.loadX, s.UX, s.byX, n, 'x', setup, errors) && ok;
      if (b.hasLoad && b.loadY != 0.0)
        ok = setComponent(false, b.loadY, b.name, s.fixY, s.loadY, s.UY, s.byY, n, 'y', setup, errors) && ok;
    }
  }
  return ok;
}

// A surface load: the side from I to J (counter-clockwise in its element) and its intensities.
struct EdgeLoad {
  int I, J;
  double XI, XJ, YI, YJ;
};

// One surface load per line element of every group with a traction or a pressure.
bool applyEdges(const Setup& setup, const PlacedMesh& placed, const NumberedMesh& mesh,
                std::vector<EdgeLoad>& loads, std::vector<std::string>& errors) {
  const auto sides = sidesOf(mesh.cells);
  for (const PlacedBoundary& pb : placed.boundaries) {
    const SetupBoundary& b = *pb.setup;
    if (!b.hasTraction && !b.hasPressure) continue;
    if (pb.segments.empty()) {
      errors.push_back(setup.file + ":" + std::to_string(b.line) + ": [boundary." + b.name +
                       "] loads edges, but \"" + b.name + "\" holds no curve");
      return false;
    }
    for (const auto& segment : pb.segments) {
      const int a = mesh.number.at(segment[0]), c = mesh.number.at(segment[1]);
      CellSide side{};
      if (!findSide(sides, a, c, side)) {
        errors.push_back(setup.file + ": edge " + std::to_string(a) + "-" + std::to_string(c) +
                         " of \"" + b.name + "\" is no side of an element");
        return false;
      }
      const double dx = mesh.x[side.to - 1] - mesh.x[side.from - 1];
      const double dy = mesh.y[side.to - 1] - mesh.y[side.from - 1];
      const double length = std::hypot(dx, dy);
      // Outward normal of a counter-clockwise side: (dy, -dx) / length; pressure acts against it.
      const double px = b.hasPressure ? -b.pressure * dy / length : 0.0;
      const double py = b.hasPressure ? b.pressure * dx / length : 0.0;
      const double tx = (b.hasTraction ? b.tracX : 0.0) + px;
      const double ty = (b.hasTraction ? b.tracY : 0.0) + py;
      loads.push_back(EdgeLoad{side.from, side.to, tx, tx, ty, ty});
    }
  }
  return true;
}

// The materials, nodes, elements and surface loads into the deck's tables, in deck order.
bool fillTables(const Setup& setup, const NumberedMesh& mesh, const std::vector<NodeState>& state,
                const std::vector<EdgeLoad>& loads, korvel::Deck& d, std::vector<std::string>& errors) {
  DeckReals reals{errors};
  for (int m = 1; m <= d.NUMMAT; ++m)
    reals.row(setup.materials[m - 1].values, korvelMaterialLine(d, m),
              {&d.E[m], &d.PR[m], &d.RHO[m], &d.THICK[m]});
  for (int n = 1; n <= d.NUMNP; ++n) {
    const NodeState& s = state[n - 1];
    const int line = korvelNodeLine(d, n);
    d.KODE[n] = (s.fixX ? 1 : 0) + (s.fixY ? 2 : 0);
    d.X[n] = reals.real(mesh.x[n - 1], line);
    d.Y[n] = reals.real(mesh.y[n - 1], line);
    d.UX[n] = reals.real(s.UX, line);
    d.UY[n] = reals.real(s.UY, line);
  }
  for (int m = 1; m <= d.NUMEL; ++m) {
    const NumberedCell& c = mesh.cells[m - 1];
    for (int k = 1; k <= korvel::kCorners; ++k) d.NOD[m][k] = c.n[k - 1];
    d.NOD[m][korvel::kElementMaterial] = c.material;
  }
  for (int k = 1; k <= d.NUMSL; ++k) {
    const EdgeLoad& l = loads[k - 1];
    const int line = korvelLoadLine(d, k);
    d.NODI[k] = l.I;
    d.NODJ[k] = l.J;
    d.XI[k] = reals.real(l.XI, line);
    d.XJ[k] = reals.real(l.XJ, line);
    d.YI[k] = reals.real(l.YI, line);
    d.YJ[k] = reals.real(l.YJ, line);
  }
  return reals.ok;
}

// radiiAtLeastZero - about the axis every node at a radius of 0 or more.
bool radiiAtLeastZero(const Setup& setup, const NumberedMesh& mesh, std::vector<std::string>& errors) {
  bool ok = true;
  for (std::size_t i = 0; i < mesh.x.size(); ++i)
    if (setup.NTYPE == 3 && mesh.x[i] < 0.0) {
      errors.push_back(setup.file + ": node " + std::to_string(i + 1) + " lies at radius " +
                       std::to_string(mesh.x[i]) + "; in axisymmetry x is the radius, 0 or more");
      ok = false;
    }
  return ok;
}

// askedOf - what the boundaries ask of the nodes and the edges, every condition that cannot be
// placed left as a message in errors.
bool askedOf(const Setup& setup, const PlacedMesh& placed, const NumberedMesh& mesh,
             std::vector<NodeState>& state, std::vector<EdgeLoad>& loads, std::vector<std::string>& errors) {
  state.assign(mesh.x.size(), NodeState{});
  bool ok = applyNodes(setup, placed, mesh, state, errors);
  ok = radiiAtLeastZero(setup, mesh, errors) && ok;
  ok = applyEdges(setup, placed, mesh, loads, errors) && ok;
  return ok;
}

}  // namespace

bool gatherKorvel(const Setup& setup, const PlacedMesh& placed, const NumberedMesh& mesh,
                  Model& model, std::vector<std::string>& errors) {
  model = Model{};
  std::vector<NodeState> state;
  std::vector<EdgeLoad> loads;
  if (!askedOf(setup, placed, mesh, state, loads, errors)) return false;
  Model& m = model;
  modelHeader(setup, Program::Korvel, 2, 4, m);
  m.nodes.reserve(mesh.x.size());
  m.elements.reserve(mesh.cells.size());
  for (std::size_t i = 0; i < mesh.x.size(); ++i) {
    const NodeState& s = state[i];
    m.nodes.push_back({mesh.x[i], mesh.y[i]});
    addKorvelCode(m, static_cast<int>(i) + 1, (s.fixX ? 1 : 0) + (s.fixY ? 2 : 0), s.UX, s.UY);
  }
  for (const NumberedCell& c : mesh.cells) m.elements.push_back({c.n, c.n[3] == c.n[2] ? 3 : 4, c.material});
  for (const EdgeLoad& l : loads) m.edgeLoads.push_back({l.I, l.J, l.XI, l.XJ, l.YI, l.YJ, 0});
  m.nodeLine.assign(m.nodes.size(), 0);
  m.elementLine.assign(m.elements.size(), 0);
  return true;
}

bool buildKorvel(const Setup& setup, const PlacedMesh& placed, const NumberedMesh& mesh,
                 korvel::Deck& deck, int& IBAND, std::vector<std::string>& errors) {
  deck = korvel::Deck{};
  std::vector<NodeState> state;
  std::vector<EdgeLoad> loads;
  if (!askedOf(setup, placed, mesh, state, loads, errors)) return false;

  fillTitle(setup.title, deck.TITLE, sizeof deck.TITLE);
  deck.NUMNP = static_cast<int>(mesh.x.size());
  deck.NUMEL = static_cast<int>(mesh.cells.size());
  deck.NUMMAT = static_cast<int>(setup.materials.size());
  deck.NUMSL = static_cast<int>(loads.size());
  deck.NTYPE = setup.NTYPE;
  deck.NBODY = setup.NBODY;
  IBAND = korvel::bandOfDifference(mesh.numbering.differenceAfter);
  return checkKorvelLimits(deck, IBAND, errors) && fillTables(setup, mesh, state, loads, deck, errors);
}

}  // namespace femtool::mesh
