// companion/mesh/write_decks.h - the text of the three decks, from the programs' own deck
// structs, in each program's card layout.
// Every node and element gets its own card, so no generation rule of the programs comes into
// play; free-form cards end in CR LF like the decks the programs write about. The line
// functions give the deck line of a card that holds reals, for the message of a real that
// cannot be stored; they read the counts of the struct, which are filled first.
#pragma once
#include <string>       // std::string
#include <type_traits>  // std::extent_v

#include "fieldsolve/tables.h"
#include "onedim/tables.h"
#include "stress/tables.h"

namespace femtool::mesh {

// korvel: title, counts, materials, nodes, elements, surface loads.
std::string korvelText(const korvel::Deck& deck);
int korvelMaterialLine(const korvel::Deck& deck, int m);
int korvelNodeLine(const korvel::Deck& deck, int n);
int korvelLoadLine(const korvel::Deck& deck, int k);

// kTessanCorners - the corners of a tessan element: columns 1.. of its row of NODES.
constexpr int kTessanCorners =
    static_cast<int>(std::extent_v<decltype(fieldsolve::FieldProblem::NODES), 1>) - 1;

// tessan: one problem (header, counts, materials, nodes, elements, the prescribed-value list,
// the lines of flow), then the closing header.
std::string tessanText(const fieldsolve::FieldProblem& problem);
int tessanMaterialLine(const fieldsolve::FieldProblem& problem, int m);
int tessanNodeLine(const fieldsolve::FieldProblem& problem, int n);
int tessanValueLine(const fieldsolve::FieldProblem& problem, int k);

// umbrik: title, parameters, materials, nodes, elements, areas, tractions, time data. IAREA 1
// (one area, AREA[1], for all) or 3 (one per element); INIOPT 1 (VINIT[1] for every node).
std::string umbrikText(const onedim::Deck& deck);
int umbrikMaterialLine(const onedim::Deck& deck, int m);
int umbrikNodeLine(const onedim::Deck& deck, int n);
int umbrikAreaLine(const onedim::Deck& deck, int e);
int umbrikTractionLine(const onedim::Deck& deck, int k);
int umbrikTimeLine(const onedim::Deck& deck);             // DT TTOTAL INIOPT
int umbrikOutputLine(const onedim::Deck& deck, int k);    // TOUT(k)
int umbrikInitialLine(const onedim::Deck& deck);          // the initial value

// writeText - writes `text` to `path` under a temporary name, renamed when it is complete;
// false, and no file left, when it cannot be written.
bool writeText(const std::string& path, const std::string& text);

}  // namespace femtool::mesh
