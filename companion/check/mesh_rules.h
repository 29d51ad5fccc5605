// companion/check/mesh_rules.h - the findings that the mesh and its data show once the deck is read:
// corner and material numbers, element shape, nodes in no element, support against rigid
// motion or a missing prescribed value, the band width and what renumbering gains, output
// times that no step matches, material values that end the run, surface loads on no edge.
#pragma once
#include "companion/deck/findings.h"
#include "companion/model/model.h"

namespace femtool {

// Shape limits of checkElementShapes.
constexpr double kLargestAspect = 5.0;     // longest over shortest side
constexpr double kLargestAngle = 165.0;    // degrees, interior angle

void checkElementShapes(const Model& m, Findings& out);
void checkSupports(const Model& m, Findings& out);
void checkBandWidth(const Model& m, Findings& out);
void checkOutputTimes(const Model& m, Findings& out);
void checkMaterials(const Model& m, Findings& out);
void checkSurfaceLoads(const Model& m, Findings& out);

// bandOf - the band the program computes from the largest node-number difference within an
// element, by its own rule: korvel's IBAND, tessan's MBAND (umbrik's is the same, d + 1).
int bandOf(Program program, int difference);

// checkMesh - all of the above that apply to the model's program.
void checkMesh(const Model& m, Findings& out);

}  // namespace femtool
