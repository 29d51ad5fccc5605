// companion/solve/solve_korvel.cpp - korvel's analysis on the sparse engine: the model checked as
// the program's reader would, its elements and loads assembled with the program's own formulas
// in double (korvel_element.h), the prescribed displacements eliminated, the system factorised,
// then the displacements, the centroid stresses, the Gauss-point stresses and the reactions into
// one "steady" result set, both as the results and as the double results (they are the same).
#include <algorithm>  // std::copy, std::min
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <utility>  // std::move

#include "companion/model/result_fields.h"
#include "companion/model/element_threads.h"
#include "companion/solve/korvel_element.h"
#include "companion/solve/solve_programs.h"

namespace femtool::solve {

namespace {

// checkModel - what korvel's reader refuses and a model from any source might still hold.
bool checkModel(const Model& m, std::ostream& err) {
  const int nodes = static_cast<int>(m.nodes.size());
  const int materials = m.materialStride == 4 ? static_cast<int>(m.materialValues.size() / 4) : 0;
  if (m.NTYPE < 1 || m.NTYPE > 3) {
    err << "femtool solve: NTYPE = " << m.NTYPE << " is none of 1, 2, 3\n";
    return false;
  }
  const float highest = m.NTYPE == 2 ? 1.0f : 0.5f;  // korvel's elastic range of PR
  for (int k = 0; k < materials; ++k) {
    const float E = static_cast<float>(m.materialValues[static_cast<size_t>(4 * k)]);
    const float PR = static_cast<float>(m.materialValues[static_cast<size_t>(4 * k + 1)]);
    if (!(E > 0.0f) || !(PR > -1.0f && PR < highest)) {
      err << "femtool solve: material " << k + 1 << ": E = " << E << ", PR = " << PR
          << " is no elastic material (E above 0, -1 < PR < " << highest << ")\n";
      return false;
    }
  }
  for (size_t e = 0; e < m.elements.size(); ++e) {
    const Element& el = m.elements[e];
    for (int c : el.corners)
      if (c < 1 || c > nodes) {
        err << "femtool solve: element " << e + 1 << " has corner " << c << ", which is no node\n";
        return false;
      }
    if (el.material < 1 || el.material > materials) {
      err << "femtool solve: element " << e + 1 << " has material " << el.material
          << ", which is no material\n";
      return false;
    }
  }
  if (m.elements.empty()) err << "femtool solve: the model has no elements\n";
  return !m.elements.empty();
}

// loadsByElement - each surface load on the first element that holds both its nodes, as korvel
// takes its thickness; -1 in `missing` names a load no element holds.
std::vector<std::vector<int>> loadsByElement(const Model& m, int& missing) {
  const size_t nodes = m.nodes.size();
  std::vector<char> first(nodes + 1, 0);  // the first nodes of the loads: their cells are kept
  for (const EdgeLoad& s : m.edgeLoads)
    if (s.nodeI >= 1 && static_cast<size_t>(s.nodeI) <= nodes) first[static_cast<size_t>(s.nodeI)] = 1;
  std::vector<std::vector<int>> cellsOf(nodes + 1);
  for (size_t e = 0; e < m.elements.size(); ++e)
    for (int c = 0; c < 4; ++c) {
      const size_t node = static_cast<size_t>(m.elements[e].corners[static_cast<size_t>(c)]);
      if (!first[node]) continue;
      std::vector<int>& cells = cellsOf[node];
      if (cells.empty() || cells.back() != static_cast<int>(e)) cells.push_back(static_cast<int>(e));
    }
  std::vector<std::vector<int>> loads(m.elements.size());
  missing = -1;
  for (size_t l = 0; l < m.edgeLoads.size(); ++l) {
    const EdgeLoad& s = m.edgeLoads[l];
    int found = -1;
    if (s.nodeI >= 1 && static_cast<size_t>(s.nodeI) <= nodes)
      for (int e : cellsOf[static_cast<size_t>(s.nodeI)]) {
        const auto& c = m.elements[static_cast<size_t>(e)].corners;
        if (c[0] == s.nodeJ || c[1] == s.nodeJ || c[2] == s.nodeJ || c[3] == s.nodeJ) {
          found = e;
          break;
        }
      }
    if (found < 0 && missing < 0) missing = static_cast<int>(l);
    if (found >= 0) loads[static_cast<size_t>(found)].push_back(static_cast<int>(l));
  }
  return loads;
}

// ElementBlock - the matrices of a block of elements, formed side by side and then added in
// element order: ke (8 x 8 at most) and fe of element begin + k at k * 64 and k * 8.
struct ElementBlock {
  std::vector<double> ke, fe;
  std::vector<int> nodes, count;
  std::vector<char> placed;
  explicit ElementBlock(std::size_t size)
      : ke(size * 64), fe(size * 8), nodes(size * 4), count(size), placed(size) {}
};

constexpr std::size_t kBlock = 8192;  // elements formed before they are added

// formBlock - elements begin .. end of m into the block, by the element threads.
void formBlock(const Model& m, const std::vector<std::vector<int>>& loads, std::size_t begin, std::size_t end,
               std::vector<std::unique_ptr<KorvelElement>>& work, ElementBlock& b) {
  forEachElement(end - begin, 256, static_cast<int>(work.size()), [&](std::size_t from, std::size_t to, int w) {
    KorvelElement& k = *work[static_cast<std::size_t>(w)];
    std::vector<double> ke, fe;
    for (std::size_t i = from; i < to; ++i) {
      b.placed[i] = placeKorvelElement(m, begin + i, loads[begin + i], k);
      if (!b.placed[i]) continue;
      korvelElementSystem(k, ke, fe);
      std::copy(ke.begin(), ke.end(), b.ke.begin() + static_cast<std::ptrdiff_t>(i * 64));
      std::copy(fe.begin(), fe.end(), b.fe.begin() + static_cast<std::ptrdiff_t>(i * 8));
      std::copy(k.nodes, k.nodes + 4, b.nodes.begin() + static_cast<std::ptrdiff_t>(i * 4));
      b.count[i] = k.count;
    }
  });
}

// assemble - every element's stiffness and loads, then the nodal loads; false when korvel would
// refuse an element (its AREA not above 0) or a surface load.
bool assemble(const Model& m, SparseSystem& s, std::ostream& err) {
  int missing = -1;
  const std::vector<std::vector<int>> loads = loadsByElement(m, missing);
  if (missing >= 0) {
    err << "femtool solve: surface load " << missing + 1 << ": nodes " << m.edgeLoads[static_cast<size_t>(missing)].nodeI
        << " and " << m.edgeLoads[static_cast<size_t>(missing)].nodeJ << " are in no common element\n";
    return false;
  }
  std::vector<std::unique_ptr<KorvelElement>> work;
  for (int t = 0; t < elementThreads(); ++t) work.push_back(makeKorvelElement(m));
  ElementBlock block(std::min(kBlock, m.elements.size()));
  for (std::size_t begin = 0; begin < m.elements.size(); begin += kBlock) {
    const std::size_t end = std::min(m.elements.size(), begin + kBlock);
    formBlock(m, loads, begin, end, work, block);
    for (std::size_t e = begin; e < end; ++e) {
      const std::size_t i = e - begin;
      if (!block.placed[i]) {
        err << "femtool solve: element " << e + 1
            << " has a negative area (corners clockwise) or none\n";
        return false;
      }
      addElement(s, &block.nodes[i * 4], block.count[i], &block.ke[i * 64], &block.fe[i * 8]);
    }
  }
  for (const NodalLoad& l : m.loads) {  // as korvel holds them, in 32 bits
    addLoad(s, l.node, 0, static_cast<float>(l.fx));
    addLoad(s, l.node, 1, static_cast<float>(l.fy));
  }
  return true;
}

// kStressThreads - the threads of the stresses, which nothing of solve's runs beside: on the
// benchmark square (15 cores, a load of 5 to 8) they took 0.10 s on 4 threads, 0.076 s on 8 and
// 0.067 s on 12 (at a load of 15 to 25, 0.09 s on 4 and 0.09 to 0.12 s on 8). The elements'
// matrices keep 4: they are formed beside the ordering, which they would only slow.
constexpr int kStressThreads = 8;

// keepResults - the steady result set from the full displacements u.
void keepResults(Model& m, const SparseSystem& s, const std::vector<double>& u) {
  ResultSet r;
  r.label = "steady";
  r.nodeFields.push_back({"displacement", 2, u});
  std::vector<std::unique_ptr<KorvelElement>> work;
  for (int t = 0; t < elementThreads(kStressThreads); ++t) work.push_back(makeKorvelElement(m));
  const std::vector<int> none;
  std::vector<std::vector<double>> sig(7, std::vector<double>(m.elements.size()));
  r.shadow.gaussStresses.resize(m.elements.size());
  forEachElement(m.elements.size(), 1024, static_cast<int>(work.size()), [&](std::size_t from, std::size_t to, int w) {
    KorvelElement& k = *work[static_cast<std::size_t>(w)];
    for (std::size_t e = from; e < to; ++e) {
      placeKorvelElement(m, e, none, k);
      double one[7];
      korvelElementStresses(k, u, one, r.shadow.gaussStresses[e]);
      for (int i = 0; i < 7; ++i) sig[static_cast<size_t>(i)][e] = one[i];
    }
  });
  for (int i = 0; i < 7; ++i) {
    const char* name = stressName(m.NTYPE, kStressFields[i].stress);
    if (name) r.elementFields.push_back({name, 1, std::move(sig[static_cast<size_t>(i)])});
  }
  r.reactions = reactionsOf(s, u);
  r.shadow.values = u;
  r.shadow.elementFields = r.elementFields;
  m.results.push_back(std::move(r));
}

// korvelSystem - the unknowns (the prescribed values as korvel holds them, in 32 bits) and the
// pattern of the elements' corners into s, the analysis begun beside it.
StartedAnalysis korvelSystem(const Model& m, const SolveOptions& solver, SparseSystem& s) {
  return startSystem(s, makeDofMap(static_cast<int>(m.nodes.size()), 2, roundedSupports(m)), cornerNodes(m), 4,
                     solver);
}

}  // namespace

int solveKorvel(Model& m, SolveContext& context, SolveReport& report, std::ostream& err) {
  if (!checkModel(m, err)) return 2;
  const int64_t nodes = static_cast<int64_t>(m.nodes.size());
  const int64_t elements = static_cast<int64_t>(m.elements.size());
  if (!refuseTooLarge(nodes, elements, 2, 4, err)) return 1;
  progressLine(context.progress, "assembling " + std::to_string(elements) + " elements");
  SparseSystem s;
  StartedAnalysis analysis = korvelSystem(m, solverOf(context), s);
  progressLine(context.progress, "ordering " + std::to_string(s.map.unknowns) + " unknowns, " +
                                     std::to_string(s.rowIndex.size()) + " entries of the matrix");
  if (!assemble(m, s, err)) return 2;
  s.coupling.shrink_to_fit();
  const SparseSolution x = solveAnalysedReleasing(std::move(analysis), s);
  addFigures(report, s.map.unknowns, x);
  if (!x.ok && x.failingNode > 0) {
    err << "femtool solve: singular system: no stiffness left at node " << x.failingNode << ", "
        << (x.failingComponent == 0 ? "R/X" : "Z/Y")
        << " direction (no support against rigid motion, or a zero material constant)\n";
    return 2;
  }
  if (!x.ok) {
    err << "femtool solve: " << x.message << '\n';
    return 1;
  }
  progressLine(context.progress, "stresses of " + std::to_string(elements) + " elements");
  keepResults(m, s, fullSolution(s.map, x.x));
  return 0;
}

}  // namespace femtool::solve
