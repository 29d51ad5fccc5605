// companion/mesh/build_tessan.cpp - the tessan problem from the numbered mesh and the setup.
// Every node of a group with a value enters the prescribed-value list once, in node order; a
// node that two groups hold at different values is an error. Each group marked as a line of
// flow becomes one line, the elements its curve crosses. The problem is filled into
// fieldsolve::FieldProblem once its counts fit tessan's tables.
#include <map>     // std::map
#include <string>  // std::string, std::to_string

#include "companion/mesh/card_text.h"
#include "companion/mesh/decks.h"
#include "companion/mesh/model_header.h"
#include "companion/mesh/flow_lines.h"
#include "companion/mesh/program_limits.h"
#include "companion/mesh/write_decks.h"

namespace femtool::mesh {
namespace {

// node -> the value it is held at and the group that holds it
using HeldValues = std::map<int, std::pair<double, std::string>>;

// The prescribed values and lines of flow the boundaries ask for.
bool applyBoundaries(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh, HeldValues& held,
                     std::vector<std::vector<int>>& lines, std::vector<std::string>& lineNames,
                     std::vector<std::string>& errors) {
  bool ok = true;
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
      lineNames.push_back(b.name);
      lines.push_back(line);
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
  return ok;
}

// The materials, nodes, elements, prescribed values and lines of flow into the tables.
bool fillTables(const Setup& setup, const NumberedMesh& mesh, const HeldValues& held,
                const std::vector<std::vector<int>>& lines, fieldsolve::FieldProblem& p,
                std::vector<std::string>& errors) {
  DeckReals reals{errors};
  for (int m = 1; m <= p.NUMMAT; ++m)
    reals.row(setup.materials[m - 1].values, tessanMaterialLine(p, m),
              {&p.PROP[m][1], &p.PROP[m][2], &p.PROP[m][3]});
  for (int n = 1; n <= p.NUMNP; ++n) {
    p.X[n] = reals.real(mesh.x[n - 1], tessanNodeLine(p, n));
    p.Y[n] = reals.real(mesh.y[n - 1], tessanNodeLine(p, n));
  }
  for (int m = 1; m <= p.NUMEL; ++m) {
    const NumberedCell& c = mesh.cells[m - 1];
    for (int k = 1; k <= kTessanCorners; ++k) p.NODES[m][k] = c.n[k - 1];
    p.MAT[m] = c.material;
  }
  int k = 0;
  for (const auto& [n, value] : held) {
    p.BCNODE[++k] = n;
    p.BCVAL[n] = reals.real(value.first, tessanValueLine(p, k));
  }
  p.NLINE = static_cast<int>(lines.size());
  for (int l = 1; l <= p.NLINE; ++l) {
    p.NELINE[l] = static_cast<int>(lines[l - 1].size());
    for (int e = 1; e <= p.NELINE[l]; ++e) p.LINEEL[l][e] = lines[l - 1][e - 1];
  }
  return reals.ok;
}

}  // namespace

bool gatherTessan(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                  Model& model, std::vector<std::string>& errors) {
  model = Model{};
  HeldValues held;
  std::vector<std::vector<int>> lines;
  std::vector<std::string> lineNames;
  if (!applyBoundaries(setup, placed, mesh, held, lines, lineNames, errors)) return false;
  Model& m = model;
  modelHeader(setup, Program::Tessan, 1, 3, m);
  m.problem = 1;
  for (std::size_t i = 0; i < mesh.x.size(); ++i) m.nodes.push_back({mesh.x[i], mesh.y[i]});
  for (const NumberedCell& c : mesh.cells) m.elements.push_back({c.n, c.n[3] == c.n[2] ? 3 : 4, c.material});
  for (const auto& [n, value] : held) m.supports.push_back({n, 0, value.first});
  for (const std::vector<int>& line : lines) m.flowLines.push_back(FlowLine{line, {}, 0});
  m.nodeLine.assign(m.nodes.size(), 0);
  m.elementLine.assign(m.elements.size(), 0);
  return true;
}

bool buildTessan(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                 fieldsolve::FieldProblem& problem, std::vector<std::string>& lineNames,
                 std::vector<std::string>& errors) {
  problem = fieldsolve::FieldProblem{};
  lineNames.clear();
  HeldValues held;
  std::vector<std::vector<int>> lines;
  if (!applyBoundaries(setup, placed, mesh, held, lines, lineNames, errors)) return false;

  problem.NPROB = 1;
  fillTitle(" " + setup.title, problem.TITLE, sizeof problem.TITLE);  // the header's column 6 on
  problem.NUMNP = static_cast<int>(mesh.x.size());
  problem.NUMEL = static_cast<int>(mesh.cells.size());
  problem.NUMMAT = static_cast<int>(setup.materials.size());
  problem.NTYPE = setup.NTYPE;
  problem.NBC = static_cast<int>(held.size());
  problem.NQYES = lines.empty() ? 0 : 1;
  const int MBAND = static_cast<int>(fieldsolve::bandOfDifference(mesh.numbering.differenceAfter));
  return checkTessanLimits(problem, lines, lineNames, MBAND, errors) &&
         fillTables(setup, mesh, held, lines, problem, errors);
}

}  // namespace femtool::mesh
