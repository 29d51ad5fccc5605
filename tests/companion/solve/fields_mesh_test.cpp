// tests/companion/solve/fields_mesh_test.cpp - femtool solve from a Gmsh mesh and its setup for tessan
// and umbrik is the program's physics on the deck femtool mesh writes from them: the bundled dam
// and column, solved from the mesh, against the program's double shadow of that deck (run
// in-process), node by node at the same coordinates (femtool mesh numbers the dam for a narrow
// band, solve as the file does) and, for the dam, its line-flow totals against the report's.
#include <gtest/gtest.h>

#include <cmath>       // std::fabs
#include <fstream>     // std::ofstream
#include <filesystem>  // std::filesystem
#include <map>         // std::map
#include <random>      // std::mt19937
#include <sstream>     // std::ostringstream
#include <string>      // std::string
#include <utility>     // std::pair
#include <vector>      // std::vector

#include "companion/mesh/mesh_command.h"
#include "companion/model/run_deck.h"
#include "companion/solve/solve_input.h"
#include "companion/solve/solve_programs.h"

namespace femtool::solve {
namespace {

namespace fs = std::filesystem;

const fs::path kMeshes = fs::path(FESUITE_SOURCE) / "examples/mesh";

struct Pair {
  std::vector<Model> solved;   // femtool solve from the mesh
  std::vector<Model> program;  // the program on femtool mesh's deck, with its shadow
};

Pair bothWays(const std::string& name, Program program) {
  Pair p;
  std::vector<std::string> errors;
  const std::string base = (kMeshes / name).string();
  EXPECT_TRUE(modelsFromMesh(base + ".msh", program, base + ".toml", p.solved, errors));
  for (Model& m : p.solved) {
    SolveContext context;
    SolveReport report;
    std::ostringstream err;
    EXPECT_EQ(program == Program::Tessan ? solveTessan(m, context, report, err) : solveUmbrik(m, context, report, err), 0)
        << err.str();
  }
  const fs::path deck = fs::temp_directory_path() / ("solve_fields_" + name + std::to_string(::getpid()) + ".dat");
  std::ostringstream out, err;
  EXPECT_EQ(runMesh(MeshOptions{base + ".msh", program, base + ".toml", deck.string()}, nullptr, out, err), 0) << err.str();
  std::string why;
  runDeck(deck.string(), program, p.program, why);
  fs::remove(deck);
  return p;
}

// expectSameAtEachPoint - the values of two node sets agree where the nodes stand at the same
// 32-bit coordinates, every node of a found in b.
void expectSameAtEachPoint(const Model& a, const std::vector<double>& u, const Model& b, const std::vector<double>& v) {
  std::map<std::pair<float, float>, double> at;
  double scale = 0;
  for (size_t n = 0; n < b.nodes.size(); ++n) {
    at[{float(b.nodes[n].x), float(b.nodes[n].y)}] = v[n];
    scale = std::max(scale, std::fabs(v[n]));
  }
  ASSERT_EQ(a.nodes.size(), b.nodes.size());
  for (size_t n = 0; n < a.nodes.size(); ++n) {
    const auto found = at.find({float(a.nodes[n].x), float(a.nodes[n].y)});
    ASSERT_NE(found, at.end()) << "node " << n + 1;
    EXPECT_NEAR(u[n], found->second, 1e-10 * scale) << "node " << n + 1;
  }
}

TEST(FieldsFromMesh, DamIsTheProgramOnFemtoolMeshsDeck) {
  const Pair p = bothWays("dam", Program::Tessan);
  ASSERT_EQ(p.solved.size(), 1u);
  ASSERT_EQ(p.program.size(), 1u);
  const ResultSet &ours = p.solved[0].results.at(0), &program = p.program[0].results.at(0);
  expectSameAtEachPoint(p.solved[0], ours.nodeFields.at(0).values, p.program[0], program.shadow.values);
  ASSERT_EQ(p.solved[0].flowLines.size(), 2u);
  for (size_t l = 0; l < 2; ++l)  // against the report's totals, printed to 5 digits
    EXPECT_NEAR(p.solved[0].flowLines[l].total, p.program[0].flowLines[l].total, 1e-5 * std::fabs(p.program[0].flowLines[l].total));
}

TEST(FieldsFromMesh, ColumnIsTheProgramOnFemtoolMeshsDeck) {
  const Pair p = bothWays("column", Program::Umbrik);
  ASSERT_EQ(p.solved.size(), 1u);
  ASSERT_EQ(p.program.size(), 1u);
  const std::vector<ResultSet>&ours = p.solved[0].results, &program = p.program[0].results;
  ASSERT_EQ(ours.size(), program.size());
  for (size_t k = 0; k < ours.size(); ++k) {
    SCOPED_TRACE(program[k].label);
    EXPECT_EQ(ours[k].label, program[k].label);
    expectSameAtEachPoint(p.solved[0], ours[k].nodeFields.at(0).values, p.program[0], program[k].shadow.values);
  }
}

// A chain far beyond umbrik's 101 nodes, written as an MSH 2.2 file: a bar of 5000 elements of
// random lengths along y, held at the bottom, loaded by P at the top and by a traction q along it.
// The coordinates are 32-bit reals, which umbrik holds exactly. Linear elements are exact at the nodes: u(y) = (P (y) + q (L y - y^2 / 2)) / (K A) and the stress
// of an element is the force at its middle over A, P + q (L - y_mid) (the element's consistent
// loads put q l / 2 on each node).
TEST(FieldsFromMesh, LongChainIsExactAtTheNodes) {
  const int NE = 5000;
  const double K = 200.0, A = 2.0, P = 3.0, q = 0.25;
  std::vector<double> y{0.0};
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> length(0.5, 1.5);
  for (int e = 0; e < NE; ++e) y.push_back(float(y.back() + float(length(rng))));  // 32-bit, as umbrik holds them
  const fs::path folder = fs::temp_directory_path() / ("solve_chain_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  {
    std::ofstream msh(folder / "bar.msh");
    msh.precision(17);
    msh << "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$PhysicalNames\n3\n0 1 \"bottom\"\n0 2 \"top\"\n1 3 \"bar\"\n"
        << "$EndPhysicalNames\n$Nodes\n" << NE + 1 << "\n";
    for (int n = 0; n <= NE; ++n) msh << n + 1 << " 0 " << y[static_cast<size_t>(n)] << " 0\n";
    msh << "$EndNodes\n$Elements\n" << NE + 2 << "\n1 15 2 1 1 1\n2 15 2 2 2 " << NE + 1 << "\n";
    for (int e = 1; e <= NE; ++e) msh << e + 2 << " 1 2 3 1 " << e << " " << e + 1 << "\n";
    msh << "$EndElements\n";
    std::ofstream toml(folder / "bar.toml");
    toml << "title = \"LONG BAR\"\nproblem = \"stress\"\naxis = \"y\"\n[material.bar]\nK = 200.0\nAREA = 2.0\n"
         << "[boundary.bottom]\nvalue = 0.0\n[boundary.top]\nload = 3.0\n[boundary.bar]\ntraction = 0.25\n";
  }
  std::vector<Model> models;
  std::vector<std::string> errors;
  const bool read = modelsFromMesh((folder / "bar.msh").string(), Program::Umbrik, (folder / "bar.toml").string(), models, errors);
  fs::remove_all(folder);
  ASSERT_TRUE(read) << (errors.empty() ? "" : errors.front());
  Model& m = models.at(0);
  SolveContext context;
  SolveReport report;
  std::ostringstream err;
  ASSERT_EQ(solveUmbrik(m, context, report, err), 0) << err.str();
  const std::vector<double>& u = m.results.at(0).nodeFields.at(0).values;
  const std::vector<double>& stress = m.results.at(0).elementFields.at(0).values;
  ASSERT_EQ(u.size(), y.size());
  const double L = y.back();
  for (size_t n = 0; n < y.size(); ++n)
    ASSERT_NEAR(u[n], (P * y[n] + q * (L * y[n] - y[n] * y[n] / 2)) / (K * A), 1e-9 * u.back()) << "node " << n + 1;
  for (size_t e = 0; e < stress.size(); ++e)
    ASSERT_NEAR(stress[e], (P + q * (L - (y[e] + y[e + 1]) / 2)) / A, 1e-7 * stress[0]) << "element " << e + 1;
}

}  // namespace
}  // namespace femtool::solve
