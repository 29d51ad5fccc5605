// companion/mesh/build_umbrik.cpp - the umbrik deck from the numbered chain and the setup.
// umbrik joins element e to nodes e and e + 1 and measures along one coordinate, so the line
// elements must form one unbranched chain, numbered from the end with the lower coordinate,
// and the coordinate must grow along it. A held node (value) takes KODE 1; a load goes on
// DISP_FORCE of a free node; a traction gives one card per element of its curves.
#include <algorithm>  // std::max, std::min, std::all_of
#include <cmath>      // std::fabs
#include <string>     // std::string, std::to_string

#include "companion/mesh/decks.h"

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

}  // namespace

bool buildUmbrik(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                 UmbrikDeck& deck, std::vector<std::string>& errors) {
  deck = UmbrikDeck{};
  if (!checkChain(setup, mesh, errors)) return false;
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
      return false;
    }
  }
  deck.TITLE = setup.title;
  deck.NTYPE = setup.NTYPE;
  deck.NBODY = setup.NBODY;
  deck.MBAND = mesh.numbering.differenceAfter + 1;
  for (const SetupMaterial& m : setup.materials)
    deck.materials.push_back({m.values[0], m.values[1], m.values[2], m.values[3]});
  for (int n = 1; n <= count; ++n) deck.nodes.push_back(UmbrikNode{0, along[n - 1], 0.0});
  for (int e = 1; e < count; ++e) {
    const int material = mesh.cells[e - 1].material;
    deck.elements.push_back(UmbrikElement{e, e + 1, material, setup.materials[material - 1].area});
  }

  bool ok = true;
  std::vector<std::string> by(count);  // group that set each node
  for (const PlacedBoundary& pb : placed.boundaries) {
    const SetupBoundary& b = *pb.setup;
    for (std::size_t tag : pb.nodes) {
      if (!b.hasValue && !b.hasLoad) break;
      const int n = mesh.number.at(tag);
      UmbrikNode& node = deck.nodes[n - 1];
      const bool clash = !by[n - 1].empty() &&
                         (b.hasValue ? node.KODE == 0 || node.DISP_FORCE != b.value : node.KODE != 0);
      if (clash) {
        errors.push_back(setup.file + ": node " + std::to_string(n) + " is set by \"" + by[n - 1] +
                         "\" and by \"" + b.name + "\" in ways that clash");
        ok = false;
        continue;
      }
      node.KODE = b.hasValue ? 1 : 0;
      node.DISP_FORCE = b.hasValue ? b.value : node.DISP_FORCE + b.loadX;
      by[n - 1] = b.name;
    }
    if (b.hasTraction) {
      if (pb.segments.empty()) {
        errors.push_back(setup.file + ":" + std::to_string(b.line) + ": traction of [boundary." +
                         b.name + "] needs a curve, and \"" + b.name + "\" holds none");
        ok = false;
      }
      for (const auto& s : pb.segments)
        deck.tractions.push_back(UmbrikTraction{
            std::min(mesh.number.at(s[0]), mesh.number.at(s[1])), b.tracX});
    }
  }
  if (setup.NTYPE >= 3) {
    deck.DT = setup.time.step;
    deck.TTOTAL = setup.time.total;
    deck.TOUT = setup.time.output;
    deck.initial = setup.time.initial;
  }
  return ok;
}

}  // namespace femtool::mesh
