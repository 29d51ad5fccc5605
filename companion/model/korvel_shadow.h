// companion/model/korvel_shadow.h - what femtool keeps of korvel's double shadow once the program's
// own run in-process has printed and measured its results: the measured loss of each printed
// kind (the program's measureRunLoss, handed to the observer), the double displacements and
// centroid stresses, every element's stresses at its Gauss points from the double displacements,
// and the double system before its prescribed displacements, for the reactions. Every number
// comes from korvel's own formulas instantiated for double (stress/element.h, stress/assembly.h).
#pragma once
#include <vector>  // std::vector

#include "companion/model/model.h"
#include "stress/shadow.h"
#include "stress/tables.h"

namespace femtool {

// keepKorvelShadow - into the last result set of m the shadow's results (r.shadow), and into
// m.system the double system. False when the shadow divided by zero or overflowed: the program's
// message is then on standard error (its run ends with status 2) and nothing is kept. The
// system is assembled again by the program's shadow on tables of its own; the run's are read only.
bool keepKorvelShadow(const korvel::Deck& deck, const korvel::System& system, const korvel::Shadow& shadow,
                      const korvel::RunLoss& loss, Model& m);

// korvelGaussStresses - every element's stresses at korvel's 2 x 2 Gauss points from the
// displacements R(1..NEQ) (R[0] unused), with the program's [B], [C] and [C][B] in double.
std::vector<GaussStresses> korvelGaussStresses(const korvel::Deck& deck, const double* R,
                                               korvel::ElementMatrices<double>& work);

}  // namespace femtool
