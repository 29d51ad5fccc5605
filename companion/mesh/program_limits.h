// companion/mesh/program_limits.h - the table limits of the programs, checked before a deck's
// tables are filled. Each check reads the counts of the program's deck struct (and what the
// struct cannot hold beyond its tables, the lines of flow), leaves one message per limit
// exceeded, saying which limit and by how much; the limits come from the programs' own tables.
#pragma once
#include <string>  // std::string
#include <vector>  // std::vector

#include "fieldsolve/tables.h"
#include "onedim/tables.h"
#include "stress/tables.h"

namespace femtool::mesh {

// NUMNP, NUMEL, NUMMAT, NUMSL and the band IBAND.
bool checkKorvelLimits(const korvel::Deck& counts, int IBAND, std::vector<std::string>& errors);
// NUMNP, NUMEL, NUMMAT, NBC, the lines of flow (elements of each, named) and the band MBAND.
bool checkTessanLimits(const fieldsolve::FieldProblem& counts, const std::vector<std::vector<int>>& lines,
                       const std::vector<std::string>& lineNames, int MBAND,
                       std::vector<std::string>& errors);
// NUMNP, its NUMNP - 1 elements, NUMMAT, NUMTC, NTIME and MBAND.
bool checkUmbrikLimits(const onedim::Deck& counts, std::vector<std::string>& errors);

}  // namespace femtool::mesh
