// companion/solve/umbrik_time.cpp - the time terms of umbrik's stepping for a chain of any length.
// They restate onedim/timestep.cpp's (consolidationTerms, stepTime, layerIntegral,
// matchesOutputTime), which work on the program's fixed tables and so cannot take a chain beyond
// them: each is evaluated in the same order, in 32 bits where the program decides and in double
// where its shadow computes, and the agreement test holds the two together.
#include "companion/solve/umbrik_time.h"

#include <cmath>  // std::fabs

namespace femtool::solve {

namespace {

float nodeY(const Model& m, int n) { return static_cast<float>(m.nodes[static_cast<size_t>(n - 1)].y); }

bool heldNode(const Model& m, int n) {
  for (const Support& s : m.supports)
    if (s.node == n) return true;
  return false;
}

// layerIntegral - the trapezoid rule over the elements in order, as umbrik's shadow sums it.
double layerIntegral(const UmbrikTime& t, const std::vector<double>& u) {
  double s = 0;
  for (size_t e = 1; e < u.size(); ++e)
    s = s + (u[e - 1] + u[e]) / 2.0 * std::fabs(double(t.ELEN[e - 1]));
  return s;
}

// consolidationTerms - CVAVG, HDR, TFCOEF and USUM0: a layer drains where an end node is held.
void consolidationTerms(const Model& m, UmbrikTime& t) {
  const int NUMNP = static_cast<int>(m.nodes.size());
  const int NE = NUMNP - 1;
  double sum = 0;
  for (int k = 1; k <= NE; ++k) {
    const size_t first = static_cast<size_t>(m.elements[static_cast<size_t>(k - 1)].material - 1) * 4;
    const double K = static_cast<float>(m.materialValues[first]);
    const double C = static_cast<float>(m.materialValues[first + 1]);
    const double RO = static_cast<float>(m.materialValues[first + 2]);
    sum = sum + K / (RO * C);
  }
  t.CVAVG = sum / static_cast<double>(NE);
  const double H = double(nodeY(m, NUMNP)) - double(nodeY(m, 1));
  const bool oneEndDrains = heldNode(m, 1) != heldNode(m, NUMNP);
  t.HDR = oneEndDrains ? H : H / 2.0;
  t.TFCOEF = t.CVAVG / (t.HDR * t.HDR);
  std::vector<double> initial(m.initialValues.size());
  for (size_t n = 0; n < initial.size(); ++n) initial[n] = static_cast<float>(m.initialValues[n]);
  t.USUM0 = layerIntegral(t, initial);
}

}  // namespace

UmbrikTime umbrikTime(const Model& m) {
  UmbrikTime t;
  const float DT = static_cast<float>(m.DT), TTOTAL = static_cast<float>(m.TTOTAL);
  t.STEPS = TTOTAL / DT;
  t.STEPS64 = static_cast<double>(TTOTAL) / static_cast<double>(DT);
  for (int e = 1; e < static_cast<int>(m.nodes.size()); ++e) t.ELEN.push_back(nodeY(m, e + 1) - nodeY(m, e));
  if (m.NTYPE == 4) consolidationTerms(m, t);
  return t;
}

float stepTime32(const Model& m, const UmbrikTime& t, long long k) {
  if (t.STEPS == 0.0f) return static_cast<float>(k) * static_cast<float>(m.DT);
  return static_cast<float>(k) / t.STEPS * static_cast<float>(m.TTOTAL);
}

double stepTime64(const Model& m, const UmbrikTime& t, long long k) {
  if (t.STEPS64 == 0.0) return static_cast<double>(k) * double(static_cast<float>(m.DT));
  return static_cast<double>(k) / t.STEPS64 * double(static_cast<float>(m.TTOTAL));
}

bool printedAt(const Model& m, float TELAPS) {
  const float TOLOUT = static_cast<float>(m.DT) * 0.45f;
  for (double T : m.outputTimes)
    if (std::fabs(TELAPS - static_cast<float>(T)) < TOLOUT) return true;
  return false;
}

double degreeOfConsolidation(const UmbrikTime& t, const std::vector<double>& u) {
  return 1.0 - layerIntegral(t, u) / t.USUM0;
}

}  // namespace femtool::solve
