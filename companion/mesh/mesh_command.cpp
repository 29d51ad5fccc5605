// companion/mesh/mesh_command.cpp - `femtool mesh`: a Gmsh mesh and a setup file become a deck.
// The stages run in order and the first that fails ends the command with all its messages;
// the band before and after renumbering is reported in the target program's own measure.
#include "companion/mesh/mesh_command.h"

#include <CLI/CLI.hpp>

#include <filesystem>  // std::filesystem::path
#include <memory>      // std::make_shared
#include <vector>      // std::vector

#include "companion/check/mesh_rules.h"  // bandOf, the programs' band rules
#include "companion/mesh/decks.h"
#include "companion/mesh/gmsh_import.h"
#include "companion/mesh/numbered_mesh.h"
#include "companion/mesh/place_mesh.h"
#include "companion/mesh/write_decks.h"

namespace femtool {
namespace {

using namespace femtool::mesh;

// Shared exit for the stages of runMesh: it prints the messages gathered in `errors`, one to a
// line, then the closing line, and returns 1, the status for no deck. Callers return its result
// directly.
int fail(const std::vector<std::string>& errors, std::ostream& err) {
  for (const std::string& e : errors) err << "femtool mesh: " << e << "\n";
  err << "femtool mesh: no deck written\n";
  return 1;
}

// Called before the deck is built, so these lines appear on `out` even when buildAndWrite fails
// afterwards.
void reportMesh(const MeshOptions& o, const PlacedMesh& placed, const NumberedMesh& mesh,
                std::size_t materials, std::ostream& out) {
  int triangles = 0, quads = 0;
  // The conditional yields the counter itself, which is then incremented. Everything without three
  // corners counts as a quadrilateral, so the split means nothing for umbrik's line cells and is
  // not printed for them.
  for (const PlacedCell& c : placed.cells) (c.corners == 3 ? triangles : quads)++;
  out << "femtool mesh: " << o.meshPath << " for " << programName(o.program) << "\n";
  out << "  mesh: " << mesh.x.size() << " nodes, " << mesh.cells.size() << " elements";
  if (o.program != Program::Umbrik)
    out << " (" << quads << " quadrilaterals, " << triangles << " triangles)";
  out << ", " << materials << (materials == 1 ? " material" : " materials") << "\n";
  const Numbering& n = mesh.numbering;
  const char* name = o.program == Program::Korvel ? "IBAND" : "band width";
  // `keptInput` only selects the wording. Both figures go through bandOf, and the numbers of
  // starts tried are printed in either case.
  out << "  band: " << name << " " << bandOf(o.program, n.differenceBefore)
      << " in the mesh file's numbering, " << bandOf(o.program, n.differenceAfter)
      << (n.keptInput ? " kept (no narrower ordering found; " : " after reverse Cuthill-McKee (")
      << "best of " << n.startNodes << " pseudo-peripheral start nodes and " << n.startSides
      << " mesh curves as start levels)\n";
}

// Each case builds its deck and renders it into `text`; the file is opened for writing only after
// the switch. A failed build therefore returns before deckPath is touched.
bool buildAndWrite(const MeshOptions& o, const Setup& setup, const PlacedMesh& placed,
                   NumberedMesh& mesh, std::ostream& out, std::vector<std::string>& errors) {
  std::string text;
  switch (o.program) {
    case Program::Korvel: {
      korvel::Deck deck;
      int IBAND = 0;
      if (!buildKorvel(setup, placed, mesh, deck, IBAND, errors)) return false;
      out << "  surface loads: " << deck.NUMSL << "\n";
      text = korvelText(deck);
      break;
    }
    case Program::Tessan: {
      fieldsolve::FieldProblem problem;
      std::vector<std::string> names;
      if (!buildTessan(setup, placed, mesh, problem, names, errors)) return false;
      out << "  prescribed values: " << problem.NBC << ", lines of flow: " << problem.NLINE;
      // NELINE is read from 1 and `names` from 0, hence `l - 1`. Two lines A and B with 4 and 6
      // elements give " (A 4 elements, B 6 elements)"; with NLINE 0 the loop does not run and no
      // bracket is opened.
      for (int l = 1; l <= problem.NLINE; ++l)
        out << (l > 1 ? ", " : " (") << names[l - 1] << " " << problem.NELINE[l] << " elements"
            << (l == problem.NLINE ? ")" : "");
      out << "\n";
      text = tessanText(problem);
      break;
    }
    case Program::Umbrik: {
      onedim::Deck deck;
      if (!buildUmbrik(setup, placed, mesh, deck, errors)) return false;
      out << "  traction cards: " << deck.NUMTC << "\n";
      text = umbrikText(deck);
      break;
    }
  }
  if (!writeText(o.deckPath, text)) {
    errors.push_back(o.deckPath + ": cannot be written");
    return false;
  }
  out << "  deck: " << o.deckPath << "\n";
  return true;
}

// How to start the program on the deck: its file names as arguments answer the dialogue.
void reportNextStep(const MeshOptions& o, std::ostream& out) {
  const std::filesystem::path deck(o.deckPath);
  // A bare file name has no parent path, so "." stands for the current folder. For out/beam.dat
  // the folder is "out", and korvel is given "beam" while the others get "beam.dat beam.out".
  const std::string folder = deck.has_parent_path() ? deck.parent_path().string() : ".";
  if (o.program == Program::Korvel) {
    // Only a note: the deck stays written and the status is unchanged.
    if (deck.extension() != ".dat") out << "  note: korvel reads PREFIX.dat; name the deck NAME.dat\n";
    out << "  run: korvel " << deck.stem().string() << "   (in " << folder << ")\n";
    return;
  }
  out << "  run: " << programName(o.program) << " " << deck.filename().string() << " "
      << deck.stem().string() << ".out   (in " << folder << ")\n";
}

}  // namespace

// Each stage feeds the next: setup and imported mesh make `placed`, from which numberMesh fills
// `mesh` for the deck builders. numberMesh returns no status, so it has no failure branch here.
int runMesh(const MeshOptions& o, MeshCheck check, std::ostream& out, std::ostream& err) {
  std::vector<std::string> errors;
  Setup setup;
  if (!readSetup(o.setupPath, o.program, setup, errors)) return fail(errors, err);
  ImportedMesh imported;
  const int bodyDim = o.program == Program::Umbrik ? 1 : 2;
  if (!importMesh(o.meshPath, bodyDim, imported, errors)) return fail(errors, err);
  PlacedMesh placed;
  if (!placeMesh(o.meshPath, imported, setup, placed, errors)) return fail(errors, err);
  NumberedMesh mesh;
  numberMesh(imported, placed, mesh);
  reportMesh(o, placed, mesh, setup.materials.size(), out);
  if (!buildAndWrite(o, setup, placed, mesh, out, errors)) return fail(errors, err);
  reportNextStep(o, out);
  // Without a check function, 0 means only that the deck was written.
  if (check == nullptr) return 0;
  // Any non-zero result becomes 2, so a check returning 1 is not mistaken for "no deck written".
  return check(o.deckPath, o.program, out) == 0 ? 0 : 2;
}

void addMeshCommand(CLI::App& app, MeshCheck check) {
  // The options must outlive this function, because CLI11 keeps references to the fields and fills
  // them during the later parse. The callback's copies of the shared pointers keep them alive.
  auto options = std::make_shared<MeshOptions>();
  CLI::App* mesh = app.add_subcommand(
      "mesh", "Turn a Gmsh mesh (.msh) into a deck of korvel, tessan or umbrik, numbered for a "
              "narrow band");
  mesh->add_option("MESH", options->meshPath, "Gmsh mesh file: MSH 2.2 or 4.1 (3 and 4.0 read too), ASCII or binary")
      ->required();
  auto programText = std::make_shared<std::string>();
  mesh->add_option("--program", *programText, "Target program")
      ->required()
      ->check(CLI::IsMember({"korvel", "tessan", "umbrik"}))
      ->type_name("korvel|tessan|umbrik");
  mesh->add_option("--setup", options->setupPath, "Setup file (TOML): title, materials, boundaries")
      ->required();
  mesh->add_option("-o,--output", options->deckPath, "Deck to write")->required();
  // Runs once the subcommand's arguments are parsed, so the required options are filled in by
  // then.
  mesh->callback([options, programText, check]() {
    parseProgram(*programText, options->program);  // one of the three, as the check made sure
    const int status = runMesh(*options, check, std::cout, std::cerr);
    if (status != 0) throw CLI::RuntimeError(status);
  });
}

}  // namespace femtool
