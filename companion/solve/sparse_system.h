// companion/solve/sparse_system.h - the sparse engine of femtool solve: the unknowns of a mesh of any
// size with its prescribed values eliminated, the assembly of element matrices into compressed
// sparse columns (upper triangle), the right-hand side, and the direct solve (CHOLMOD, supernodal).
// Invariant: a component is an unknown or prescribed, never both; the matrix holds the unknowns
// only, the prescribed values are moved to the right-hand side as each element is added, and
// what the prescribed rows take (for the reactions) is kept beside it.
#pragma once
#include <cstdint>  // int64_t
#include <functional>  // std::function
#include <memory>   // std::unique_ptr
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/model/model.h"

namespace femtool::solve {

// DofMap - (node, component) to unknown. Nodes are 1-based as in the model; dof(n, c) is
// (n - 1) * components + c. unknown[dof] is the unknown's index 0..unknowns-1, or -1 where the
// component is prescribed, with its value in value[dof].
struct DofMap {
  int nodes = 0;
  int components = 1;
  int unknowns = 0;
  std::vector<int> unknown;   // per dof
  std::vector<double> value;  // per dof: the prescribed value (0 for an unknown)
  int64_t dof(int node, int component) const {
    return static_cast<int64_t>(node - 1) * components + component;
  }
  int unknownAt(int node, int component) const { return unknown[dof(node, component)]; }
};

// makeDofMap - unknowns numbered in node order, component by component, every component that
// a support holds left out. A component held twice keeps the last support's value, as a
// program's node card does.
DofMap makeDofMap(int nodes, int components, const std::vector<Support>& supports);

// SparseSystem - K x = f over the unknowns. The matrix is the upper triangle (row <= column) in
// compressed sparse columns: column j holds rows rowIndex[colStart[j] .. colStart[j+1]), in
// ascending order, the diagonal last, values alike. The pattern is fixed by makeSparseSystem
// from the elements' nodes; addElement only adds into it.
// coupling keeps, for each prescribed component, what the elements put in its row, so the
// reactions (K u - f at the prescribed components) follow from the solution.
struct Coupling {
  int64_t prescribedDof;  // the row: a prescribed dof
  int64_t dof;            // the column: any dof
  double value;
};

struct SparseSystem {
  DofMap map;
  std::vector<int64_t> colStart;   // unknowns + 1
  std::vector<int64_t> rowIndex;   // colStart.back() entries
  std::vector<double> values;      // alike
  std::vector<double> rhs;         // per unknown: loads minus K times the prescribed values
  std::vector<double> loadAtPrescribed;  // per dof: the loads added at prescribed components
  std::vector<Coupling> coupling;  // the prescribed rows, entry by entry as added
};

// makeSparseSystem - the pattern of the elements: nodesPerElement node numbers an element in
// elementNodes (1-based; a repeated node, as a triangle's fourth corner, is allowed), every pair
// of unknowns that share an element an entry. Values and right-hand side zero.
SparseSystem makeSparseSystem(const DofMap& map, const std::vector<int>& elementNodes,
                              int nodesPerElement);

// makePattern - makeSparseSystem into s, whose map is set.
void makePattern(SparseSystem& s, const std::vector<int>& elementNodes, int nodesPerElement);

// addElement - adds the element matrix ke (size m x m, m = count * components, row-major, local
// dof k * components + c for node nodes[k] and component c) and, when fe is given, the element
// load vector fe (m entries). Columns at prescribed components go to the right-hand side times
// their values; rows at prescribed components go to coupling and loadAtPrescribed.
void addElement(SparseSystem& s, const int* nodes, int count, const double* ke, const double* fe);

// addLoad - a nodal load on (node, component); none on a node or component the map lacks.
void addLoad(SparseSystem& s, int node, int component, double value);

// Ordering - the fill-reducing ordering of the factorisation. Default is the one measured the
// fastest on the benchmark meshes (docs/femtool-solve.md): AMD.
enum class Ordering { Default, Metis, Amd };

// parseOrdering - "metis", "amd" or "default"; false for any other text.
bool parseOrdering(const std::string& text, Ordering& ordering);

struct Progress;

struct SolveOptions {
  Ordering ordering = Ordering::Default;
  int threads = 0;  // BLAS threads; 0: the measured default
  const Progress* progress = nullptr;  // when given, a progress line after the ordering and the factor
};

// SolveFigures - what the factorisation cost: the factor's nonzeros, the memory CHOLMOD held at
// its peak, the time of each phase (seconds) and the ordering used ("metis" or "amd").
struct SolveFigures {
  int64_t factorNonzeros = 0;
  double flops = 0;
  double peakBytes = 0;
  double analyseSeconds = 0, factorSeconds = 0, solveSeconds = 0;
  std::string ordering;
};

// SparseSolution - ok: x holds the unknowns and residual is ||f - K x||inf / (||K||inf ||x||inf
// + ||f||inf), the solution's backward error. Singular: ok false, failingNode and
// failingComponent name the column whose pivot vanished (at most bandsolve::kSingularTolerance
// of its diagonal as assembled, or not positive); message says why when it is something else
// (out of memory, a library fault).
struct SparseSolution {
  bool ok = false;
  std::vector<double> x;
  double residual = 0;
  SolveFigures figures;
  int failingNode = 0;
  int failingComponent = -1;
  std::string message;
};

// NextRightHandSide - further right-hand sides of the same matrix (umbrik's time steps): called
// with the solution of the last one, it sets the next in rhs, or returns false when there is none.
using NextRightHandSide = std::function<bool(const std::vector<double>& x, std::vector<double>& rhs)>;

// The solve in two stages, so that the ordering is found while the pattern is made and the
// elements are added: the analysis (the fill-reducing ordering of the node graph, then CHOLMOD's
// symbolic factor of the pattern) needs only the map, the elements' nodes and the pattern, and
// runs on a thread of its own; the numeric stage then takes the assembled values: the permuted
// copy of the matrix, the factorisation and the solves. Between the two the caller adds into
// values, rhs, coupling and loadAtPrescribed, but leaves map, colStart and rowIndex as they are
// (the analysis reads them). The results are the same, bit for bit, as with the stages one
// after the other: the same ordering, factor and sums, only earlier.
struct SparseAnalysis;
struct EndAnalysis {
  void operator()(SparseAnalysis* analysis) const;  // waits for its thread, frees what it holds
};
using StartedAnalysis = std::unique_ptr<SparseAnalysis, EndAnalysis>;

// startSystem - makeSparseSystem(map, elementNodes, nodesPerElement) into s, with its analysis
// begun beside it on a thread of its own (or, where no thread can be had, left for
// solveAnalysed to do). s must stay where it is until the analysis ends. Dropping the analysis
// unsolved (a fault of an element found meanwhile) waits for its thread.
StartedAnalysis startSystem(SparseSystem& s, const DofMap& map, std::vector<int> elementNodes, int nodesPerElement,
                            const SolveOptions& options);

// solveAnalysed - waits for the analysis of s, then factorises and solves s; the system itself
// is left as it is. With next, the one factor then solves every further right-hand side next
// gives; x is the last solution and residual the worst of them. figures.analyseSeconds is the
// time the ordering added after the caller's own work: the wait for the analysis and the
// filling of the permuted copy.
SparseSolution solveAnalysed(StartedAnalysis analysis, const SparseSystem& s, const NextRightHandSide& next = {});

// solveAnalysedReleasing - solveAnalysed that frees the matrix of s (rowIndex and values, left
// empty) once the factorisation holds its own permuted copy, so that the peak holds one copy of
// the matrix, not two (the further right-hand sides and the residuals use that copy too); s
// keeps its map, right-hand side and coupling, all that the reactions need.
SparseSolution solveAnalysedReleasing(StartedAnalysis analysis, SparseSystem& s,
                                      const NextRightHandSide& next = {});

// fullSolution - every dof's value: the unknowns from x, the prescribed values where held.
std::vector<double> fullSolution(const DofMap& map, const std::vector<double>& x);

// reactionsOf - K u - f at every prescribed component, in dof order, from the full solution.
std::vector<Reaction> reactionsOf(const SparseSystem& s, const std::vector<double>& full);

// estimateBytes - the memory a solve of this size will take at its peak (mesh, system, factor),
// an upper estimate for a 2-D mesh; used to refuse a mesh before it is assembled.
double estimateBytes(int64_t nodes, int64_t elements, int components, int nodesPerElement);

// availableBytes - the memory this process may use: the physical memory available now, or the
// address-space limit when that is lower.
double availableBytes();

}  // namespace femtool::solve
