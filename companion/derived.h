// companion/derived.h - results the reports lack, added to a model's result sets in double
// precision: reactions at every prescribed component with their sums against the applied loads,
// von Mises stress and sigma_z, nodal stresses averaged from the elements around each node, the
// maxima with where they occur, and on request the refined solution beside the 32-bit one.
#pragma once
#include "companion/model.h"

namespace femtool {

// Names of the primary fields that the in-process runs give.
inline constexpr const char* kDisplacement = "displacement";  // korvel, 2 components
inline constexpr const char* kValue = "value";                // tessan and umbrik, 1 component

// addDerivedResults - adds the derived results to every result set of m. refine adds
// "<field>_refined" and "<field>_difference" (refined minus 32-bit) node fields.
void addDerivedResults(Model& m, bool refine);

// addStressResults - korvel: sigma_z and von_mises per element, nodal_* averages per node.
void addStressResults(const Model& m, ResultSet& r);

// addMaxima - the largest magnitude of every scalar field of r, and where.
void addMaxima(ResultSet& r);

}  // namespace femtool
