// companion/model/result_fields.h - the one list of korvel's stress results by name, which export
// writes and plot --field draws. The names follow the idealisation: x and y in the plane
// (NTYPE 1, 2), r and z about the axis (NTYPE 3), where sigma_z is the axial stress and
// sigma_theta the hoop stress. Each stress is an element field (at the centroid, as the report
// prints it); those marked recovered are also a node field "nodal_<name>" (stress_recovery.h).
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/model/model.h"

namespace femtool {

// The stresses of korvel: the seven entries of its SIG table, then the derived ones.
enum class Stress { Normal1, Normal2, Shear, Hoop, Principal1, Principal2, Angle, OutOfPlane, VonMises, Error };

struct StressField {
  Stress stress;
  const char* plane;         // the name for NTYPE 1 and 2; nullptr: none in the plane
  const char* axisymmetric;  // the name for NTYPE 3; nullptr: none about the axis
  bool recovered;            // also a node field, nodal_<name>
  const char* meaning;
};

inline constexpr StressField kStressFields[] = {
    {Stress::Normal1, "sigma_x", "sigma_r", true, "normal stress in X (radial about the axis)"},
    {Stress::Normal2, "sigma_y", "sigma_z", true, "normal stress in Y (axial about the axis)"},
    {Stress::Shear, "tau_xy", "tau_rz", true, "shear stress"},
    {Stress::Hoop, nullptr, "sigma_theta", true, "hoop stress"},
    {Stress::Principal1, "sigma_1", "sigma_1", false, "larger principal stress in the plane of the mesh"},
    {Stress::Principal2, "sigma_2", "sigma_2", false, "smaller principal stress in the plane of the mesh"},
    {Stress::Angle, "angle", "angle", false, "angle of sigma_1 from X (R) in degrees"},
    {Stress::OutOfPlane, "sigma_z", nullptr, true, "normal stress across the plane: nu (sigma_x + sigma_y) "
                                                   "in plane strain, 0 in plane stress"},
    {Stress::VonMises, "von_mises", "von_mises", true, "von Mises stress of the three normal stresses and the shear"},
    {Stress::Error, "error_indicator", "error_indicator", false,
     "energy norm of the recovered minus the element stress over the element"},
};

// tessan's and umbrik's results beside their node field "value" (kValue, derived.h): tessan's
// centroid pair per element, umbrik's element result of its steady types (stress-deformation,
// steady flow); umbrik's transient types have none.
inline constexpr const char* kPairX = "vx";
inline constexpr const char* kPairY = "vy";
inline constexpr const char* kUmbrikStress = "stress";      // NTYPE 1
inline constexpr const char* kUmbrikVelocity = "velocity";  // NTYPE 2

// stressName - the name of the stress in the idealisation NTYPE; nullptr when it has none.
const char* stressName(int NTYPE, Stress s);

// nodalName - "nodal_" and the stress's name.
std::string nodalName(int NTYPE, Stress s);

// stressFieldNames - the names of NTYPE's stress results that plot can draw, element fields
// first, then the recovered node fields.
std::vector<std::string> stressFieldNames(int NTYPE);

// allStressFieldNames - the names of every idealisation, each once, for the command line.
std::vector<std::string> allStressFieldNames();

// componentSuffix - the suffix of a vector's component c: "_x", "_y", or "_r", "_z" for a
// korvel deck about the axis; "" for a model of one unknown per node.
const char* componentSuffix(const Model& m, int c);

// coordinateName - the name of coordinate c of the model's points: x, y, or r, z about the axis.
const char* coordinateName(const Model& m, int c);

}  // namespace femtool
