// companion/solve/solve_input.h - the models femtool solve works on. From a Gmsh mesh: the setup
// and the mesh read, tied and built into the program's deck tables exactly as femtool mesh does
// (the same messages), without its table limits and in the mesh file's numbering; from a deck:
// femtool's card readers with no table limit. Either way the deck is femtool's neutral Model
// (femtool mesh's gatherKorvel and its siblings fill it from a mesh).
#pragma once
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/model/model.h"
#include "companion/model/program.h"

namespace femtool::solve {

// modelsFromMesh - false with the messages (one line each, as femtool mesh gives them) in errors.
bool modelsFromMesh(const std::string& meshPath, Program program, const std::string& setupPath,
                    std::vector<Model>& models, std::vector<std::string>& errors);

// modelsFromDeck - false with a message on err when the deck cannot be read or has an error;
// the program from programOption (may be empty) or the deck's shape.
bool modelsFromDeck(const std::string& deckPath, const std::string& programOption,
                    std::vector<Model>& models, Program& program, std::ostream& err);


}  // namespace femtool::solve
