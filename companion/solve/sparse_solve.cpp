// companion/solve/sparse_solve.cpp - the two stages of the solve (startSystem, solveAnalysed): the
// system handed to CHOLMOD as it is stored (upper triangle, compressed columns, 64-bit indices),
// ordered (nested dissection of the node graph, or AMD), factorised supernodally (L L^T), solved,
// and its residual measured. A pivot at most bandsolve::kSingularTolerance of its diagonal as
// assembled, or one CHOLMOD finds not positive, names its column as singular, as the programs'
// band solver does.
#include <algorithm>     // std::max
#include <chrono>        // std::chrono::steady_clock
#include <cmath>         // std::fabs
#include <functional>    // std::ref
#include <future>        // std::promise, std::future
#include <numeric>       // std::iota
#include <string>        // std::string
#include <system_error>  // std::system_error
#include <thread>        // std::thread
#include <utility>       // std::move

#include <cholmod.h>
#include <dlfcn.h>   // dlsym
#include <malloc.h>  // malloc_trim

#include "bandsolve/band.h"
#include "companion/solve/node_ordering.h"
#include "companion/solve/progress.h"
#include "companion/solve/sparse_system.h"



namespace femtool::solve {

namespace {

// Measured on the benchmark's squares (the first factorisation of a run, as solve makes it; a
// shared machine at a load of 5 to 30): AMD of the node graph orders 320,800, 1.0 million and
// 4.0 million unknowns in 0.12, 0.35 and 1.5 s for factors of 12.0, 64.4 and 520 Gflop (1.02,
// 4.4 and 26 s on one thread). METIS's nested dissection of the node graph takes 0.87, 3.0 and
// 14 s for 10.8, 64.8 and 530 Gflop (1.05, 4.0 and 24 s); none of its options paid for its
// ordering (2 separators 1.4 s for 9.9 Gflop; other refinement, imbalance, coarsening or no
// weights 0.75 to 1.2 s for 10.6 to 17.9 Gflop), nor did CHOLMOD's own nested dissection (1.6
// and 6.3 s of analysis at 320,800 and 1.0 million). More BLAS threads factorised 320,800 in
// 0.85 to 0.90 s at a load of 8 but thrashed under load (2, 4, 8 threads: 39, 12 and 4.9 s at
// 1.0 million, 86 and 162 s for 4 and 8 at 4.0 million), and each count gives other last bits.
constexpr int kDefaultThreads = 1;
constexpr Ordering kDefaultOrdering = Ordering::Amd;

// CHOLMOD's relaxed amalgamation keeps its defaults (nrelax 4, 16, 48; zrelax 0.8, 0.1, 0.05).
// Larger supernodes (nrelax 8, 32, 64) factorised in 0.96 and 3.6 s rather than 1.02 and 4.4 s
// at 320,800 and 1.0 million, at 4.0 million in 21 and 31 s against 26 and 25 s (two pairs of
// runs), but raised the peak to 492 MB (455) at 320,800 and 6.4 GB (5.9) at 4.0 million, and
// any other partition of the supernodes changes the last bits of every result; fewer padding
// zeros were slower (2, 8, 24 with 0.5, 0.05, 0.02: 1.3 s; none: 2.4 s). The supernodal
// switch is moot (supernodal is asked for).

// setThreads - the threads of OpenBLAS (when it is the BLAS that CHOLMOD was given) and of
// OpenMP (under which CHOLMOD's supernodal factorisation copies, when it was built with it),
// looked up in the process so that another BLAS, or none of OpenMP, is no fault. CHOLMOD asks
// its parallel copies for a fixed count of threads whatever omp_set_num_threads says, and the
// idle ones spin between the thousands of them (most of the instructions of a profiled run):
// with one thread no region is made active at all (OpenMP's active levels set to 0).
// With one thread OpenBLAS's own workers are then set down as well: OpenBLAS ends them before
// every fork (the mesh's reading child), openblas_set_num_threads starts them all again (14 on
// the benchmark's 15 cores), and they spin (sched_yield) for their first tens of milliseconds
// at the start of the ordering, beside the threads that run with it. Set down, the benchmark
// square took 3.5 s of processor time rather than 4.2 (0.45 s less of it the system's) and 2.75
// s rather than 2.79 at a load of 14; 3.49 s rather than 3.83 at a load of 25 to 30 (order 0.36
// s rather than 0.44, factor 1.18 rather than 1.42); medians of 6 alternating runs. Those the
// library starts when it is loaded cost 0.05 s of processor time before the fork ends them. A
// later call for more threads starts them again.
void setThreads(int threads) {
  using SetThreads = void (*)(int);
  using Shutdown = void (*)();
  for (const char* name : {"openblas_set_num_threads", "omp_set_num_threads"})
    if (void* f = dlsym(RTLD_DEFAULT, name)) reinterpret_cast<SetThreads>(f)(threads);
  if (void* f = dlsym(RTLD_DEFAULT, "omp_set_max_active_levels")) reinterpret_cast<SetThreads>(f)(threads > 1 ? 1 : 0);
  if (threads == 1)
    if (void* f = dlsym(RTLD_DEFAULT, "blas_thread_shutdown_")) reinterpret_cast<Shutdown>(f)();
}

double secondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// view - the stored system as a CHOLMOD matrix, without a copy (CHOLMOD only reads it).
cholmod_sparse view(const SparseSystem& s) {
  cholmod_sparse A{};
  A.nrow = A.ncol = static_cast<size_t>(s.map.unknowns);
  A.nzmax = s.rowIndex.size();
  A.p = const_cast<int64_t*>(s.colStart.data());
  A.i = const_cast<int64_t*>(s.rowIndex.data());
  A.x = const_cast<double*>(s.values.data());
  A.stype = 1;  // upper triangle
  A.itype = CHOLMOD_LONG;
  A.xtype = CHOLMOD_REAL;
  A.dtype = CHOLMOD_DOUBLE;
  A.sorted = 1;
  A.packed = 1;
  return A;
}

// Permuted - the matrix as the factorisation takes it: P K P' in its lower triangle, column k
// the unknown eliminated k-th (perm[k]), its rows ascending, the diagonal first. It also serves
// the pivots' test and the residual, so the system's own copy may go before the factor is made.
struct Permuted {
  cholmod_sparse* A = nullptr;
  const int64_t* perm = nullptr;
  const int64_t* p() const { return static_cast<const int64_t*>(A->p); }
  const int64_t* i() const { return static_cast<const int64_t*>(A->i); }
  const double* x() const { return static_cast<const double*>(A->x); }
};

// diagonalOf - the assembled diagonal of the k-th column in elimination order.
double diagonalOf(const Permuted& P, int64_t k) {
  for (int64_t q = P.p()[k]; q < P.p()[k + 1]; ++q)
    if (P.i()[q] == k) return P.x()[q];
  return 0.0;
}

// firstSmallPivot - in elimination order, the first of columns 0 .. upTo - 1 of the supernodal
// factor whose pivot L(k,k)^2 is at most the tolerance of its diagonal; the unknown, or -1.
int64_t firstSmallPivot(const Permuted& P, const cholmod_factor& L, int64_t upTo) {
  const auto* super = static_cast<const int64_t*>(L.super);
  const auto* pi = static_cast<const int64_t*>(L.pi);
  const auto* px = static_cast<const int64_t*>(L.px);
  const auto* x = static_cast<const double*>(L.x);
  const auto* perm = static_cast<const int64_t*>(L.Perm);
  for (size_t sn = 0; sn < L.nsuper; ++sn) {
    const int64_t nsrow = pi[sn + 1] - pi[sn];
    for (int64_t k = super[sn]; k < super[sn + 1] && k < upTo; ++k) {
      const double lkk = x[px[sn] + (k - super[sn]) * (nsrow + 1)];
      const double diagonal = diagonalOf(P, k);
      if (!(lkk * lkk > bandsolve::kSingularTolerance * std::fabs(diagonal))) return perm[k];
    }
  }
  return -1;
}

// nameColumn - the node and component of unknown u.
void nameColumn(const SparseSystem& s, int64_t u, SparseSolution& out) {
  for (size_t d = 0; d < s.map.unknown.size(); ++d)
    if (s.map.unknown[d] == u) {
      out.failingNode = static_cast<int>(d / static_cast<size_t>(s.map.components)) + 1;
      out.failingComponent = static_cast<int>(d % static_cast<size_t>(s.map.components));
      return;
    }
}

// residualOf - ||f - K x||inf / (||K||inf ||x||inf + ||f||inf) with K symmetric from the lower
// half of P K P' and f the right-hand side rhs (s.rhs, or one of solveAnalysed's further ones).
double residualOf(const Permuted& P, const std::vector<double>& rhs, const std::vector<double>& x) {
  const size_t n = x.size();
  std::vector<double> r(rhs), rowSum(n, 0.0);
  for (size_t k = 0; k < n; ++k)
    for (int64_t q = P.p()[k]; q < P.p()[k + 1]; ++q) {
      const size_t j = static_cast<size_t>(P.perm[k]);
      const size_t i = static_cast<size_t>(P.perm[P.i()[q]]);
      const double a = P.x()[q];
      r[i] -= a * x[j];
      rowSum[i] += std::fabs(a);
      if (i == j) continue;
      r[j] -= a * x[i];
      rowSum[j] += std::fabs(a);
    }
  double rn = 0, kn = 0, xn = 0, fn = 0;
  for (size_t i = 0; i < n; ++i) {
    rn = std::max(rn, std::fabs(r[i]));
    kn = std::max(kn, rowSum[i]);
    xn = std::max(xn, std::fabs(x[i]));
    fn = std::max(fn, std::fabs(rhs[i]));
  }
  const double scale = kn * xn + fn;
  return scale > 0 ? rn / scale : 0.0;
}

// NodeOrder - the fill-reducing ordering of the node graph, found before the pattern is made:
// the unknowns in elimination order and the ordering's name, or empty where it failed (or METIS
// is not there), for CHOLMOD's own AMD of the unknowns to take its place.
struct NodeOrder {
  std::vector<int64_t> perm;
  std::string name;
};

NodeOrder orderNodes(const DofMap& map, const std::vector<int>& elementNodes, int nodesPerElement,
                     Ordering ordering) {
  if (ordering == Ordering::Default) ordering = kDefaultOrdering;
  const NodeGraph g = nodeGraph(map, elementNodes, nodesPerElement);
  if (ordering == Ordering::Metis) return {nodeNestedDissection(map, g), "metis"};
  return {nodeMinimumDegree(map, g), "amd"};
}

// symbolic - the symbolic factor of the pattern A in the node order (or CHOLMOD's AMD where
// that failed, order.name then "amd"); nullptr with the reason in failure.
cholmod_factor* symbolic(cholmod_sparse& A, NodeOrder& order, cholmod_common& c, std::string& failure) {
  c.nmethods = 1;
  c.postorder = 1;
  cholmod_factor* L = nullptr;
  if (!order.perm.empty()) {
    c.method[0].ordering = CHOLMOD_GIVEN;
    L = cholmod_l_analyze_p(&A, order.perm.data(), nullptr, 0, &c);
  }
  if (!L) {
    c.method[0].ordering = CHOLMOD_AMD;
    L = cholmod_l_analyze(&A, &c);
    order.name = "amd";
  }
  if (!L) failure = c.status == CHOLMOD_OUT_OF_MEMORY ? "out of memory in the ordering" : "the ordering failed";
  return L;
}

// factorise - L L^T of P K P'; false with the failing column or the reason in out.
bool factorise(const SparseSystem& s, const Permuted& P, cholmod_factor* L, cholmod_common& c,
               SparseSolution& out) {
  double beta[2] = {0.0, 0.0};
  cholmod_l_super_numeric(P.A, nullptr, beta, L, &c);
  if (c.status == CHOLMOD_OUT_OF_MEMORY) {
    out.message = "out of memory in the factorisation";
    return false;
  }
  if (c.status < CHOLMOD_OK) {
    out.message = "the factorisation failed";
    return false;
  }
  const int64_t minor = static_cast<int64_t>(L->minor);
  const int64_t n = static_cast<int64_t>(L->n);
  int64_t failing = firstSmallPivot(P, *L, std::min(minor, n));
  if (failing < 0 && minor < n) failing = static_cast<const int64_t*>(L->Perm)[minor];
  if (failing < 0) return true;
  nameColumn(s, failing, out);
  return false;
}

// backSolve - x of the right-hand side rhs from the factor; false with the reason in out.
bool backSolve(const std::vector<double>& rhs, cholmod_factor* L, cholmod_common& c, SparseSolution& out) {
  std::vector<double> b(rhs);
  cholmod_dense B{};
  B.nrow = B.d = B.nzmax = b.size();
  B.ncol = 1;
  B.x = b.data();
  B.xtype = CHOLMOD_REAL;
  B.dtype = CHOLMOD_DOUBLE;
  cholmod_dense* X = cholmod_l_solve(CHOLMOD_A, L, &B, &c);
  if (!X) {
    out.message = "out of memory in the solution";
    return false;
  }
  const auto* x = static_cast<const double*>(X->x);
  out.x.assign(x, x + b.size());
  cholmod_l_free_dense(&X, &c);
  return true;
}

}  // namespace

bool parseOrdering(const std::string& text, Ordering& ordering) {
  if (text == "metis") ordering = Ordering::Metis;
  else if (text == "amd") ordering = Ordering::Amd;
  else if (text == "default") ordering = Ordering::Default;
  else return false;
  return true;
}

namespace {

// solveFurther - the solutions of the further right-hand sides that next gives, each from the
// factor L, the worst residual kept in out; false with the reason in out.
bool solveFurther(const Permuted& P, cholmod_factor* L, cholmod_common& c, const NextRightHandSide& next,
                  SparseSolution& out) {
  std::vector<double> rhs;
  while (next(out.x, rhs)) {
    if (!backSolve(rhs, L, c, out)) return false;
    out.residual = std::max(out.residual, residualOf(P, rhs, out.x));
  }
  return true;
}

}  // namespace

namespace {

// release - the system's own copy of its matrix freed (and its memory given back), once the
// permuted copy holds it.
void release(SparseSystem& s) {
  std::vector<int64_t>().swap(s.rowIndex);
  std::vector<double>().swap(s.values);
  malloc_trim(0);
}

// startCommon - the threads of the factorisation (they are the calling thread's: OpenMP's
// settings are per thread) and CHOLMOD's settings for both stages.
void startCommon(cholmod_common& c, const SolveOptions& options) {
  setThreads(options.threads > 0 ? options.threads : kDefaultThreads);
  cholmod_l_start(&c);
  c.print = 0;  // every failure is named here
  c.supernodal = CHOLMOD_SUPERNODAL;
}

}  // namespace

// SparseAnalysis - the first stage and what it found. Its cholmod_common is the analysis
// thread's alone while that runs and the numeric stage's after the join (a cholmod_common is no
// state to share between threads); the factor is made in it, so its memory is counted in one
// place.
struct SparseAnalysis {
  const SparseSystem& s;
  Ordering ordering;
  const Progress* progress;       // the numeric stage's progress lines, or null
  std::vector<int> elementNodes;  // the node graph's elements
  int nodesPerElement;
  cholmod_common c;
  NodeOrder order;
  std::promise<void> patternMade;  // s's pattern is complete: the symbolic analysis may read it
  bool patternGiven = false;
  cholmod_factor* L = nullptr;
  cholmod_sparse* permuted = nullptr;  // P K P', each entry's value the position it comes from
  std::string failure;  // why the analysis failed, or empty
  std::thread thread;  // started where a thread could be had; it then does the whole analysis
  SparseAnalysis(const SparseSystem& system, const SolveOptions& o, std::vector<int> nodes, int perElement)
      : s(system), ordering(o.ordering), progress(o.progress), elementNodes(std::move(nodes)),
        nodesPerElement(perElement) {}
};

namespace {

// permutedPattern - P K P' as the factorisation takes it, made before the values are complete:
// CHOLMOD's permuted transpose of the pattern with each entry's own position as its value, so
// that each entry of the result holds the position of the value it takes (fillPermuted puts the
// values there). A transpose of a real matrix only moves its values, so the result is the one
// that cholmod_l_ptranspose makes of the values themselves; made after the assembly it took
// 0.07 s of the benchmark square's critical path (its 51 MB faulted in), the filling 0.01 s.
cholmod_sparse* permutedPattern(const SparseSystem& s, cholmod_factor* L, cholmod_common& c) {
  std::vector<double> position(s.rowIndex.size());
  std::iota(position.begin(), position.end(), 0.0);  // exact: fewer than 2^53 entries
  cholmod_sparse A = view(s);
  A.x = position.data();
  return cholmod_l_ptranspose(&A, 2, static_cast<int64_t*>(L->Perm), nullptr, 0, &c);
}

// fillPermuted - each entry of the permuted copy given the value at the position it holds.
void fillPermuted(cholmod_sparse& P, const std::vector<double>& values) {
  auto* x = static_cast<double*>(P.x);
  const int64_t entries = static_cast<const int64_t*>(P.p)[P.ncol];
  for (int64_t k = 0; k < entries; ++k) x[k] = values[static_cast<size_t>(x[k])];
}

// analysePattern - the symbolic factor and the permuted pattern, from the pattern alone (CHOLMOD
// reads no values for them).
void analysePattern(SparseAnalysis& a) {
  cholmod_sparse A = view(a.s);
  A.xtype = CHOLMOD_PATTERN;
  A.x = nullptr;
  a.L = symbolic(A, a.order, a.c, a.failure);
  std::vector<int64_t>().swap(a.order.perm);  // the factor holds it now; not kept through the factorisation
  std::vector<int>().swap(a.elementNodes);
  if (a.L) a.permuted = permutedPattern(a.s, a.L, a.c);
  if (a.L && !a.permuted) a.failure = "out of memory in the ordering";
}

// analyseBeside - the analysis thread: the node graph's ordering while the pattern is made (it
// needs the map and the elements only), then the rest once the pattern is complete. On the
// benchmark square the node ordering takes 0.07 s beside the pattern's 0.07 s, then the symbolic
// factor 0.23 s and the permuted pattern 0.03 s beside the elements' assembly (0.13 s): korvel's
// assembly and ordering went from 0.65 s to 0.56 s (medians of 9 alternating runs), at 1.0
// million unknowns from 2.12 s to 1.71 s, at 4.0 million from 9.4 s to 7.4 s.
void analyseBeside(SparseAnalysis& a, std::future<void> pattern) {
  a.order = orderNodes(a.s.map, a.elementNodes, a.nodesPerElement, a.ordering);
  pattern.wait();
  if (a.patternGiven) analysePattern(a);
}

// awaitAnalysis - the analysis finished: its thread joined (the pattern was given before any
// caller waits), or, where there was none, done here.
void awaitAnalysis(SparseAnalysis& a) {
  if (a.thread.joinable()) {
    a.thread.join();
    return;
  }
  a.order = orderNodes(a.s.map, a.elementNodes, a.nodesPerElement, a.ordering);
  analysePattern(a);
}

}  // namespace

void EndAnalysis::operator()(SparseAnalysis* a) const {
  if (!a->patternGiven) a->patternMade.set_value();  // the thread ends without the pattern
  if (a->thread.joinable()) a->thread.join();
  if (a->permuted) cholmod_l_free_sparse(&a->permuted, &a->c);
  if (a->L) cholmod_l_free_factor(&a->L, &a->c);
  cholmod_l_finish(&a->c);
  delete a;
}

StartedAnalysis startSystem(SparseSystem& s, const DofMap& map, std::vector<int> elementNodes, int nodesPerElement,
                            const SolveOptions& options) {
  s = SparseSystem{};
  s.map = map;
  StartedAnalysis a(new SparseAnalysis(s, options, std::move(elementNodes), nodesPerElement));
  startCommon(a->c, options);
  if (map.unknowns > 0) {
    try {
      a->thread = std::thread(analyseBeside, std::ref(*a), a->patternMade.get_future());
    } catch (const std::system_error&) {  // no thread to be had: solveAnalysed analyses in turn
    }
  }
  makePattern(s, a->elementNodes, nodesPerElement);
  a->patternGiven = true;
  a->patternMade.set_value();
  return a;
}

namespace {

// takePermuted - the analysis awaited and its permuted copy of the matrix filled with the
// values of s, the caller's to free (nullptr, with the reason in out, when the analysis failed);
// with `releasing`, the matrix of that system (s itself) is freed then.
Permuted takePermuted(SparseAnalysis& a, const SparseSystem& s, SparseSystem* releasing, SparseSolution& out) {
  awaitAnalysis(a);
  out.figures.ordering = a.order.name;
  out.message = a.failure;
  Permuted P;
  if (!a.permuted) return P;
  P.A = a.permuted;
  P.perm = static_cast<const int64_t*>(a.L->Perm);
  a.permuted = nullptr;
  fillPermuted(*P.A, s.values);
  if (releasing) release(*releasing);
  return P;
}

// numericStage - the permuted copy of the analysed matrix, the factorisation and the solves.
SparseSolution numericStage(SparseAnalysis& a, const SparseSystem& s, SparseSystem* releasing,
                            const NextRightHandSide& next) {
  SparseSolution out;
  if (s.map.unknowns == 0) {  // every value prescribed: each right-hand side solves to nothing
    std::vector<double> rhs;
    while (next && next(out.x, rhs)) {}
    out.ok = true;
    return out;
  }
  auto t = std::chrono::steady_clock::now();
  Permuted P = takePermuted(a, s, releasing, out);
  out.figures.analyseSeconds = secondsSince(t);
  cholmod_common& c = a.c;
  cholmod_factor* L = a.L;
  const Progress* progress = a.progress;
  if (P.A && progress)
    progressLine(*progress, "factorising (" + out.figures.ordering + "): the factor will hold " +
                                std::to_string(static_cast<int64_t>(c.lnz)) + " nonzeros, " +
                                std::to_string(static_cast<int64_t>(c.fl / 1e9)) + " Gflop");
  t = std::chrono::steady_clock::now();
  bool ok = P.A && factorise(s, P, L, c, out);
  out.figures.factorSeconds = secondsSince(t);
  if (ok && progress) progressLine(*progress, "solving");
  if (L) {
    out.figures.factorNonzeros = static_cast<int64_t>(c.lnz);
    out.figures.flops = c.fl;
  }
  t = std::chrono::steady_clock::now();
  ok = ok && backSolve(s.rhs, L, c, out);
  if (ok) out.residual = residualOf(P, s.rhs, out.x);
  if (ok && next) ok = solveFurther(P, L, c, next, out);
  out.figures.solveSeconds = secondsSince(t);
  out.figures.peakBytes = static_cast<double>(c.memory_usage);
  cholmod_l_free_sparse(&P.A, &c);
  out.ok = ok;
  return out;
}

}  // namespace

SparseSolution solveAnalysed(StartedAnalysis analysis, const SparseSystem& s, const NextRightHandSide& next) {
  return numericStage(*analysis, s, nullptr, next);
}

SparseSolution solveAnalysedReleasing(StartedAnalysis analysis, SparseSystem& s, const NextRightHandSide& next) {
  return numericStage(*analysis, s, &s, next);
}

}  // namespace femtool::solve
