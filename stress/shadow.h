// stress/shadow.h - the double shadow of a run: the system formed again in double from the
// deck's values as read, the singular test on its elimination, its displacements and centroid
// stresses, and the measured loss of the report's 32-bit results against them.
#pragma once

#include "bandsolve/loss.h"
#include "stress/tables.h"

namespace korvel {

// kStressRoundingLevel - centroid stresses whose double values are all at most this fraction of
// the terms CB(i,j) Q(j) they are summed from are double rounding, not stress (a body moved
// rigidly by its prescribed displacements leaves a few units of 2^-53 of the terms): their loss
// is then measured against those terms. 2^-40 stands 2^13 above that rounding; a stress field
// far smaller than its terms but above 2^-40 of them (the neutral axis of a slender beam, one
// element deep) is a real result, which the 32-bit terms may well have drowned.
constexpr double kStressRoundingLevel = 0x1p-40;

// solveShadow - assembles the shadow (assembleShadow), factorises it with the singular test and,
// when every pivot passes, substitutes: shadow.R holds the double displacements. Returns the
// first equation whose double pivot fails, or 0. The shadow runs with the floating-point traps
// held: a division by zero or an overflow in it sets shadow.FAILED instead of ending the run.
int solveShadow(const Deck& deck, const System& system, Shadow& shadow);

// RunLoss - the loss of each kind of printed result: the displacements (per node) and the
// centroid stresses (per element: sx, sy, txy, the hoop stress about the axis, s1, s2; the
// angle is no kind). The larger of the two is the run's.
struct RunLoss {
  bandsolve::ResultLoss displacements;
  bandsolve::ResultLoss stresses;
};

// measureRunLoss - both kinds against the shadow; the stresses in double are formed here (with
// the traps held). A shadow that failed (shadow.FAILED) is not measured: both losses are 0.
RunLoss measureRunLoss(const Deck& deck, const System& system, const ElementWork& work,
                       Shadow& shadow);

// reportRunLoss - each kind of the measured loss of at least 0.1% said on standard error in its
// own line (displacements first), or the message of a shadow that could not be formed; true when
// the 32-bit results are not usable (a kind above 10%, or shadow.FAILED): the run's status is
// then 2.
bool reportRunLoss(const RunLoss& loss, const Shadow& shadow);

}  // namespace korvel
