// companion/solve/solve_input.cpp - the models of femtool solve: from a mesh by femtool mesh's own
// stages (setup, import, placing, the program's deck tables) in the mesh file's numbering, since
// the sparse ordering needs no narrow band; from a deck by femtool's card readers without the
// table limits. A deck whose reader finds an error is not solved.
#include "companion/solve/solve_input.h"

#include <algorithm>   // std::max, std::lower_bound, std::binary_search
#include <filesystem>  // std::filesystem::file_size
#include <map>         // std::map

#include "companion/deck/deck_cards.h"
#include "companion/deck/deck_file.h"
#include "companion/mesh/decks.h"
#include "companion/mesh/gmsh_import.h"
#include "companion/mesh/numbered_mesh.h"
#include "companion/mesh/place_mesh.h"
#include "companion/mesh/setup.h"
#include "companion/model/node_codes.h"
#include "companion/solve/sparse_system.h"

namespace femtool::solve {

namespace {

// addPoint - the next node's coordinates.
void addPoint(mesh::NumberedMesh& n, const mesh::MeshNode& p) {
  n.x.push_back(p.x);
  n.y.push_back(p.y);
  n.z.push_back(p.z);
}

// fileNumbering - the placed mesh numbered as the file numbers it: nodes by ascending tag,
// elements in file order. The tags are ascending, so each node's number is its place among them
// (its tag's distance from the first when they run without a gap, as Gmsh numbers them). The
// map of numbers holds the nodes of the boundaries, the only ones the program's tables look up
// by tag (all 160,801 nodes of a large mesh took 8 ms to map).
mesh::NumberedMesh fileNumbering(const mesh::ImportedMesh& imported, const mesh::PlacedMesh& placed) {
  mesh::NumberedMesh n;
  const std::size_t count = placed.nodes.size();
  n.x.reserve(count);
  n.y.reserve(count);
  n.z.reserve(count);
  for (std::size_t tag : placed.nodes)  // every placed tag is a node
    addPoint(n, imported.nodes.nodes()[imported.nodes.place(tag)]);
  const bool dense = count > 0 && placed.nodes.back() - placed.nodes.front() + 1 == count;
  auto numberOf = [&placed, dense](std::size_t tag) {
    if (dense) return static_cast<int>(tag - placed.nodes.front()) + 1;
    const auto at = std::lower_bound(placed.nodes.begin(), placed.nodes.end(), tag);
    return static_cast<int>(at - placed.nodes.begin()) + 1;
  };
  for (const mesh::PlacedBoundary& b : placed.boundaries)
    for (std::size_t tag : b.nodes)  // a line of flow's own nodes need no number
      if (std::binary_search(placed.nodes.begin(), placed.nodes.end(), tag)) n.number[tag] = numberOf(tag);
  n.cells.reserve(placed.cells.size());
  for (const mesh::PlacedCell& c : placed.cells) {
    mesh::NumberedCell cell{c.corners, {}, c.material};
    const int corners = c.corners == 3 ? 4 : c.corners;  // a triangle repeats its third corner
    for (int k = 0; k < corners; ++k) cell.n[static_cast<size_t>(k)] = numberOf(c.node[static_cast<size_t>(k)]);
    n.cells.push_back(cell);
  }
  return n;
}

// walkChain - the node tags of a chain of line cells from one of its ends, with its cells in the
// order walked; false when the cells are no single unbranched open chain.
bool walkChain(const mesh::PlacedMesh& placed, std::vector<std::size_t>& tags, std::vector<std::size_t>& cells) {
  std::map<std::size_t, std::vector<std::size_t>> cellsAt;
  for (std::size_t c = 0; c < placed.cells.size(); ++c)
    for (int k = 0; k < 2; ++k) cellsAt[placed.cells[c].node[static_cast<std::size_t>(k)]].push_back(c);
  std::size_t start = 0;
  bool found = false;
  for (const auto& [tag, at] : cellsAt) {
    if (at.size() > 2) return false;  // a branch
    if (at.size() == 1 && !found) start = tag, found = true;
  }
  if (!found) return false;  // a loop
  std::vector<char> walked(placed.cells.size(), 0);
  for (std::size_t tag = start;;) {
    tags.push_back(tag);
    std::size_t next = placed.cells.size();
    for (std::size_t c : cellsAt[tag])
      if (!walked[c]) next = c;
    if (next == placed.cells.size()) break;
    walked[next] = 1;
    cells.push_back(next);
    const mesh::PlacedCell& cell = placed.cells[next];
    tag = cell.node[0] == tag ? cell.node[1] : cell.node[0];
  }
  return tags.size() == placed.nodes.size() && cells.size() == placed.cells.size();
}

// chainNumbering - umbrik's chain numbered along itself from one end, element e joining nodes e
// and e + 1 (umbrik's deck builder then numbers it from its lower end). femtool mesh's
// reverse Cuthill-McKee finds the same order, but its search of start nodes takes the square of
// the length of a chain; a mesh that is no chain keeps the file's numbering, which the builder
// refuses with femtool mesh's message.
mesh::NumberedMesh chainNumbering(const mesh::ImportedMesh& imported, const mesh::PlacedMesh& placed) {
  std::vector<std::size_t> tags, cells;
  if (!walkChain(placed, tags, cells)) return fileNumbering(imported, placed);
  mesh::NumberedMesh n;
  for (std::size_t tag : tags) {
    addPoint(n, imported.nodes.at(tag));
    n.number[tag] = static_cast<int>(n.x.size());
  }
  for (std::size_t c : cells) {
    const mesh::PlacedCell& cell = placed.cells[c];
    n.cells.push_back({2, {n.number.at(cell.node[0]), n.number.at(cell.node[1]), 0, 0}, cell.material});
  }
  n.numbering.differenceAfter = 1;
  return n;
}

// modelsOf - the program's deck tables from the numbered mesh, as models.
bool modelsOf(Program program, const mesh::Setup& setup, const mesh::PlacedMesh& placed,
              mesh::NumberedMesh& numbered, std::vector<Model>& models, std::vector<std::string>& errors) {
  switch (program) {
    case Program::Korvel: return mesh::gatherKorvel(setup, placed, numbered, models.emplace_back(), errors);
    case Program::Tessan: return mesh::gatherTessan(setup, placed, numbered, models.emplace_back(), errors);
    case Program::Umbrik: return mesh::gatherUmbrik(setup, placed, numbered, models.emplace_back(), errors);
  }
  return false;
}

// readLimits - the child's limits for a mesh file of any size: the defaults of femtool mesh for
// the meshes the programs take, and beyond them time and memory in proportion to the file (the
// library reads about 10 MB a second and holds some 40 bytes for each byte of an ASCII file), but
// no more memory than is available.
mesh::ImportLimits readLimits(const std::string& path) {
  mesh::ImportLimits limits;
  std::error_code failed;
  const double size = static_cast<double>(std::filesystem::file_size(path, failed));
  if (failed) return limits;
  const double available = availableBytes();  // never beyond what the machine has
  const double wanted = available > 0 ? std::min(64.0 * size, available) : 64.0 * size;
  limits.bytes = std::max(limits.bytes, static_cast<std::size_t>(wanted));
  limits.seconds = std::max(limits.seconds, static_cast<unsigned>(8.0 + size / 2e6));
  return limits;
}

}  // namespace

bool modelsFromMesh(const std::string& meshPath, Program program, const std::string& setupPath,
                    std::vector<Model>& models, std::vector<std::string>& errors) {
  mesh::Setup setup;
  if (!mesh::readSetup(setupPath, program, setup, errors)) return false;
  mesh::ImportedMesh imported;
  if (!mesh::importMesh(meshPath, program == Program::Umbrik ? 1 : 2, imported, errors, readLimits(meshPath)))
    return false;
  mesh::PlacedMesh placed;
  if (!mesh::placeMesh(meshPath, imported, setup, placed, errors)) return false;
  // umbrik joins element e to nodes e and e + 1: its chain is numbered along itself
  mesh::NumberedMesh numbered =
      program == Program::Umbrik ? chainNumbering(imported, placed) : fileNumbering(imported, placed);
  return modelsOf(program, setup, placed, numbered, models, errors);
}

bool modelsFromDeck(const std::string& deckPath, const std::string& programOption,
                    std::vector<Model>& models, Program& program, std::ostream& err) {
  DeckText text;
  if (!loadDeck(deckPath, text, err) || !resolveProgram(programOption, text, program, err)) return false;
  Findings findings;
  DeckRead read = program == Program::Korvel   ? readKorvelCards(text, findings, Counts::Unlimited)
                  : program == Program::Tessan ? readTessanCards(text, findings, Counts::Unlimited)
                                               : readUmbrikCards(text, findings, Counts::Unlimited);
  bool failing = !read.complete;
  for (const Finding& f : findings)
    if (f.severity == Severity::Error) {
      err << deckPath << ':' << f.line << ": " << f.message << '\n';
      failing = true;
    }
  if (failing) return false;
  models = std::move(read.models);
  return true;
}

}  // namespace femtool::solve
