// companion/model/results_program.cpp - the program from the node fields and the shape of the
// cells, then the type from the element fields.
#include "companion/model/results_program.h"

#include "companion/model/derived.h"
#include "companion/model/result_fields.h"

namespace femtool {

namespace {

// programOfFields - true, with the program, when the names and the cells tell it.
bool programOfFields(const Model& m, Program& program) {
  const ResultSet& r = m.results.front();
  const Field* u = findField(r.nodeFields, kDisplacement);
  const Field* value = findField(r.nodeFields, kValue);
  if (u && u->components == 2 && !value) {
    program = Program::Korvel;
    return true;
  }
  if (!value || value->components != 1 || u || m.elements.empty()) return false;
  bool lines = true, areas = true;
  for (const Element& e : m.elements) {
    lines = lines && e.cornerCount == 2;
    areas = areas && e.cornerCount > 2;
  }
  if (lines == areas) return false;
  program = lines ? Program::Umbrik : Program::Tessan;
  return true;
}

bool allZero(const Field* f) {
  if (!f) return true;
  for (double v : f->values)
    if (v != 0) return false;
  return true;
}

// typeOfFields - korvel's idealisation, umbrik's steady type; 0 and unknown otherwise.
void typeOfFields(Model& m) {
  const ResultSet& r = m.results.front();
  m.NTYPE = 0;
  m.typeKnown = true;
  if (m.program == Program::Korvel) {
    if (findField(r.elementFields, stressName(3, Stress::Normal1))) m.NTYPE = 3;
    else m.NTYPE = allZero(findField(r.elementFields, stressName(1, Stress::OutOfPlane))) ? 2 : 1;
  } else if (m.program == Program::Umbrik && findField(r.elementFields, kUmbrikStress)) {
    m.NTYPE = 1;
  } else if (m.program == Program::Umbrik && findField(r.elementFields, kUmbrikVelocity)) {
    m.NTYPE = 2;
  } else {
    m.typeKnown = false;  // tessan's five types and umbrik's two transient ones write the same names
  }
  m.components = m.program == Program::Korvel ? 2 : 1;
}

}  // namespace

bool tellResultsProgram(Model& m, const std::string& given, std::string& why) {
  Program told = Program::Korvel, wanted = Program::Korvel;
  const bool named = !given.empty() && parseProgram(given, wanted);
  if (!given.empty() && !named) return why = "--program " + given + " is none of korvel, tessan, umbrik", false;
  const bool tells = !m.results.empty() && programOfFields(m, told);
  if (tells && named && told != wanted)
    return why = "its fields are " + std::string(programName(told)) + "'s, not " + given + "'s", false;
  if (!tells && !named)
    return why = "cannot tell the program of these results from their fields; give --program korvel|tessan|umbrik",
           false;
  m.program = tells ? told : wanted;
  if (!m.results.empty()) typeOfFields(m);
  return true;
}

}  // namespace femtool
