// companion/model/derived.cpp - reactions and equilibrium sums from the program's system in double
// precision with the double solution (so the sums hold to double rounding), that solution beside
// the 32-bit one on request (at every printed time of umbrik's double time stepping), and the
// dispatch to the stress and maxima results. The double solution is the program's shadow's.
#include "companion/model/derived.h"

#include <cmath>  // std::fabs

#include "companion/model/result_fields.h"

namespace femtool {

namespace {

// addReactions - reactions at the prescribed components from the double solution, and per
// component the sums: applied loads, reactions, and their difference relative to the sum of
// their magnitudes (not for R about the axis, where the hoop stress balances radial loads).
void addReactions(const Model& m, const LinearSystem& s, const std::vector<double>& u, ResultSet& r) {
  int per = m.components;
  for (int c = 0; c < per; ++c) {
    double applied = 0, reactions = 0, scale = 0;
    for (int i = c; i < s.n; i += per) {
      applied += s.f[i];
      scale += std::fabs(s.f[i]);
      if (!s.prescribed[i]) continue;
      double R = reactionAt(s, u, i);
      r.reactions.push_back({i / per + 1, c, R});
      reactions += R;
      scale += std::fabs(R);
    }
    std::string suffix = componentSuffix(m, c);
    r.scalars.push_back({"applied" + suffix, applied});
    r.scalars.push_back({"reactions" + suffix, reactions});
    bool radial = m.program == Program::Korvel && m.NTYPE == 3 && c == 0;  // the hoop stress carries it
    if (!radial)
      r.scalars.push_back({"equilibrium" + suffix, scale > 0 ? std::fabs(applied + reactions) / scale : 0});
  }
}

void addRefined(const std::string& name, const std::vector<double>& u32, const std::vector<double>& u,
                int components, ResultSet& r) {
  Field refined{name + "_refined", components, u}, difference{name + "_difference", components, u};
  for (size_t k = 0; k < u.size(); ++k) difference.values[k] = u[k] - u32[k];
  r.nodeFields.push_back(refined);
  r.nodeFields.push_back(difference);
}

// addRefinedElementFields - the shadow's double counterpart of every printed element result, as
// "<field>_refined" (korvel's centroid stresses, tessan's centroid pairs, umbrik's stresses or
// velocities).
void addRefinedElementFields(ResultSet& r) {
  for (const Field& f : r.shadow.elementFields)
    if (findField(r.elementFields, f.name)) r.elementFields.push_back({f.name + "_refined", f.components, f.values});
}

// doubleSolution - the shadow's solution; without one (a model built by hand) the 32-bit one.
std::vector<double> doubleSolution(const ResultSet& r, const std::vector<double>& u32) {
  return r.shadow.values.empty() ? u32 : r.shadow.values;
}

}  // namespace

void addDerivedResults(Model& m, Refinement refinement) {
  const bool refine = refinement == Refinement::Double;
  const LinearSystem& s = m.system;
  const char* name = m.program == Program::Korvel ? kDisplacement : kValue;
  for (ResultSet& r : m.results) {
    const Field* u32 = findField(r.nodeFields, name);
    std::vector<double> base = u32 ? u32->values : std::vector<double>{};
    std::vector<double> u = doubleSolution(r, base);
    bool solved = s.n > 0 && static_cast<int>(base.size()) == s.n && u.size() == base.size();
    bool shadowed = !r.shadow.values.empty() && r.shadow.values.size() == base.size();
    if (m.program == Program::Korvel) addStressResults(m, r);
    if (solved) addReactions(m, s, u, r);
    if (refine && shadowed) addRefined(name, base, u, m.components, r);
    if (refine) addRefinedElementFields(r);
    addMaxima(m, r);
  }
}

}  // namespace femtool
