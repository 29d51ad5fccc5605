// companion/deck/load_models.h - the models of a deck for plot and export: with results, through the
// program's own reader and solver in-process; for the mesh alone, the program's reader too,
// falling back on the deck text when the program stops before its tables are complete.
#pragma once
#include <ostream>  // std::ostream
#include <string>   // std::string
#include <vector>   // std::vector

#include "companion/model/model.h"

namespace femtool {

// Needed - what plot or export needs of a deck: its mesh alone, or the results of its run.
enum class Needed { Mesh, Results };

// loadModels - false, with a message on err, when the deck gives no model to work on; failStatus
// is then femtool's exit status: 2 for a fault of the deck (the run stopped on it, a problem was
// left unsolved, the deck holds no problem), 1 when the deck cannot be read or the run ended in
// a run-time error or a trap.
bool loadModels(const std::string& deck, const std::string& program, Needed needed,
                std::vector<Model>& models, std::ostream& err, int& failStatus);

// defaultOutput - the deck's path without its extension, followed by suffix.
std::string defaultOutput(const std::string& deck, const std::string& suffix);

// numberedPath - path with "_<number>" before its extension.
std::string numberedPath(const std::string& path, int number);

}  // namespace femtool
