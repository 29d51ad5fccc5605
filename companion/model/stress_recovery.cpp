// companion/model/stress_recovery.cpp - Gauss-point stresses, the patch fits and the error indicator.
#include "companion/model/stress_recovery.h"

#include <algorithm>  // std::max, std::find, std::minmax
#include <cmath>      // std::fabs, std::sqrt, std::hypot
#include <span>       // std::span

#include "companion/model/element_threads.h"


namespace femtool {

namespace {

// The terms of the fitted polynomial, those of the element's shape functions: 1, X, Y, X Y, in
// coordinates about the patch's node divided by the patch's size.
constexpr int kTerms = 4;

void terms(double X, double Y, double p[kTerms]) {
  p[0] = 1;
  p[1] = X;
  p[2] = Y;
  p[3] = X * Y;
}

// The polynomial of each component about (x0, y0), coordinates divided by h.
struct PatchFit {
  double x0 = 0, y0 = 0, h = 1, a[4][kTerms] = {};
  double at(int c, double x, double y) const {
    double p[kTerms], v = 0;
    terms((x - x0) / h, (y - y0) / h, p);
    for (int i = 0; i < kTerms; ++i) v += a[c][i] * p[i];
    return v;
  }
};

// Patches - the elements (indices) around each node, node n's at elements[start[n] ..
// start[n + 1]) in ascending order: one array for the whole mesh, whatever its size.
struct Patches {
  std::vector<size_t> start;
  std::vector<int> elements;
  std::span<const int> operator[](size_t n) const { return {elements.data() + start[n], start[n + 1] - start[n]}; }
};

Patches patchesOf(const Model& m) {
  Patches p;
  p.start.assign(m.nodes.size() + 1, 0);
  for (const Element& e : m.elements)
    for (int k = 0; k < e.cornerCount; ++k) ++p.start[e.corners[k]];
  for (size_t n = 0; n < m.nodes.size(); ++n) p.start[n + 1] += p.start[n];
  p.elements.resize(p.start.back());
  std::vector<size_t> next(p.start.begin(), p.start.end() - 1);
  for (size_t e = 0; e < m.elements.size(); ++e)
    for (int k = 0; k < m.elements[e].cornerCount; ++k) p.elements[next[m.elements[e].corners[k] - 1]++] = static_cast<int>(e);
  return p;
}

// widerPatch - the elements at the node and at every corner of those elements.
std::vector<int> widerPatch(const Model& m, const Patches& patches, size_t n) {
  std::vector<int> wide;
  for (int e : patches[n])
    for (int k = 0; k < m.elements[e].cornerCount; ++k)
      for (int f : patches[m.elements[e].corners[k] - 1])
        if (std::find(wide.begin(), wide.end(), f) == wide.end()) wide.push_back(f);
  return wide;
}

// sideCount - how many sides of the mesh join a and b: only elements at a can have one.
int sideCount(const Model& m, const Patches& patches, int a, int b) {
  int count = 0, last = -1;
  for (int f : patches[static_cast<size_t>(a - 1)]) {
    if (f == last) continue;  // an element with a repeated corner comes twice in its patch
    last = f;
    const Element& e = m.elements[f];
    for (int k = 0; k < e.cornerCount; ++k)
      if (std::minmax(e.corners[k], e.corners[(k + 1) % e.cornerCount]) == std::minmax(a, b)) ++count;
  }
  return count;
}

// boundaryOf - the nodes on a side that only one element has (a side that joins a node to
// itself, of a triangle given as a quadrilateral, among them). Each element's lone sides are
// found on the element threads, from the patches (sorting the 640,000 sides of the anchor took
// 0.06 s), then marked in element order.
std::vector<char> boundaryOf(const Model& m, const Patches& patches) {
  std::vector<unsigned char> lone(m.elements.size(), 0);  // bit k: side k of the element is its own
  forEachElement(m.elements.size(), 4096, elementThreads(), [&](size_t from, size_t to, int) {
    for (size_t e = from; e < to; ++e) {
      const Element& el = m.elements[e];
      for (int k = 0; k < el.cornerCount; ++k)
        if (sideCount(m, patches, el.corners[k], el.corners[(k + 1) % el.cornerCount]) == 1) lone[e] |= 1u << k;
    }
  });
  std::vector<char> boundary(m.nodes.size(), 0);
  for (size_t e = 0; e < m.elements.size(); ++e) {
    const Element& el = m.elements[e];
    for (int k = 0; k < el.cornerCount; ++k)
      if (lone[e] & (1u << k)) boundary[el.corners[k] - 1] = boundary[el.corners[(k + 1) % el.cornerCount] - 1] = 1;
  }
  return boundary;
}

// solveNormal - A a = b for the symmetric positive normal matrix, by elimination without
// pivoting; false when a pivot falls to rounding against its diagonal (too few points of the
// patch off one line to fix the terms).
bool solveNormal(const double A[kTerms][kTerms], const double b[kTerms], double a[kTerms]) {
  double M[kTerms][kTerms + 1];
  for (int i = 0; i < kTerms; ++i) {
    for (int j = 0; j < kTerms; ++j) M[i][j] = A[i][j];
    M[i][kTerms] = b[i];
  }
  for (int k = 0; k < kTerms; ++k) {
    if (!(M[k][k] > 1e-10 * A[k][k])) return false;
    for (int i = k + 1; i < kTerms; ++i) {
      double f = M[i][k] / M[k][k];
      for (int j = k; j <= kTerms; ++j) M[i][j] -= f * M[k][j];
    }
  }
  for (int i = kTerms - 1; i >= 0; --i) {
    a[i] = M[i][kTerms];
    for (int j = i + 1; j < kTerms; ++j) a[i] -= M[i][j] * a[j];
    a[i] /= M[i][i];
  }
  return true;
}

// fitPatch - the least-squares fit over the Gauss points of the patch's elements, about the node.
bool fitPatch(const Model& m, const std::vector<GaussStresses>& g, std::span<const int> patch, int node,
              PatchFit& fit) {
  fit.x0 = m.nodes[node].x;
  fit.y0 = m.nodes[node].y;
  fit.h = 0;
  for (int e : patch)
    for (int q = 0; q < 4; ++q) fit.h = std::max(fit.h, std::hypot(g[e].x[q] - fit.x0, g[e].y[q] - fit.y0));
  if (!(fit.h > 0)) return false;
  double A[kTerms][kTerms] = {}, b[4][kTerms] = {};
  for (int e : patch)
    for (int q = 0; q < 4; ++q) {
      double p[kTerms];
      terms((g[e].x[q] - fit.x0) / fit.h, (g[e].y[q] - fit.y0) / fit.h, p);
      for (int i = 0; i < kTerms; ++i) {
        for (int j = 0; j < kTerms; ++j) A[i][j] += p[i] * p[j];
        for (int c = 0; c < 4; ++c) b[c][i] += p[i] * g[e].sigma[q][c];
      }
    }
  for (int c = 0; c < 4; ++c)
    if (!solveNormal(A, b[c], fit.a[c])) return false;
  return true;
}

// The inner nodes' fits, made on the element threads: each node's own. Only those of the inner
// nodes next to the boundary are kept, for the boundary's values (keeping every node's took 152
// MB and 0.05 s at a million cells).
struct InnerFits {
  std::vector<char> fitted;      // the patch gave a fit
  std::vector<size_t> near;      // the inner nodes with a boundary node among their patch's corners
  std::vector<PatchFit> nearFit; // their fits, in the order of near
};

// nearBoundary - the inner nodes whose patches hold a boundary node, in node order.
std::vector<size_t> nearBoundary(const Model& m, const Patches& patches, const std::vector<char>& boundary) {
  std::vector<size_t> near;
  for (size_t n = 0; n < m.nodes.size(); ++n) {
    if (boundary[n]) continue;
    bool touches = false;
    for (int e : patches[n])
      for (int k = 0; k < m.elements[e].cornerCount; ++k) touches = touches || boundary[m.elements[e].corners[k] - 1];
    if (touches) near.push_back(n);
  }
  return near;
}

InnerFits fitInnerNodes(const Model& m, const std::vector<GaussStresses>& g, const Patches& patches,
                        const std::vector<char>& boundary, std::vector<double>& nodal) {
  const size_t count = m.nodes.size();
  InnerFits f{std::vector<char>(count, 0), nearBoundary(m, patches, boundary), {}};
  std::vector<size_t> slot(count, f.near.size());  // each node's place in near, or past its end
  for (size_t i = 0; i < f.near.size(); ++i) slot[f.near[i]] = i;
  f.nearFit.resize(f.near.size());
  forEachElement(count, 2048, elementThreads(), [&](size_t from, size_t to, int) {
    for (size_t n = from; n < to; ++n) {
      PatchFit own;
      PatchFit& fit = slot[n] < f.near.size() ? f.nearFit[slot[n]] : own;
      if (boundary[n] || patches[n].empty() || !fitPatch(m, g, patches[n], static_cast<int>(n), fit)) continue;
      f.fitted[n] = 1;
      for (int c = 0; c < 4; ++c) nodal[n * 4 + c] = fit.at(c, m.nodes[n].x, m.nodes[n].y);
    }
  });
  return f;
}

}  // namespace

std::vector<double> recoverNodalStresses(const Model& m, const std::vector<GaussStresses>& g) {
  Patches patches = patchesOf(m);
  std::vector<char> boundary = boundaryOf(m, patches);
  size_t count = m.nodes.size();
  std::vector<double> nodal(count * 4, 0.0), sum(count * 4, 0.0);
  std::vector<int> fits(count, 0);
  const InnerFits inner = fitInnerNodes(m, g, patches, boundary, nodal);
  for (size_t i = 0; i < inner.near.size(); ++i) {  // the inner patches' values at their boundary nodes, in node order
    const size_t n = inner.near[i];
    if (!inner.fitted[n]) continue;
    const PatchFit& fit = inner.nearFit[i];
    for (int e : patches[n])
      for (int k = 0; k < m.elements[e].cornerCount; ++k) {
        size_t b = static_cast<size_t>(m.elements[e].corners[k] - 1);
        if (!boundary[b]) continue;
        ++fits[b];
        for (int c = 0; c < 4; ++c) sum[b * 4 + c] += fit.at(c, m.nodes[b].x, m.nodes[b].y);
      }
  }
  for (size_t n = 0; n < count; ++n) {  // the boundary nodes, and inner ones whose patch gave no fit
    if (inner.fitted[n] || patches[n].empty()) continue;
    PatchFit fit;
    if (fits[n] > 0) {
      for (int c = 0; c < 4; ++c) nodal[n * 4 + c] = sum[n * 4 + c] / fits[n];
    } else if (fitPatch(m, g, widerPatch(m, patches, n), static_cast<int>(n), fit)) {
      for (int c = 0; c < 4; ++c) nodal[n * 4 + c] = fit.at(c, m.nodes[n].x, m.nodes[n].y);
    } else {  // the patch's points on one line: their mean
      for (int e : patches[n])
        for (int q = 0; q < 4; ++q)
          for (int c = 0; c < 4; ++c) nodal[n * 4 + c] += g[e].sigma[q][c] / (4.0 * patches[n].size());
    }
  }
  return nodal;
}

std::vector<char> boundaryNodes(const Model& m) { return boundaryOf(m, patchesOf(m)); }

double compliance(int NTYPE, double E, double nu, const double a[4], const double b[4]) {
  double normal = a[0] * b[0] + a[1] * b[1], cross = a[0] * b[1] + a[1] * b[0], shear = a[2] * b[2];
  if (NTYPE == 2) return (normal - nu * cross + 2 * (1 + nu) * shear) / E;
  if (NTYPE == 1) return (1 + nu) / E * ((1 - nu) * normal - nu * cross + 2 * shear);
  double hoop = a[3] * b[3], withHoop = a[0] * b[3] + a[3] * b[0] + a[1] * b[3] + a[3] * b[1];
  return (normal + hoop - nu * (cross + withHoop) + 2 * (1 + nu) * shear) / E;
}

ErrorEstimate estimateError(const Model& m, const std::vector<GaussStresses>& g, const std::vector<double>& nodal) {
  ErrorEstimate estimate;
  estimate.element.resize(m.elements.size());
  std::vector<double> error2(m.elements.size()), energy(m.elements.size() * 4);  // each element's terms
  forEachElement(m.elements.size(), 4096, elementThreads(), [&](size_t from, size_t to, int) {
    for (size_t e = from; e < to; ++e) {
      const Element& el = m.elements[e];
      const double* mat = &m.materialValues[(el.material - 1) * 4];
      for (int p = 0; p < 4; ++p) {
        double difference[4] = {};
        for (int c = 0; c < 4; ++c) {
          for (int k = 0; k < 4; ++k) difference[c] += g[e].N[p][k] * nodal[(el.corners[k] - 1) * 4 + c];
          difference[c] -= g[e].sigma[p][c];
        }
        error2[e] += compliance(m.NTYPE, mat[0], mat[1], difference, difference) * g[e].weight[p];
        energy[e * 4 + p] = compliance(m.NTYPE, mat[0], mat[1], g[e].sigma[p], g[e].sigma[p]) * g[e].weight[p];
      }
      estimate.element[e] = std::sqrt(std::max(error2[e], 0.0));
    }
  });
  for (size_t e = 0; e < m.elements.size(); ++e) {  // the sums in element order, as one loop made them
    for (int p = 0; p < 4; ++p) estimate.energy2 += energy[e * 4 + p];
    estimate.error2 += error2[e];
  }
  return estimate;
}

}  // namespace femtool
