// companion/solve/umbrik_time.h - umbrik's time stepping on a chain of any length, by umbrik's own
// time terms (onedim/time_terms.h) on the chain's tables: the time of each pass, which passes are
// printed and when the stepping ends (decided in 32 bits, as umbrik decides, so the printed times
// are the report's), and the consolidation terms in double (the time factor and the degree of
// consolidation) as umbrik's shadow forms them.
#pragma once
#include <cstdint>  // int32_t
#include <vector>   // std::vector

#include "companion/model/model.h"
#include "onedim/time_terms.h"

namespace femtool::solve {

// UmbrikTime - the chain's tables as the program holds them, 32-bit reals, each 1-based (entry 0
// unused) like the program's, and the terms formed from them.
struct UmbrikTime {
  int NUMNP = 0;
  float DT = 0, TTOTAL = 0;
  std::vector<float> Y, ELEN, VINIT, TOUT;    // by node, element, node and output time
  std::vector<int32_t> MTYPE;                 // by element
  std::vector<float> K, C_MV, RO_DEN;         // by material
  bool drainsFirst = false, drainsLast = false;
  float STEPS = 0;                    // TTOTAL / DT in 32 bits: the program's count of the passes
  onedim::TimeTerms<double> shadow{};  // STEPS and, for consolidation (type 4), its constants
};

// umbrikTime - the tables of m and the step counts; for consolidation its constants from the
// initial values of m.
UmbrikTime umbrikTime(const Model& m);

// layerOf - the chain's tables as umbrik's time terms read them (pointing into t).
onedim::Layer layerOf(const UmbrikTime& t);

// stepTime - the time of pass k: in 32 bits (stepTime32, what the program prints and decides
// on) and in double (the shadow's).
float stepTime32(const UmbrikTime& t, long long k);
double stepTime64(const UmbrikTime& t, long long k);

// printedAt - the pass at TELAPS (32 bits) is printed: an output time lies within 0.45 DT of it.
bool printedAt(const UmbrikTime& t, float TELAPS);

// degreeOfConsolidation - 1 - (integral of u over the layer) / (that of the initial values); u
// by node, 0-based.
double degreeOfConsolidation(const UmbrikTime& t, const std::vector<double>& u);

}  // namespace femtool::solve
