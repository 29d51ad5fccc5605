// companion/stress_results.cpp - korvel's derived stresses: sigma_z (nu (sx + sy) in plane
// strain, 0 in plane stress, the hoop stress in axisymmetry), von Mises from the three normal
// stresses and the shear, and nodal values averaged over the elements around each node.
#include <cmath>  // std::sqrt

#include "companion/derived.h"

namespace femtool {

namespace {

double vonMises(double sx, double sy, double sz, double txy) {
  return std::sqrt(((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx)) / 2 + 3 * txy * txy);
}

}  // namespace

void addStressResults(const Model& m, ResultSet& r) {
  const Field* sx = findField(r.elementFields, "sigma_x");
  const Field* sy = findField(r.elementFields, "sigma_y");
  const Field* txy = findField(r.elementFields, "tau_xy");
  const Field* hoop = findField(r.elementFields, "sigma_theta");
  if (!sx || !sy || !txy || !hoop) return;
  size_t count = m.elements.size();
  Field sz{"sigma_z", 1, std::vector<double>(count)}, vm{"von_mises", 1, std::vector<double>(count)};
  for (size_t e = 0; e < count; ++e) {
    double nu = m.materialValues[(m.elements[e].material - 1) * 4 + 1];
    double x = sx->values[e], y = sy->values[e];
    sz.values[e] = m.NTYPE == 1 ? nu * (x + y) : m.NTYPE == 3 ? hoop->values[e] : 0;
    vm.values[e] = vonMises(x, y, sz.values[e], txy->values[e]);
  }
  // Averages at the nodes: each distinct corner of an element takes its values once.
  const Field* parts[] = {sx, sy, txy, &sz};
  std::vector<double> sum(m.nodes.size() * 4, 0.0), around(m.nodes.size(), 0.0);
  for (size_t e = 0; e < count; ++e) {
    const Element& el = m.elements[e];
    for (int c = 0; c < el.cornerCount; ++c) {
      size_t n = static_cast<size_t>(el.corners[c] - 1);
      around[n] += 1;
      for (int k = 0; k < 4; ++k) sum[n * 4 + k] += parts[k]->values[e];
    }
  }
  const char* names[] = {"nodal_sigma_x", "nodal_sigma_y", "nodal_tau_xy", "nodal_sigma_z"};
  std::vector<Field> nodal;
  for (const char* name : names) nodal.push_back({name, 1, std::vector<double>(m.nodes.size())});
  Field nodalVm{"nodal_von_mises", 1, std::vector<double>(m.nodes.size())};
  for (size_t n = 0; n < m.nodes.size(); ++n) {
    if (around[n] == 0) continue;
    for (int k = 0; k < 4; ++k) nodal[k].values[n] = sum[n * 4 + k] / around[n];
    nodalVm.values[n] = vonMises(nodal[0].values[n], nodal[1].values[n], nodal[3].values[n], nodal[2].values[n]);
  }
  r.elementFields.push_back(sz);
  r.elementFields.push_back(vm);
  for (Field& f : nodal) r.nodeFields.push_back(f);
  r.nodeFields.push_back(nodalVm);
}

void addMaxima(ResultSet& r) {
  for (bool atNode : {true, false}) {
    for (const Field& f : atNode ? r.nodeFields : r.elementFields) {
      for (int c = 0; c < f.components; ++c) {
        Extreme x{f.components == 1 ? f.name : f.name + (c == 0 ? "_x" : "_y"), 0, atNode, 0};
        for (size_t k = c; k < f.values.size(); k += f.components)
          if (x.number == 0 || std::fabs(f.values[k]) > std::fabs(x.value)) {
            x.value = f.values[k];
            x.number = static_cast<int>(k / f.components) + 1;
          }
        if (x.number > 0 && f.name != "angle") r.maxima.push_back(x);
      }
    }
  }
}

}  // namespace femtool
