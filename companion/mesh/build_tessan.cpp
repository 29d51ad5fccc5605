// companion/mesh/build_tessan.cpp - the tessan deck from the numbered mesh and the setup.
// Every node of a group with a value enters the prescribed-value list once, in node order; a
// node that two groups hold at different values is an error. Each group marked as a line of
// flow becomes one line, the elements its curve crosses.
#include <map>     // std::map
#include <string>  // std::string, std::to_string

#include "companion/mesh/decks.h"
#include "fieldsolve/tables.h"  // tessan's band-width rule
#include "companion/mesh/flow_lines.h"

namespace femtool::mesh {

bool buildTessan(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                 TessanDeck& deck, std::vector<std::string>& errors) {
  deck = TessanDeck{};
  deck.TITLE = setup.title;
  deck.NTYPE = setup.NTYPE;
  for (const SetupMaterial& m : setup.materials)
    deck.materials.push_back({m.values[0], m.values[1], m.values[2]});
  for (std::size_t i = 0; i < mesh.x.size(); ++i) deck.nodes.push_back({mesh.x[i], mesh.y[i]});

  bool ok = true;
  std::map<int, std::pair<double, std::string>> held;  // node -> value and the group
  for (const PlacedBoundary& pb : placed.boundaries) {
    const SetupBoundary& b = *pb.setup;
    if (b.lineOfFlow) {
      std::vector<int> line = traceLine(pb.path, mesh);
      if (line.empty()) {
        errors.push_back(setup.file + ":" + std::to_string(b.line) + ": line of flow \"" + b.name +
                         "\" passes through no element; draw it across the mesh, not along "
                         "element sides");
        ok = false;
      }
      deck.lineNames.push_back(b.name);
      deck.lines.push_back(line);
    }
    if (!b.hasValue) continue;
    for (std::size_t tag : pb.nodes) {
      const int n = mesh.number.at(tag);
      auto [it, fresh] = held.try_emplace(n, b.value, b.name);
      if (!fresh && it->second.first != b.value) {
        errors.push_back(setup.file + ": node " + std::to_string(n) + " is held at two values, by \"" +
                         it->second.second + "\" and \"" + b.name + "\"");
        ok = false;
      }
    }
  }
  for (const auto& [n, value] : held) deck.values.push_back(TessanValue{n, value.first});
  for (const NumberedCell& c : mesh.cells) deck.elements.push_back(TessanElement{c.n, c.material});
  deck.NQYES = deck.lines.empty() ? 0 : 1;
  deck.MBAND = static_cast<int>(fieldsolve::bandOfDifference(mesh.numbering.differenceAfter));
  return ok;
}

}  // namespace femtool::mesh
