// companion/model/result_fields.cpp - the names of the list for an idealisation.
#include "companion/model/result_fields.h"

#include <algorithm>  // std::find

namespace femtool {

namespace {

// NTYPE alone is not enough, since umbrik also has a type 3, one with initial values.
bool aboutTheAxis(const Model& m) { return m.program == Program::Korvel && m.NTYPE == 3; }

}  // namespace

const char* stressName(int NTYPE, Stress s) {
  // Any NTYPE other than 3 takes the plane name.
  for (const StressField& f : kStressFields)
    if (f.stress == s) return NTYPE == 3 ? f.axisymmetric : f.plane;
  return nullptr;
}

// The stress must have a name in NTYPE, because appending a null pointer to a string is undefined;
// stressFieldNames tests this first.
std::string nodalName(int NTYPE, Stress s) { return std::string("nodal_") + stressName(NTYPE, s); }

std::vector<std::string> stressFieldNames(int NTYPE) {
  std::vector<std::string> names;
  for (const StressField& f : kStressFields)
    if (stressName(NTYPE, f.stress)) names.push_back(stressName(NTYPE, f.stress));
  for (const StressField& f : kStressFields)
    if (f.recovered && stressName(NTYPE, f.stress)) names.push_back(nodalName(NTYPE, f.stress));
  return names;
}

std::vector<std::string> allStressFieldNames() {
  std::vector<std::string> names;
  // Type 1 stands for type 2 as well, as both take the plane names. sigma_z comes up under both
  // types, as OutOfPlane and then as Normal2, and is kept once.
  for (int NTYPE : {1, 3})
    for (const std::string& name : stressFieldNames(NTYPE))
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  return names;
}

const char* componentSuffix(const Model& m, int c) {
  if (m.components == 1) return "";
  if (aboutTheAxis(m)) return c == 0 ? "_r" : "_z";
  return c == 0 ? "_x" : "_y";
}

const char* coordinateName(const Model& m, int c) {
  if (aboutTheAxis(m)) return c == 0 ? "r" : "z";
  return c == 0 ? "x" : "y";
}

}  // namespace femtool
