// companion/model/consolidation.h - the classical degree of consolidation of a layer under a uniform
// initial excess pore pressure, for comparing umbrik's consolidation results.
#pragma once
#include "companion/model/model.h"

namespace femtool {

// terzaghiDegree - U(Tv) = 1 - sum over m of 2 / M^2 exp(-M^2 Tv), M = pi (2m + 1) / 2, with Tv
// the time factor on the drainage path.
double terzaghiDegree(double Tv);

// drainagePathFactor - umbrik's time factor uses half the layer thickness: 1 when both ends
// drain (both end nodes prescribed), 1/4 when one end drains (the path is the whole layer).
double drainagePathFactor(const Model& m);

}  // namespace femtool
