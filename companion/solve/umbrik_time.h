// companion/solve/umbrik_time.h - umbrik's time stepping on a chain of any length: the time of each
// pass, which passes are printed and when the stepping ends (decided in 32 bits, as umbrik
// decides, so the printed times are the report's), and the consolidation terms in double (the
// time factor and the degree of consolidation) as umbrik's shadow forms them.
#pragma once
#include <vector>  // std::vector

#include "companion/model/model.h"

namespace femtool::solve {

struct UmbrikTime {
  float STEPS = 0;       // TTOTAL / DT in 32 bits: the program's count of the passes
  double STEPS64 = 0;    // the same in double: the shadow's
  double CVAVG = 0, HDR = 0, TFCOEF = 0, USUM0 = 0;  // consolidation (type 4)
  std::vector<float> ELEN;  // Y(e + 1) - Y(e) of every element, as the program forms it
};

// umbrikTime - the step counts, the element lengths and, for consolidation, its constants from
// the initial values of m.
UmbrikTime umbrikTime(const Model& m);

// stepTime - the time of pass k: in 32 bits (stepTime32, what the program prints and decides
// on) and in double (the shadow's).
float stepTime32(const Model& m, const UmbrikTime& t, long long k);
double stepTime64(const Model& m, const UmbrikTime& t, long long k);

// printedAt - the pass at TELAPS (32 bits) is printed: an output time lies within 0.45 DT of it.
bool printedAt(const Model& m, float TELAPS);

// degreeOfConsolidation - 1 - (integral of u over the layer) / (that of the initial values).
double degreeOfConsolidation(const UmbrikTime& t, const std::vector<double>& u);

}  // namespace femtool::solve
