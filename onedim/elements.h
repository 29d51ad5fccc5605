// onedim/elements.h - the matrices and loads of one two-node element.
// Index 1 is node e, index 2 node e + 1 (entry 0 unused). The steady types form a stiffness
// and the element loads, the time-dependent types a conductance and a consistent capacity.
#pragma once

namespace onedim {

struct ElementMatrices {
  float ESM[3][3];  // stiffness or conductance
  float ECM[3][3];  // capacity (types 3 and 4), the time increment divided in
  float EF[3];      // nodal loads (types 1 and 2)
};

// steadyElement - stiffness AREA*K/ELEN, traction and body-force loads of element e.
void steadyElement(int e, ElementMatrices& M);

// transientElement - conductance and capacity of element e for NTYPE 3 or 4.
void transientElement(int e, ElementMatrices& M);

// consolidationConstants - CVAVG, HALFH, TFCOEF and USUM0 of a consolidation problem.
void consolidationConstants();

}  // namespace onedim
