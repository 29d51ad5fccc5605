// companion/mesh/build_umbrik.cpp - the umbrik deck from the numbered chain and the setup.
// umbrik joins element e to nodes e and e + 1 and measures along one coordinate, so the line
// elements must form one unbranched chain, numbered from the end with the lower coordinate,
// and the coordinate must grow along it. A held node (value) takes KODE 1; a load goes on
// DISP_FORCE of a free node; a traction gives one card per element of its curves. What the
// boundaries ask is gathered in double, then stored in onedim::Deck once the counts fit its tables.
#include <algorithm>  // std::max, std::min, std::all_of
#include <cmath>      // std::fabs
#include <string>     // std::string, std::to_string

#include "companion/mesh/card_text.h"
#include "companion/mesh/decks.h"
#include "companion/mesh/model_header.h"
#include "companion/mesh/program_limits.h"
#include "companion/mesh/write_decks.h"
#include "companion/model/node_codes.h"

namespace femtool::mesh {
namespace {

// The axis the setup names, or the one along which the chain extends most.
char chooseAxis(const Setup& setup, const NumberedMesh& mesh) {
  if (setup.axis != 0) return setup.axis;
  const std::vector<double>* coords[] = {&mesh.x, &mesh.y, &mesh.z};
  char axis = 'x';
  double widest = -1.0;
  for (int a = 0; a < 3; ++a) {
    const auto [low, high] = std::minmax_element(coords[a]->begin(), coords[a]->end());
    if (*high - *low > widest) {
      widest = *high - *low;
      axis = static_cast<char>('x' + a);
    }
  }
  return axis;
}

// Element e must join nodes e and e + 1; the cells are sorted by their lower node already.
bool checkChain(const Setup& setup, const NumberedMesh& mesh, std::vector<std::string>& errors) {
  const int nodes = static_cast<int>(mesh.x.size());
  bool chain = static_cast<int>(mesh.cells.size()) == nodes - 1;
  for (std::size_t e = 0; chain && e < mesh.cells.size(); ++e) {
    const int low = std::min(mesh.cells[e].n[0], mesh.cells[e].n[1]);
    const int high = std::max(mesh.cells[e].n[0], mesh.cells[e].n[1]);
    chain = low == static_cast<int>(e) + 1 && high == low + 1;
  }
  if (!chain)
    errors.push_back(setup.file + ": umbrik needs one unbranched chain of line elements; the mesh has " +
                     std::to_string(nodes) + " nodes and " + std::to_string(mesh.cells.size()) +
                     " elements that do not form one");
  return chain;
}

// What the boundaries ask of one node, and the group that asked it.
struct NodeSetting {
  int KODE = 0;
  double DISP_FORCE = 0.0;
  std::string by;
};

// A traction card: the element loaded and its load per unit length.
struct Traction {
  int TRELEM;
  double TRAC;
};

// The prescribed values, nodal loads and tractions the boundaries ask for.
bool applyBoundaries(const Setup& setup, const PlacedMesh& placed, const NumberedMesh& mesh,
                     std::vector<NodeSetting>& nodes, std::vector<Traction>& tractions,
                     std::vector<std::string>& errors) {
  bool ok = true;
  for (const PlacedBoundary& pb : placed.boundaries) {
    const SetupBoundary& b = *pb.setup;
    for (std::size_t tag : pb.nodes) {
      if (!b.hasValue && !b.hasLoad) break;
      const int n = mesh.number.at(tag);
      NodeSetting& node = nodes[n - 1];
      const bool clash = !node.by.empty() &&
                         (b.hasValue ? node.KODE == 0 || node.DISP_FORCE != b.value : node.KODE != 0);
      if (clash) {
        errors.push_back(setup.file + ": node " + std::to_string(n) + " is set by \"" + node.by +
                         "\" and by \"" + b.name + "\" in ways that clash");
        ok = false;
        continue;
      }
      node.KODE = b.hasValue ? 1 : 0;
      node.DISP_FORCE = b.hasValue ? b.value : node.DISP_FORCE + b.loadX;
      node.by = b.name;
    }
    if (b.hasTraction) {
      if (pb.segments.empty()) {
        errors.push_back(setup.file + ":" + std::to_string(b.line) + ": traction of [boundary." +
                         b.name + "] needs a curve, and \"" + b.name + "\" holds none");
        ok = false;
      }
      for (const auto& s : pb.segments)
        tractions.push_back(Traction{std::min(mesh.number.at(s[0]), mesh.number.at(s[1])), b.tracX});
    }
  }
  return ok;
}

// One area for all elements (IAREA 1) unless two of them differ (IAREA 3, one per element).
int areaOption(const Setup& setup, const NumberedMesh& mesh) {
  if (mesh.cells.empty()) return 1;
  for (const NumberedCell& c : mesh.cells)
    if (setup.materials[c.material - 1].area != setup.materials[mesh.cells.front().material - 1].area)
      return 3;
  return 1;
}

// The materials, nodes, elements, areas, tractions and time data into the deck's tables.
bool fillTables(const Setup& setup, const NumberedMesh& mesh, const std::vector<double>& along,
                const std::vector<NodeSetting>& nodes, const std::vector<Traction>& tractions,
                onedim::Deck& d, std::vector<std::string>& errors) {
  DeckReals reals{errors};
  for (int m = 1; m <= d.NUMMAT; ++m)
    reals.row(setup.materials[m - 1].values, umbrikMaterialLine(d, m),
              {&d.K[m], &d.C_MV[m], &d.RO_DEN[m], &d.MATDENS[m]});
  for (int n = 1; n <= d.NUMNP; ++n) {
    d.KODE[n] = nodes[n - 1].KODE;
    d.Y[n] = reals.real(along[n - 1], umbrikNodeLine(d, n));
    d.DISP_FORCE[n] = reals.real(nodes[n - 1].DISP_FORCE, umbrikNodeLine(d, n));
  }
  for (int e = 1; e < d.NUMNP; ++e) {
    d.NODE_I[e] = e;
    d.NODE_J[e] = e + 1;
    d.MTYPE[e] = mesh.cells[e - 1].material;
    d.AREA[e] = reals.real(setup.materials[d.MTYPE[e] - 1].area, umbrikAreaLine(d, e));
  }
  for (int k = 1; k <= d.NUMTC; ++k) {
    d.TRELEM[k] = tractions[k - 1].TRELEM;
    d.TRAC[k] = reals.real(tractions[k - 1].TRAC, umbrikTractionLine(d, k));
  }
  if (d.NTYPE < 3) return reals.ok;
  d.DT = reals.real(setup.time.step, umbrikTimeLine(d));
  d.TTOTAL = reals.real(setup.time.total, umbrikTimeLine(d));
  d.INIOPT = 1;
  for (int k = 1; k <= d.NTIME; ++k) d.TOUT[k] = reals.real(setup.time.output[k - 1], umbrikOutputLine(d, k));
  const float initial = reals.real(setup.time.initial, umbrikInitialLine(d));
  for (int n = 1; n <= d.NUMNP; ++n) d.VINIT[n] = initial;
  return reals.ok;
}

// chainAlong - the coordinate along the chain, which must be one, numbered from its lower end
// (the numbering reversed when it is not) and growing; nullptr with the message when it is not.
const std::vector<double>* chainAlong(const Setup& setup, NumberedMesh& mesh, std::vector<std::string>& errors) {
  if (!checkChain(setup, mesh, errors)) return nullptr;
  const char axis = chooseAxis(setup, mesh);
  const std::vector<double>& along = axis == 'x' ? mesh.x : axis == 'y' ? mesh.y : mesh.z;
  const int count = static_cast<int>(along.size());
  if (along.front() > along.back()) {  // number from the lower end
    std::vector<int> reversed(count);
    for (int n = 1; n <= count; ++n) reversed[n - 1] = count + 1 - n;
    renumberAs(reversed, mesh);
  }
  for (int n = 2; n <= count; ++n) {
    if (!(along[n - 1] > along[n - 2])) {
      errors.push_back(setup.file + ": the chain does not run straight along " + std::string(1, axis) +
                       ": node " + std::to_string(n) + " lies at " + std::to_string(along[n - 1]) +
                       ", node " + std::to_string(n - 1) + " at " + std::to_string(along[n - 2]) +
                       (setup.axis == 0 ? " (set axis in the setup)" : ""));
      return nullptr;
    }
  }
  return &along;
}

}  // namespace

bool gatherUmbrik(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                  Model& model, std::vector<std::string>& errors) {
  model = Model{};
  const std::vector<double>* along = chainAlong(setup, mesh, errors);
  if (!along) return false;
  const int count = static_cast<int>(along->size());
  std::vector<NodeSetting> nodes(count);
  std::vector<Traction> tractions;
  if (!applyBoundaries(setup, placed, mesh, nodes, tractions, errors)) return false;
  Model& m = model;
  modelHeader(setup, Program::Umbrik, 1, 4, m);
  for (int n = 1; n <= count; ++n) {
    m.nodes.push_back({0, (*along)[n - 1]});
    addUmbrikCode(m, n, nodes[n - 1].KODE, nodes[n - 1].DISP_FORCE);
  }
  for (int e = 1; e < count; ++e) {
    const int material = mesh.cells[e - 1].material;
    m.elements.push_back({{e, e + 1, 0, 0}, 2, material});
    m.elementArea.push_back(setup.materials[material - 1].area);
  }
  for (const Traction& t : tractions) m.edgeLoads.push_back({t.TRELEM, t.TRELEM + 1, t.TRAC, t.TRAC, 0, 0, 0});
  if (setup.NTYPE >= 3) {
    m.outputTimes = setup.time.output;
    m.DT = setup.time.step;
    m.TTOTAL = setup.time.total;
    m.initialValues.assign(m.nodes.size(), setup.time.initial);
  }
  m.nodeLine.assign(m.nodes.size(), 0);
  m.elementLine.assign(m.elements.size(), 0);
  return true;
}

bool buildUmbrik(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                 onedim::Deck& deck, std::vector<std::string>& errors) {
  deck = onedim::Deck{};
  const std::vector<double>* chain = chainAlong(setup, mesh, errors);
  if (!chain) return false;
  const std::vector<double>& along = *chain;
  const int count = static_cast<int>(along.size());
  std::vector<NodeSetting> nodes(count);
  std::vector<Traction> tractions;
  if (!applyBoundaries(setup, placed, mesh, nodes, tractions, errors)) return false;

  fillTitle(setup.title, deck.TITLE, sizeof deck.TITLE);
  deck.NUMNP = count;
  deck.NUMMAT = static_cast<int>(setup.materials.size());
  deck.NUMTC = static_cast<int>(tractions.size());
  deck.NBODY = setup.NBODY;
  deck.NTYPE = setup.NTYPE;
  deck.MBAND = mesh.numbering.differenceAfter + 1;  // umbrik's band: the largest difference + 1
  deck.NTIME = setup.NTYPE >= 3 ? static_cast<int>(setup.time.output.size()) : 0;
  deck.IAREA = areaOption(setup, mesh);
  return checkUmbrikLimits(deck, errors) && fillTables(setup, mesh, along, nodes, tractions, deck, errors);
}

}  // namespace femtool::mesh
