// fieldsolve/element.h - the element of Tessan, the four-node quadrilateral, in one place: the
// number of its corners, which sizes every table of corners (tables.h), and its formulas. Each
// formula is one template on the scalar type: float for the report, double for the shadow of the
// run (the deck's 32-bit values widened); the float instantiation keeps every operation of the
// 32-bit program. elementMatrix forms an element's matrix and load (assembly); centroidDerivatives
// its derivatives at the centroid and torsion area weights, centroidGradient and torqueShare the
// sums that use them, and segmentFlow the flow across its segment (results). None writes a
// record; the band width of a mesh is here too, as its rule reads the corners.
#pragma once
#include <cstdint>  // int32_t

namespace fieldsolve {

// kCorners - the corners of an element, numbered 1..kCorners counterclockwise, each its node's
// equation (a triangle repeats corner 3 as corner 4).
constexpr int kCorners = 4;

struct FieldProblem;  // tables.h, which includes this header for kCorners
struct FieldSystem;
template <class Real>
struct ElementWorkOf;

// elementMatrix - sets C0 of element n of P and, when C0 is positive, ESM and EF (zero
// otherwise); expects a material number of n within PROP and corner nodes within 1..NUMNP.
template <class Real>
void elementMatrix(const FieldProblem& P, ElementWorkOf<Real>& E, int n);

// centroidDerivatives - sets C0 of element n of P, BX and BY at its centroid and, for torsion,
// the area weights W; expects C0 positive, as the assembly of the element has found it.
template <class Real>
void centroidDerivatives(const FieldProblem& P, ElementWorkOf<Real>& E, int n);

// centroidGradient - GX, GY: the gradient of phi (nodal values, 1-based) at the centroid of
// element n, from BX and BY of E as centroidDerivatives left them.
template <class Real>
void centroidGradient(const FieldProblem& P, const ElementWorkOf<Real>& E, const Real* phi, int n,
                      Real& GX, Real& GY);

// torqueShare - twice the integral of phi over element n, from the area weights W of E.
template <class Real>
Real torqueShare(const FieldProblem& P, const ElementWorkOf<Real>& E, const Real* phi, int n);

// segmentFlow - the flow of the pair (VX, VY) across the segment of element n, from the middle of
// side 1-2 to the middle of side 3-4.
template <class Real>
Real segmentFlow(const FieldProblem& P, int n, Real VX, Real VY);

// bandWidth - one plus the largest difference of two corner nodes of one element, over elements
// 1..NUMEL.
int32_t bandWidth(const FieldProblem& P);

// computeBandWidth - sets MBAND, writes the band width line and, above MAXBW, the message;
// true when the problem can go on (MBAND at most MAXBW).
bool computeBandWidth(const FieldProblem& P, FieldSystem& S);

}  // namespace fieldsolve
