// companion/mesh/model_header.h - what femtool's model of a mesh takes from the setup alone,
// alike for the three programs.
#pragma once
#include "companion/mesh/setup.h"
#include "companion/model/model.h"

namespace femtool::mesh {

// modelHeader - the program and its unknowns per node, the setup's title, type and self-weight
// (a setup of tessan has none), and the first `stride` values of each material.
inline void modelHeader(const Setup& setup, Program program, int components, int stride, Model& m) {
  m.program = program;
  m.components = components;
  m.title = setup.title;
  m.NTYPE = setup.NTYPE;
  m.bodyForce = setup.NBODY == 1;
  m.materialStride = stride;
  for (const SetupMaterial& material : setup.materials)
    m.materialValues.insert(m.materialValues.end(), material.values.begin(), material.values.begin() + stride);
}

}  // namespace femtool::mesh
