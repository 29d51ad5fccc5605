// companion/mesh/decks.h - the decks of the three programs, filled into the programs' own deck
// structs (korvel::Deck, fieldsolve::FieldProblem, onedim::Deck) as each program holds a deck it
// has read: 1-based tables, TITLE blank-padded, reals as the program reads them (card_text.h).
// Each build function first gathers what the boundaries ask, leaving a message in `errors` for
// each condition it cannot place, then checks the program's table limits on the counts, and
// only then fills the tables: a mesh beyond them never touches the struct's tables.
#pragma once
#include <array>   // std::array
#include <string>  // std::string
#include <vector>  // std::vector

#include "companion/mesh/numbered_mesh.h"
#include "companion/mesh/place_mesh.h"
#include "companion/mesh/setup.h"
#include "companion/model/model.h"
#include "fieldsolve/tables.h"
#include "onedim/tables.h"
#include "stress/tables.h"

namespace femtool::mesh {

// gatherKorvel, gatherTessan, gatherUmbrik - what the boundaries ask, by the same stages and with
// the same messages as the build functions below, into femtool's neutral model (one problem),
// with no table limit: what femtool solve takes. Reals as the setup and the mesh give them.
bool gatherKorvel(const Setup& setup, const PlacedMesh& placed, const NumberedMesh& mesh,
                  Model& model, std::vector<std::string>& errors);
bool gatherTessan(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                  Model& model, std::vector<std::string>& errors);
bool gatherUmbrik(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                  Model& model, std::vector<std::string>& errors);

// buildKorvel - `IBAND` is the band korvel will find in the deck.
bool buildKorvel(const Setup& setup, const PlacedMesh& placed, const NumberedMesh& mesh,
                 korvel::Deck& deck, int& IBAND, std::vector<std::string>& errors);

// buildTessan turns the elements on lines of flow in `mesh` to follow their lines; `lineNames`
// are the boundaries of the lines of flow, in the deck's order.
bool buildTessan(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                 fieldsolve::FieldProblem& problem, std::vector<std::string>& lineNames,
                 std::vector<std::string>& errors);

// buildUmbrik may reverse the numbering of `mesh` so that the coordinate grows with it.
bool buildUmbrik(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                 onedim::Deck& deck, std::vector<std::string>& errors);

}  // namespace femtool::mesh
