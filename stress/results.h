// stress/results.h - the results of the solved system: output table 1 (nodal displacements) and
// output table 2 (stresses, principal stresses and their direction at every element centroid).
#pragma once

namespace korvel {

// writeDisplacements - output table 1 from R, one record per node, in one write statement.
void writeDisplacements();

// principalStresses - SIG(5), SIG(6) and the angle SIG(7) from SIG(1..3) of one element.
void principalStresses(float sig[8]);

// centroidStresses - traces the displacement vector; for every element gathers Q, forms [B],
// [C] and [C][B] at the centroid (traced), SIG into the SIG table, and writes output table 2.
void centroidStresses();

}  // namespace korvel
