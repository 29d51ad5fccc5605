// companion/model/derived.h - results the reports lack, added to a model's result sets from the
// program's double solution (its shadow, DoubleResults): reactions at every prescribed component
// with their sums against the applied loads, von Mises stress and sigma_z, nodal stresses
// recovered from the elements around each node with an error indicator per element, the maxima
// with where they occur, and on request the double solution beside the 32-bit one.
#pragma once
#include "companion/model/model.h"

namespace femtool {

// Names of the primary fields that the in-process runs give.
inline constexpr const char* kDisplacement = "displacement";  // korvel, 2 components
inline constexpr const char* kValue = "value";                // tessan and umbrik, 1 component

// addDerivedResults - adds the derived results to every result set of m. Refinement::Double adds
// "<field>_refined" (the double solution) and "<field>_difference" (double minus 32-bit) node
// fields, and "<field>_refined" element fields: the double values of the printed element results.
enum class Refinement { None, Double };
void addDerivedResults(Model& m, Refinement refinement);

// addStressResults - korvel: under the idealisation's names (result_fields.h), from the double
// centroid stresses of r.shadow sigma_z across the plane and von_mises per element; from its
// Gauss-point stresses the recovered nodal_* stresses, the error_indicator per element and the
// error's sums. What r.shadow lacks is skipped.
void addStressResults(const Model& m, ResultSet& r);

// addMaxima - the largest magnitude of every scalar field of r, and where.
void addMaxima(const Model& m, ResultSet& r);

}  // namespace femtool
