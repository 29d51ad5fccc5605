// onedim/time_terms.cpp - the layer's integral, the consolidation constants and the output-time
// match of time_terms.h, instantiated for float (the report) and double (the shadow). Each
// formula is evaluated left to right as written, every literal typed by the scalar, each table
// value widened to Real as it enters.
#include "onedim/time_terms.h"

#include <cmath>  // std::fabs

namespace onedim {

Layer layerOf(const Deck& deck) {
  return Layer{deck.NUMNP, deck.Y, deck.ELEN, deck.MTYPE, deck.K, deck.C_MV, deck.RO_DEN,
               deck.KODE[1] != 0, deck.KODE[deck.NUMNP] != 0, deck.VINIT};
}

bool matchesOutputTime(const float* TOUT, int NTIME, float DT, float TELAPS) {
  const float TOLOUT = outputTolerance(DT);
  for (int i = 1; i <= NTIME; ++i)
    if (std::fabs(TELAPS - TOUT[i]) < TOLOUT) return true;
  return false;
}

template <class Real, class Value>
Real layerIntegral(const Layer& layer, const Value* u) {
  Real s = 0;
  for (int e = 1; e <= layer.NUMNP - 1; ++e)
    s = s + (Real(u[e]) + Real(u[e + 1])) / Real(2) * std::fabs(Real(layer.ELEN[e]));
  return s;
}

template <class Real>
void consolidationTerms(const Layer& layer, TimeTerms<Real>& t) {
  const int NE = layer.NUMNP - 1;
  Real sum = 0;
  for (int k = 1; k <= NE; ++k) {
    const int m = layer.MTYPE[k];
    sum = sum + Real(layer.K[m]) / (Real(layer.RO_DEN[m]) * Real(layer.C_MV[m]));
  }
  t.CVAVG = sum / static_cast<Real>(NE);
  const Real H = Real(layer.Y[layer.NUMNP]) - Real(layer.Y[1]);
  const bool oneEndDrains = layer.drainsFirst != layer.drainsLast;
  t.HDR = oneEndDrains ? H : H / Real(2);
  t.TFCOEF = t.CVAVG / (t.HDR * t.HDR);
  t.USUM0 = layerIntegral<Real>(layer, layer.VINIT);
}

template float layerIntegral<float, float>(const Layer&, const float*);
template double layerIntegral<double, float>(const Layer&, const float*);
template double layerIntegral<double, double>(const Layer&, const double*);
template void consolidationTerms<float>(const Layer&, TimeTerms<float>&);
template void consolidationTerms<double>(const Layer&, TimeTerms<double>&);

}  // namespace onedim
