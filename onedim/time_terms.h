// onedim/time_terms.h - the terms of umbrik's time stepping, each formula once, on the scalar
// type: the step count and the time of a pass, the output tolerance, the consolidation constants
// of a layer, its integral of nodal values, the time factor, the degree of consolidation and the
// end of the consolidation. float is the report's arithmetic, double the shadow's (and femtool
// solve's on a chain of any length). They read plain 1-based arrays (entry 0 unused), the deck's
// own tables or a longer chain's, through Layer; none writes them.
// Exports Layer, layerOf, stepCount, stepTime, outputTolerance, matchesOutputTime,
// layerIntegral, consolidationTerms, timeFactor, degreeOfConsolidation and stillConsolidating.
#pragma once
#include <cstdint>  // int32_t

#include "onedim/tables.h"

namespace onedim {

// Layer - a chain's tables as the time terms read them, each 1-based like the deck's.
struct Layer {
  int NUMNP;            // nodes; elements 1..NUMNP - 1
  const float* Y;       // Y(1..NUMNP), the coordinates
  const float* ELEN;    // ELEN(1..NUMNP - 1), Y(e + 1) - Y(e) signed
  const int32_t* MTYPE; // MTYPE(1..NUMNP - 1), the material of each element
  const float* K;       // by material number: permeability
  const float* C_MV;    // coefficient of volume compressibility
  const float* RO_DEN;  // unit weight of water
  bool drainsFirst;     // the pore pressure is prescribed at node 1 (KODE not 0)
  bool drainsLast;      // likewise at node NUMNP
  const float* VINIT;   // VINIT(1..NUMNP), the initial values
};

// layerOf - the deck's own tables as a layer.
Layer layerOf(const Deck& deck);

// stepCount - STEPS = TTOTAL / DT, not rounded.
template <class Real>
Real stepCount(float DT, float TTOTAL) {
  return Real(TTOTAL) / Real(DT);
}

// stepTime - the time of pass k: its share k / STEPS of the total time. A total time of zero
// (or one that underflows against DT) gives no steps: the first step then lies at DT, beyond
// the total time, and ends the run without results.
template <class Real>
Real stepTime(float DT, float TTOTAL, Real STEPS, long long k) {
  if (STEPS == Real(0)) return static_cast<Real>(k) * Real(DT);
  return static_cast<Real>(k) / STEPS * Real(TTOTAL);
}

// outputTolerance - TOLOUT: a step prints the output times that lie within 0.45 DT of it.
inline float outputTolerance(float DT) { return DT * 0.45f; }

// matchesOutputTime - true when one of the output times TOUT(1..NTIME) lies within TOLOUT of
// TELAPS; decided in 32 bits, as the report decides it.
bool matchesOutputTime(const float* TOUT, int NTIME, float DT, float TELAPS);

// layerIntegral - the integral over the layer of the values u (1-based), linear on each
// element: the trapezoid rule, (u(e) + u(e+1)) / 2 * |ELEN(e)| summed over the elements in
// order, in Real.
template <class Real, class Value>
Real layerIntegral(const Layer& layer, const Value* u);

// consolidationTerms - CVAVG, HDR, TFCOEF and USUM0 in one precision. With one draining end
// the drainage path HDR is the whole layer, with two (or none) half of it.
template <class Real>
void consolidationTerms(const Layer& layer, TimeTerms<Real>& t);

// timeFactor - TFACT = TFCOEF * TELAPS.
template <class Real>
Real timeFactor(const TimeTerms<Real>& t, Real TELAPS) {
  return t.TFCOEF * TELAPS;
}

// degreeOfConsolidation - 1 - (integral of the pore pressure u) / (that of the initial values).
template <class Real>
Real degreeOfConsolidation(const Layer& layer, const Real* u, const TimeTerms<Real>& t) {
  return Real(1) - layerIntegral<Real>(layer, u) / t.USUM0;
}

// stillConsolidating - the stepping goes on while the printed degree of consolidation stays
// below 0.98 (the 32-bit literal, widened in double).
template <class Real>
bool stillConsolidating(Real DEGCON) {
  return DEGCON < Real(0.98f);
}

}  // namespace onedim
