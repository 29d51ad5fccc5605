// stress/results.h - the results of the solved system: output table 1 (nodal displacements) and
// output table 2 (stresses, principal stresses and their direction at every element centroid).
// Only a refused element (its messages written) makes centroidStresses return false.
#pragma once

#include "stress/tables.h"

namespace korvel {

// writeDisplacements - output table 1 from R, one record per node, in one write statement
// whose values are gathered in list.
void writeDisplacements(const Deck& deck, const System& system, StatementValues& list);

// principalStresses - SIG(5), SIG(6) and the angle SIG(7) from SIG(1..3) of one element.
void principalStresses(float sig[8]);

// centroidStresses - traces the displacement vector; for every element gathers Q, forms [B],
// [C] and [C][B] at the centroid (traced), SIG into the SIG table, and writes output table 2.
bool centroidStresses(const Deck& deck, const System& system, ElementWork& work);

// shadowStresses - the centroid stresses of every element in double from the shadow's
// displacements R, as centroidStresses forms them (without trace or report), into SIG(e, 1..7).
// Returns the largest sum of |CB(i,j) Q(j)| over the terms of one stress: the scale of the
// displacement field that the stresses are taken from.
double shadowStresses(const Deck& deck, const double* R, ElementMatrices<double>& work,
                      double SIG[][8]);

}  // namespace korvel
