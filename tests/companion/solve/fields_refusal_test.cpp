// tests/companion/solve/fields_refusal_test.cpp - what femtool solve refuses of tessan's and umbrik's
// problems, each named as the program names it: a field with nothing prescribed or a region of
// zero conductivity (singular), an element given clockwise, a material, node or element the problem
// lacks, a free bar, a negative material constant, a time increment or a step count umbrik
// refuses, and what umbrik divides by 0 on. Small models made here.
#include <gtest/gtest.h>

#include <cmath>    // HUGE_VAL
#include <sstream>  // std::ostringstream
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/solve/solve_programs.h"

namespace femtool::solve {
namespace {

// twoSquares - tessan's heat flow on two unit squares side by side (nodes 1-2-3 below, 4-5-6
// above), node 1 held at 1 and node 3 at 0 unless `held` says otherwise.
Model twoSquares(std::vector<Support> held = {{1, 0, 1.0}, {3, 0, 0.0}}) {
  Model m;
  m.program = Program::Tessan;
  m.components = 1;
  m.problem = 7;
  m.NTYPE = 5;
  m.nodes = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  m.elements = {{{1, 2, 5, 4}, 4, 1}, {{2, 3, 6, 5}, 4, 1}};
  m.materialStride = 3;
  m.materialValues = {1.0, 1.0, 1.0};
  m.supports = held;
  return m;
}

// bar - umbrik's stress on three elements, node 1 held, a load at node 4.
Model bar(int NTYPE = 1) {
  Model m;
  m.program = Program::Umbrik;
  m.components = 1;
  m.NTYPE = NTYPE;
  m.nodes = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
  m.elements = {{{1, 2, 0, 0}, 2, 1}, {{2, 3, 0, 0}, 2, 1}, {{3, 4, 0, 0}, 2, 1}};
  m.elementArea = {1, 1, 1};
  m.materialStride = 4;
  m.materialValues = {100.0, 1.0, 1.0, 0.0};
  m.supports = {{1, 0, 0.0}};
  m.loads = {{4, 5.0, 0}};
  m.DT = 0.5;
  m.TTOTAL = 2.0;
  m.outputTimes = {1.0, 2.0};
  m.initialValues = {10, 10, 10, 10};
  return m;
}

struct RefusalCase {
  int line;
  Model model;
  int status;
  std::string message;  // what standard error holds
};

TEST(FieldsRefusal, EachAsTheProgramNamesIt) {
  Model clockwise = twoSquares();
  clockwise.elements[1].corners = {2, 5, 6, 3};
  Model noSuchMaterial = twoSquares();
  noSuchMaterial.elements[1].material = 2;
  Model noSuchNode = twoSquares();
  noSuchNode.elements[1].corners[2] = 9;
  Model noSuchLineElement = twoSquares();
  noSuchLineElement.flowLines = {FlowLine{{1, 3}, {}, 0}};
  Model freeBar = bar();
  freeBar.supports.clear();
  Model negativeCapacity = bar(4);
  negativeCapacity.materialValues[1] = -1.0;
  Model noStep = bar(3);
  noStep.DT = 0;
  Model manySteps = bar(4);
  manySteps.TTOTAL = 1e7;
  // where umbrik divides by 0 (a trap, status 1), solve refuses: an area or initial value that the
  // line through two end values made infinite, a zero length, a layer of no thickness (its last
  // node back at its first), initial values whose integral is 0 at the first printed time
  Model infiniteArea = bar();
  infiniteArea.elementArea[1] = HUGE_VAL;
  Model infiniteInitial = bar(3);
  infiniteInitial.initialValues[2] = HUGE_VAL;
  Model zeroLength = bar();
  zeroLength.nodes[2] = zeroLength.nodes[1];
  Model noThickness = bar(4);
  noThickness.nodes[3] = noThickness.nodes[0];
  Model noInitialPressure = bar(4);
  noInitialPressure.initialValues = {0, 0, 0, 0};
  const RefusalCase cases[] = {
      {__LINE__, twoSquares({}), 2,
       "femtool solve: problem 7: singular system: no value determined at node 6 (no prescribed value, or a "
       "zero material constant)\n"},
      {__LINE__, clockwise, 2,
       "femtool solve: problem 7: negative area element 2 (its corners run clockwise, or its diagonals are "
       "parallel)\n"},
      {__LINE__, noSuchMaterial, 2, "femtool solve: problem 7: element 2 has material 2; the problem has materials 1 to 1\n"},
      {__LINE__, noSuchNode, 2, "femtool solve: problem 7: element 2 names node 9; the problem has nodes 1 to 6\n"},
      {__LINE__, noSuchLineElement, 2,
       "femtool solve: problem 7: line of flow 1 names element 3; the problem has elements 1 to 2\n"},
      {__LINE__, freeBar, 2, "femtool solve: singular system: no value determined at node "},
      {__LINE__, negativeCapacity, 2, "femtool solve: material 1: K, C_MV and RO_DEN must not be negative\n"},
      {__LINE__, noStep, 2, "femtool solve: the time increment DT is 0; it must be above 0\n"},
      {__LINE__, manySteps, 2, "femtool solve: TTOTAL / DT gives more than 1000000 time steps\n"},
      {__LINE__, infiniteArea, 2,
       "femtool solve: element 2: its area is not a finite number (the line through the end areas divides by 0 "
       "where their mid-points coincide, or overflows); umbrik stops there with a floating-point error\n"},
      {__LINE__, infiniteInitial, 2, "femtool solve: node 3: its initial value is not a finite number ("},
      {__LINE__, zeroLength, 2,
       "femtool solve: element 2: its matrices are not finite numbers (a length of 0, or in consolidation a zero "
       "RO_DEN); umbrik stops there with a floating-point error\n"},
      {__LINE__, noThickness, 2,
       "femtool solve: the consolidation constants are not finite numbers (a layer of no thickness, or an element "
       "with a zero C_MV or RO_DEN); umbrik stops there with a floating-point error\n"},
      {__LINE__, noInitialPressure, 2,
       "femtool solve: the degree of consolidation at t = 1 is not a finite number (the integral of the initial "
       "values over the layer is 0); umbrik stops there with a floating-point error\n"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.line);
    Model m = c.model;
    SolveContext context;
    SolveReport report;
    std::ostringstream err;
    const int status = m.program == Program::Tessan ? solveTessan(m, context, report, err)
                                                    : solveUmbrik(m, context, report, err);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(err.str().substr(0, c.message.size()), c.message);
    EXPECT_TRUE(m.results.empty());
  }
}

// The singular node of a region of zero conductivity is one of that region's own.
TEST(FieldsRefusal, ZeroConductivityNamesANodeOfItsRegion) {
  Model m = twoSquares({{1, 0, 1.0}, {4, 0, 0.0}});
  m.materialValues = {1.0, 1.0, 1.0, 0.0, 0.0, 1.0};
  m.elements[1].material = 2;  // nodes 3 and 6 lie in this element only
  SolveContext context;
  SolveReport report;
  std::ostringstream err;
  ASSERT_EQ(solveTessan(m, context, report, err), 2);
  const std::string said = err.str();
  EXPECT_TRUE(said.find("at node 3 ") != std::string::npos || said.find("at node 6 ") != std::string::npos) << said;
}

}  // namespace
}  // namespace femtool::solve
