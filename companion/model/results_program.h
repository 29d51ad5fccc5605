// companion/model/results_program.h - the program of results read back from a file (a results
// VTU holds no deck), told from the names of its fields: korvel's displacement, tessan's value
// on quadrilaterals, umbrik's value on lines; korvel's idealisation from its stresses' names
// (result_fields.h: sigma_r about the axis; in the plane plane stress where sigma_z is 0
// throughout), umbrik's steady types from their element result. tessan's type and umbrik's
// transient one are in no field: the model says so (Model::typeKnown).
#pragma once
#include <string>  // std::string

#include "companion/model/model.h"

namespace femtool {

// tellResultsProgram - sets m.program, m.NTYPE, m.components and m.typeKnown from the fields of
// m.results.front(). given is the user's --program ("" when none): used where the names tell
// nothing, refused where they tell another program. False, with why, when neither tells.
bool tellResultsProgram(Model& m, const std::string& given, std::string& why);

}  // namespace femtool
