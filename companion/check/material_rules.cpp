// companion/check/material_rules.cpp - material values that end a run with a division by zero:
// Poisson's ratio 0.5 (1.0 in plane stress), torsion with G x THETA = 0, consolidation with
// RO/DEN x MV = 0; moduli or conductivities that are not positive; a negative capacity.
#include <string>  // std::to_string

#include "companion/check/mesh_rules.h"

namespace femtool {

namespace {

void finding(Findings& out, int line, int material, const std::string& what, const std::string& fix) {
  addFinding(out, line, Severity::Error, "material-value",
             "material " + std::to_string(material) + ": " + what, fix);
}

}  // namespace

void checkMaterials(const Model& m, Findings& out) {
  if (m.materialStride == 0) return;
  int count = static_cast<int>(m.materialValues.size()) / m.materialStride;
  int line = m.countsLine + 1;  // the materials follow the counts
  for (int k = 1; k <= count; ++k) {
    const double* v = &m.materialValues[(k - 1) * m.materialStride];
    if (m.program == Program::Korvel) {
      // The tests read as the program's: a value that is not a number fails them too.
      float limit = m.NTYPE == 2 ? 1.0f : 0.5f, PR = float(v[1]);
      if (!(PR > -1.0f && PR < limit))
        finding(out, line, k, "Poisson's ratio " + std::to_string(v[1]) + " makes the elasticity "
                "matrix singular", "give a ratio below " + std::to_string(limit).substr(0, 3));
      if (!(v[0] > 0)) finding(out, line, k, "the modulus is not positive", "give a positive modulus E");
      if (!(v[3] > 0)) finding(out, line, k, "the thickness is not positive", "give a positive thickness");
    } else if (m.program == Program::Tessan) {
      if (m.NTYPE == 1 && v[0] * v[1] == 0)
        finding(out, line, k, "G x THETA is zero: the torque constant divides by it", "give G and THETA");
      if ((m.NTYPE == 4 || m.NTYPE == 5) && (v[0] <= 0 || v[1] <= 0))
        finding(out, line, k, "KX and KY must be positive", "give positive conductivities");
    } else {
      if (v[0] <= 0) finding(out, line + k - 1, k, "K is not positive", "give a positive K");
      if (m.NTYPE >= 3 && (v[1] < 0 || v[2] < 0))
        finding(out, line + k - 1, k, std::string(v[1] < 0 ? "C_MV" : "RO_DEN") + " is negative: "
                "the capacity matrix is indefinite and the program stops", "give values of at least 0");
      if (m.NTYPE == 4 && v[1] * v[2] == 0)
        finding(out, line + k - 1, k, "RO/DEN x MV is zero: the coefficient of consolidation divides by it",
                "give MV and the unit weight of water");
    }
  }
}

}  // namespace femtool
