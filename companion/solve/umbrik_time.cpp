// companion/solve/umbrik_time.cpp - the time terms of umbrik's stepping for a chain of any length:
// the model's chain laid out as the program's 1-based tables of 32-bit reals, so that onedim's
// own templates (time_terms.h) take it whatever its length, in 32 bits where the program decides
// and in double where its shadow computes.
#include "companion/solve/umbrik_time.h"

#include "onedim/cards.h"  // elementLength

namespace femtool::solve {

namespace {

bool heldNode(const Model& m, int n) {
  for (const Support& s : m.supports)
    if (s.node == n) return true;
  return false;
}

// chainTables - Y, ELEN, MTYPE, the materials and the initial values of m, 1-based.
void chainTables(const Model& m, UmbrikTime& t) {
  t.NUMNP = static_cast<int>(m.nodes.size());
  t.Y.assign(1, 0.0f);
  for (const Point& n : m.nodes) t.Y.push_back(static_cast<float>(n.y));
  t.ELEN.assign(1, 0.0f);
  t.MTYPE.assign(1, 0);
  for (int e = 1; e < t.NUMNP; ++e) {
    t.ELEN.push_back(onedim::elementLength(t.Y.data(), e));
    t.MTYPE.push_back(m.elements[static_cast<size_t>(e - 1)].material);
  }
  t.K.assign(1, 0.0f);
  t.C_MV.assign(1, 0.0f);
  t.RO_DEN.assign(1, 0.0f);
  for (size_t first = 0; first + 3 < m.materialValues.size(); first += 4) {
    t.K.push_back(static_cast<float>(m.materialValues[first]));
    t.C_MV.push_back(static_cast<float>(m.materialValues[first + 1]));
    t.RO_DEN.push_back(static_cast<float>(m.materialValues[first + 2]));
  }
  t.VINIT.assign(1, 0.0f);
  for (double v : m.initialValues) t.VINIT.push_back(static_cast<float>(v));
  t.VINIT.resize(static_cast<size_t>(t.NUMNP) + 1, 0.0f);
  t.TOUT.assign(1, 0.0f);
  for (double T : m.outputTimes) t.TOUT.push_back(static_cast<float>(T));
  t.drainsFirst = heldNode(m, 1);
  t.drainsLast = heldNode(m, t.NUMNP);
}

}  // namespace

UmbrikTime umbrikTime(const Model& m) {
  UmbrikTime t;
  chainTables(m, t);
  t.DT = static_cast<float>(m.DT);
  t.TTOTAL = static_cast<float>(m.TTOTAL);
  t.STEPS = onedim::stepCount<float>(t.DT, t.TTOTAL);
  t.shadow.STEPS = onedim::stepCount<double>(t.DT, t.TTOTAL);
  if (m.NTYPE == 4) onedim::consolidationTerms(layerOf(t), t.shadow);
  return t;
}

onedim::Layer layerOf(const UmbrikTime& t) {
  return onedim::Layer{t.NUMNP, t.Y.data(), t.ELEN.data(), t.MTYPE.data(), t.K.data(),
                       t.C_MV.data(), t.RO_DEN.data(), t.drainsFirst, t.drainsLast, t.VINIT.data()};
}

float stepTime32(const UmbrikTime& t, long long k) { return onedim::stepTime(t.DT, t.TTOTAL, t.STEPS, k); }

double stepTime64(const UmbrikTime& t, long long k) { return onedim::stepTime(t.DT, t.TTOTAL, t.shadow.STEPS, k); }

bool printedAt(const UmbrikTime& t, float TELAPS) {
  return onedim::matchesOutputTime(t.TOUT.data(), static_cast<int>(t.TOUT.size()) - 1, t.DT, TELAPS);
}

double degreeOfConsolidation(const UmbrikTime& t, const std::vector<double>& u) {
  std::vector<double> byNode(1, 0.0);
  byNode.insert(byNode.end(), u.begin(), u.end());
  return onedim::degreeOfConsolidation(layerOf(t), byNode.data(), t.shadow);
}

}  // namespace femtool::solve
