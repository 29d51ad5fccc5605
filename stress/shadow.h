// stress/shadow.h - the double shadow of a run: the system formed again in double from the
// deck's values as read, the singular test on its elimination, its displacements and centroid
// stresses, and the measured loss of the report's 32-bit results against them.
#pragma once

#include "bandsolve/loss.h"
#include "stress/tables.h"

namespace korvel {

// kStressRoundingLevel - centroid stresses whose double values are all at most this fraction of
// the terms CB(i,j) Q(j) they are summed from are rounding (a body moved rigidly by its
// prescribed displacements): their loss is then measured against those terms.
constexpr double kStressRoundingLevel = 0x1p-20;

// solveShadow - assembles the shadow (assembleShadow), factorises it with the singular test and,
// when every pivot passes, substitutes: shadow.R holds the double displacements. Returns the
// first equation whose double pivot fails, or 0. The shadow runs with the floating-point traps
// held: a division by zero or an overflow in it sets shadow.FAILED instead of ending the run.
int solveShadow(const Deck& deck, const System& system, Shadow& shadow);

// measureRunLoss - the loss of the printed displacements and of the printed centroid stresses
// (sx, sy, txy, the hoop stress about the axis, s1, s2) against the shadow's, the larger of
// the two. The stresses in double are formed here.
bandsolve::ResultLoss measureRunLoss(const Deck& deck, const System& system,
                                     const ElementWork& work, Shadow& shadow);

// reportRunLoss - measureRunLoss, said on standard error from 0.1%; true when the 32-bit results
// are not usable (a loss above 10%, or a shadow that could not be formed), the run's status 2.
bool reportRunLoss(const Deck& deck, const System& system, const ElementWork& work,
                   Shadow& shadow);

}  // namespace korvel
