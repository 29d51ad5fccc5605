// companion/stiffness.h - tessan's element matrix formed again in double precision, with the
// program's formula (2 x 2 Gauss, every corner of a degenerate element), so that the constant
// field lies in the assembled matrix's null space to double rounding: the reactions then balance
// the loads. It goes when tessan's own double shadow gives femtool its system and solution.
#pragma once
#include "companion/linear_system.h"
#include "companion/model.h"

namespace femtool {

// addFieldConductance - every element's matrix of tessan into s (1 equation per node):
// KX and KY weight the terms for seepage and heat (NTYPE 4, 5), unit weights otherwise.
void addFieldConductance(const Model& m, LinearSystem& s);

}  // namespace femtool
