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
#include "fieldsolve/tables.h"
#include "onedim/tables.h"
#include "stress/tables.h"

namespace femtool::mesh {

// The same decks as plain tables of any size, as gathered before any table limit: what femtool
// solve, which has no table limit, takes. Numbers are 1-based deck numbers; node n of a deck is
// nodes[n - 1], element m elements[m - 1]; reals as the setup and the mesh give them (double).
struct KorvelNode { int KODE; double X, Y, UX, UY; };
struct KorvelElement { std::array<int, 4> N; int MAT; };
struct KorvelLoad { int I, J; double XI, XJ, YI, YJ; };

struct KorvelDeck {
  std::string TITLE;
  int NTYPE = 1, NBODY = 0;
  std::vector<std::array<double, 4>> materials;   // E PR RHO THICK
  std::vector<KorvelNode> nodes;
  std::vector<KorvelElement> elements;
  std::vector<KorvelLoad> loads;                  // surface loads
  int IBAND = 0;                                  // 2 x largest difference + 2
};

struct TessanElement { std::array<int, 4> N; int MAT; };
struct TessanValue { int node; double value; };

struct TessanDeck {
  std::string TITLE;
  int NTYPE = 4, NQYES = 0;
  std::vector<std::array<double, 3>> materials;   // KX KY THICKNESS, or G THETA LENGTH
  std::vector<std::array<double, 2>> nodes;       // X Y
  std::vector<TessanElement> elements;
  std::vector<TessanValue> values;                // the prescribed-value list
  std::vector<std::string> lineNames;             // a boundary name per line of flow
  std::vector<std::vector<int>> lines;            // elements of each line of flow, in order
  int MBAND = 0;                                  // largest difference + 1
};

struct UmbrikNode { int KODE; double Y, DISP_FORCE; };
struct UmbrikElement { int NODE_I, NODE_J, MTYPE; double AREA; };
struct UmbrikTraction { int TRELEM; double TRAC; };

struct UmbrikDeck {
  std::string TITLE;
  int NTYPE = 1, NBODY = 0, MBAND = 2;
  std::vector<std::array<double, 4>> materials;   // K C_MV RO_DEN MATDENS
  std::vector<UmbrikNode> nodes;
  std::vector<UmbrikElement> elements;
  std::vector<UmbrikTraction> tractions;
  double DT = 0.0, TTOTAL = 0.0, initial = 0.0;   // time data (types 3 and 4)
  std::vector<double> TOUT;
};

// gatherKorvel, gatherTessan, gatherUmbrik - what the boundaries ask, by the same stages and with
// the same messages as the build functions below, into the plain tables, with no table limit.
bool gatherKorvel(const Setup& setup, const PlacedMesh& placed, const NumberedMesh& mesh,
                  KorvelDeck& deck, std::vector<std::string>& errors);
bool gatherTessan(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                  TessanDeck& deck, std::vector<std::string>& errors);
bool gatherUmbrik(const Setup& setup, const PlacedMesh& placed, NumberedMesh& mesh,
                  UmbrikDeck& deck, std::vector<std::string>& errors);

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
