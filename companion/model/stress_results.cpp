// companion/model/stress_results.cpp - korvel's derived stresses from its double shadow, under the
// names of the idealisation (result_fields.h): sigma_z across the plane (nu (sx + sy) in plane
// strain, 0 in plane stress), von Mises from the three normal stresses and the shear, the nodal
// stresses recovered from the Gauss points (stress_recovery.h) and the element error indicator
// with its sums; and the maxima.
#include <cmath>  // std::sqrt, std::fabs

#include "companion/model/derived.h"
#include "companion/model/result_fields.h"
#include "companion/model/stress_recovery.h"

namespace femtool {

namespace {

double vonMises(double sx, double sy, double sz, double txy) {
  return std::sqrt(((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx)) / 2 + 3 * txy * txy);
}

// The four stresses a point's von Mises needs, in the order of the Gauss-point components.
constexpr Stress kParts[4] = {Stress::Normal1, Stress::Normal2, Stress::Shear, Stress::Hoop};

Stress fourthStress(int NTYPE) { return NTYPE == 3 ? Stress::Hoop : Stress::OutOfPlane; }

// addElementStresses - sigma_z across the plane and von Mises at each centroid, from the double
// centroid stresses; false when the shadow gave none.
bool addElementStresses(const Model& m, ResultSet& r) {
  const std::vector<Field>& stresses = r.shadow.elementFields;
  const Field* sx = findField(stresses, stressName(m.NTYPE, Stress::Normal1));
  const Field* sy = findField(stresses, stressName(m.NTYPE, Stress::Normal2));
  const Field* txy = findField(stresses, stressName(m.NTYPE, Stress::Shear));
  const Field* hoop = m.NTYPE == 3 ? findField(stresses, stressName(3, Stress::Hoop)) : nullptr;
  if (!sx || !sy || !txy || (m.NTYPE == 3 && !hoop)) return false;
  size_t count = m.elements.size();
  Field sz{stressName(m.NTYPE, Stress::OutOfPlane) ? stressName(m.NTYPE, Stress::OutOfPlane) : "",
           1, std::vector<double>(count)};
  Field vm{stressName(m.NTYPE, Stress::VonMises), 1, std::vector<double>(count)};
  for (size_t e = 0; e < count; ++e) {
    double nu = m.materialValues[(m.elements[e].material - 1) * 4 + 1];
    double x = sx->values[e], y = sy->values[e];
    double fourth = m.NTYPE == 1 ? nu * (x + y) : m.NTYPE == 3 ? hoop->values[e] : 0;
    sz.values[e] = fourth;
    vm.values[e] = vonMises(x, y, fourth, txy->values[e]);
  }
  if (m.NTYPE != 3) r.elementFields.push_back(sz);
  r.elementFields.push_back(vm);
  return true;
}

// addRecoveredStresses - the nodal stresses, nodal von Mises, the error indicator per element
// and, as scalars, the estimated error's energy norm and its size relative to the solution's.
void addRecoveredStresses(const Model& m, ResultSet& r) {
  const std::vector<GaussStresses>& g = r.shadow.gaussStresses;
  std::vector<double> nodal = recoverNodalStresses(m, g);
  size_t count = m.nodes.size();
  Field vm{nodalName(m.NTYPE, Stress::VonMises), 1, std::vector<double>(count)};
  for (int c = 0; c < 4; ++c) {
    Stress s = c == 3 ? fourthStress(m.NTYPE) : kParts[c];
    Field f{nodalName(m.NTYPE, s), 1, std::vector<double>(count)};
    for (size_t n = 0; n < count; ++n) f.values[n] = nodal[n * 4 + c];
    r.nodeFields.push_back(f);
  }
  for (size_t n = 0; n < count; ++n)
    vm.values[n] = vonMises(nodal[n * 4], nodal[n * 4 + 1], nodal[n * 4 + 3], nodal[n * 4 + 2]);
  r.nodeFields.push_back(vm);
  ErrorEstimate estimate = estimateError(m, g, nodal);
  r.elementFields.push_back({stressName(m.NTYPE, Stress::Error), 1, estimate.element});
  double total = estimate.energy2 + estimate.error2;
  r.scalars.push_back({"error_energy_norm", std::sqrt(estimate.error2)});
  r.scalars.push_back({"relative_error", total > 0 ? std::sqrt(estimate.error2 / total) : 0});
}

}  // namespace

void addStressResults(const Model& m, ResultSet& r) {
  if (!addElementStresses(m, r)) return;
  if (r.shadow.gaussStresses.size() == m.elements.size()) addRecoveredStresses(m, r);
}

void addMaxima(const Model& m, ResultSet& r) {
  for (bool atNode : {true, false}) {
    for (const Field& f : atNode ? r.nodeFields : r.elementFields) {
      for (int c = 0; c < f.components; ++c) {
        Extreme x{f.components == 1 ? f.name : f.name + componentSuffix(m, c), 0, atNode, 0};
        for (size_t k = c; k < f.values.size(); k += f.components)
          if (x.number == 0 || std::fabs(f.values[k]) > std::fabs(x.value)) {
            x.value = f.values[k];
            x.number = static_cast<int>(k / f.components) + 1;
          }
        if (x.number > 0 && f.name.rfind("angle", 0) != 0) r.maxima.push_back(x);  // nor angle_refined
      }
    }
  }
}

}  // namespace femtool
