// companion/model/element_shapes.h - the element shapes of femtool's model, one row each: the
// corners it uses and its VTK cell type. A program's element enters femtool in two places: its
// in-process run, which sets Element::cornerCount, and a row here (and, for a program of its own,
// cornersListed). Every writer and picture takes the shape from here, never a literal.
#pragma once
#include <cstdint>  // uint8_t

#include "companion/model/program.h"
#include "fieldsolve/element.h"
#include "onedim/elements.h"
#include "stress/element.h"

namespace femtool {

// kMostCorners - the corners an Element can hold: the largest element of the three programs.
constexpr int kMostCorners = korvel::kCorners > fieldsolve::kCorners ? korvel::kCorners : fieldsolve::kCorners;
static_assert(onedim::kElementNodes <= kMostCorners);

struct ElementShape {
  int cornerCount = 0;   // distinct corners in use
  uint8_t vtkCell = 0;   // the VTK cell type
};

inline constexpr ElementShape kElementShapes[] = {
    {2, 3},  // an umbrik line
    {3, 5},  // a triangle: a quadrilateral whose corner 4 repeats corner 3
    {4, 9},  // a quadrilateral
};

// vtkCellOf - the VTK cell type of an element of cornerCount corners (0 for none known).
constexpr uint8_t vtkCellOf(int cornerCount) {
  for (const ElementShape& s : kElementShapes)
    if (s.cornerCount == cornerCount) return s.vtkCell;
  return 0;
}

// cornersListed - how many corners a program's element card lists: korvel and tessan list all
// four (a triangle repeats corner 3), umbrik its two nodes.
constexpr int cornersListed(Program program) {
  switch (program) {
    case Program::Korvel: return korvel::kCorners;
    case Program::Tessan: return fieldsolve::kCorners;
    case Program::Umbrik: return onedim::kElementNodes;
  }
  return kMostCorners;
}

}  // namespace femtool
