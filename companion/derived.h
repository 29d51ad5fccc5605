// companion/derived.h - results the reports lack, added to a model's result sets in double
// precision: reactions at every prescribed component with their sums against the applied loads,
// von Mises stress and sigma_z, nodal stresses recovered from the elements around each node with
// an error indicator per element, the maxima with where they occur, and on request the refined
// solution beside the 32-bit one.
#pragma once
#include "companion/model.h"

namespace femtool {

// Names of the primary fields that the in-process runs give.
inline constexpr const char* kDisplacement = "displacement";  // korvel, 2 components
inline constexpr const char* kValue = "value";                // tessan and umbrik, 1 component

// addDerivedResults - adds the derived results to every result set of m. refine adds
// "<field>_refined" and "<field>_difference" (refined minus 32-bit) node fields.
void addDerivedResults(Model& m, bool refine);

// addStressResults - korvel: under the idealisation's names (result_fields.h), sigma_z across
// the plane and von_mises per element; from the displacements u (2 per node; none: skipped) the
// recovered nodal_* stresses, the error_indicator per element and the error's sums.
void addStressResults(const Model& m, const std::vector<double>& u, ResultSet& r);

// addMaxima - the largest magnitude of every scalar field of r, and where.
void addMaxima(const Model& m, ResultSet& r);

}  // namespace femtool
