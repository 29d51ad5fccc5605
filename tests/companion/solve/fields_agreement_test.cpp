// tests/companion/solve/fields_agreement_test.cpp - femtool solve against tessan's and umbrik's
// double shadow: on every deck the programs solve (the examples, the golden decks, generated decks
// of moderate condition) the sparse solve's results agree with the shadow's to 1e-10 of their
// scale, and the printed times of the time-dependent types are the report's. The shadow's values
// come from the program's own in-process run (runDeck); tessan's torque and line flows, which the
// model keeps in 32 bits only, are derived here from the shadow's nodal values by the program's
// templates over the whole problem, not through solve's one-element problems.
#include <gtest/gtest.h>

#include <algorithm>   // std::max, std::min
#include <array>       // std::array
#include <cmath>       // std::fabs, std::hypot
#include <cstdio>      // std::snprintf
#include <filesystem>  // std::filesystem
#include <memory>      // std::make_unique
#include <random>      // std::mt19937
#include <sstream>     // std::ostringstream
#include <string>      // std::string
#include <vector>      // std::vector

#include "companion/model/run_deck.h"
#include "companion/solve/solve_input.h"
#include "companion/solve/solve_programs.h"
#include "fieldsolve/results.h"
#include "scratch.h"

namespace femtool::solve {
namespace {

namespace fs = std::filesystem;

constexpr double kAgreement = 1e-10;

double largest(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

// expectAgree - max |a - b| at most kAgreement of scale, or of the largest |b| when that is larger.
void expectAgree(const std::vector<double>& a, const std::vector<double>& b, double scale, const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  scale = std::max(scale, largest(b));
  double worst = 0;
  for (size_t k = 0; k < a.size(); ++k) worst = std::max(worst, std::fabs(a[k] - b[k]));
  EXPECT_LE(worst, kAgreement * scale) << what << ": differs by " << worst << " at a scale of " << scale;
}

const std::vector<double>& values(const std::vector<Field>& fields, const std::string& name) {
  static const std::vector<double> none;
  const Field* f = findField(fields, name);
  EXPECT_NE(f, nullptr) << "no field " << name;
  return f ? f->values : none;
}

double scalar(const ResultSet& r, const std::string& name) {
  for (const auto& [n, v] : r.scalars)
    if (n == name) return v;
  ADD_FAILURE() << "no scalar " << name;
  return 0;
}

// extent - the diagonal of the box around the nodes.
double extent(const Model& m) {
  double x0 = m.nodes[0].x, x1 = x0, y0 = m.nodes[0].y, y1 = y0;
  for (const Point& p : m.nodes) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return std::hypot(x1 - x0, y1 - y0);
}

// The shadow's torque and line-flow totals of a tessan problem.
struct ShadowTotals {
  double torque = 0;
  std::vector<double> totals;
};

ShadowTotals shadowTotals(const Model& m, const std::vector<double>& phi) {
  auto P = std::make_unique<fieldsolve::FieldProblem>();
  P->NTYPE = m.NTYPE;
  P->NUMNP = static_cast<int>(m.nodes.size());
  P->NUMEL = static_cast<int>(m.elements.size());
  for (int n = 1; n <= P->NUMNP; ++n) {
    P->X[n] = static_cast<float>(m.nodes[n - 1].x);
    P->Y[n] = static_cast<float>(m.nodes[n - 1].y);
  }
  for (size_t k = 0; k < m.materialValues.size(); ++k)
    P->PROP[k / 3 + 1][k % 3 + 1] = static_cast<float>(m.materialValues[k]);
  for (int e = 1; e <= P->NUMEL; ++e) {
    for (int k = 1; k <= 4; ++k) P->NODES[e][k] = m.elements[e - 1].corners[k - 1];
    P->MAT[e] = m.elements[e - 1].material;
  }
  P->NLINE = static_cast<int>(m.flowLines.size());
  for (int l = 1; l <= P->NLINE; ++l) {
    P->NELINE[l] = static_cast<int>(m.flowLines[l - 1].elements.size());
    for (int k = 1; k <= P->NELINE[l]; ++k) P->LINEEL[l][k] = m.flowLines[l - 1].elements[k - 1];
  }
  std::vector<double> u(phi.size() + 1);
  for (size_t n = 0; n < phi.size(); ++n) u[n + 1] = phi[n];
  auto E = std::make_unique<fieldsolve::ElementWorkOf<double>>();
  auto R = std::make_unique<fieldsolve::FieldResultsOf<double>>();
  for (int e = 1; e <= P->NUMEL; ++e) fieldsolve::centroidPair(*P, u.data(), *E, *R, e);
  fieldsolve::lineFlows(*P, *R);
  ShadowTotals t{R->TORQUE, {}};
  for (int l = 1; l <= P->NLINE; ++l) t.totals.push_back(R->TOTAL[l]);
  return t;
}

// moderateCondition - the program's 32-bit nodal values lost less than 0.1% against its shadow
// (no warning): a deck of large contrast, whose double solves themselves agree only to the
// contrast times the rounding of double, is left out.
bool moderateCondition(const Model& program) {
  for (const ResultSet& r : program.results)
    for (const Loss& l : r.shadow.losses)
      if (l.place == "node" && !(l.value < 1e-3)) return false;
  return true;
}

// elementScale - the scale of umbrik's element results as differences: the largest of
// (|u(e)| + |u(e + 1)|) K / |ELEN| over the elements, what the rounding of the nodal values
// reaches in them.
double elementScale(const Model& m, const std::vector<double>& u) {
  double scale = 0;
  for (size_t e = 0; e + 1 < u.size(); ++e) {
    const double K = m.materialValues[static_cast<size_t>(m.elements[e].material - 1) * 4];
    const double L = std::fabs(m.nodes[e + 1].y - m.nodes[e].y);
    scale = std::max(scale, (std::fabs(u[e]) + std::fabs(u[e + 1])) * std::fabs(K) / L);
  }
  return scale;
}

// solvedAgain - the model as the program read it, without its results, through femtool solve.
Model solvedAgain(const Model& program, std::string& err, int& status) {
  Model m = program;
  m.results.clear();
  for (FlowLine& f : m.flowLines) f.flows.clear();
  SolveContext context;
  SolveReport report;
  std::ostringstream out;
  status = m.program == Program::Tessan ? solveTessan(m, context, report, out) : solveUmbrik(m, context, report, out);
  err = out.str();
  return m;
}

// expectProblemAgrees - a tessan problem as read (by the program, or by femtool's card reader as
// femtool solve DECK reads it), solved, against the program's shadow of it.
void expectProblemAgrees(const Model& read, const Model& program) {
  const ResultSet& shadow = program.results.at(0);
  std::string err;
  int status = 0;
  const Model m = solvedAgain(read, err, status);
  ASSERT_EQ(status, 0) << err;
  const ResultSet& r = m.results.at(0);
  const std::vector<double>& phi = shadow.shadow.values;
  expectAgree(values(r.nodeFields, "value"), phi, 0, "nodal values");
  const double pairScale = largest(phi) / extent(m);
  expectAgree(values(r.elementFields, "vx"), values(shadow.shadow.elementFields, "vx"), pairScale, "VX");
  expectAgree(values(r.elementFields, "vy"), values(shadow.shadow.elementFields, "vy"), pairScale, "VY");
  const ShadowTotals totals = shadowTotals(program, phi);
  if (m.NTYPE == 1) {  // the constant divides by THETA G of the last element's material
    const double torqueScale = largest(phi) * extent(m) * extent(m);
    expectAgree({scalar(r, "torque")}, {totals.torque}, torqueScale, "torque");
    const size_t last = static_cast<size_t>(m.elements.back().material - 1) * 3;
    const double GT = double(float(m.materialValues[last + 1])) * double(float(m.materialValues[last]));
    expectAgree({scalar(r, "torque_constant")}, {totals.torque / GT}, torqueScale / GT, "torque constant");
  }
  std::vector<double> flows;
  for (const FlowLine& f : m.flowLines) flows.push_back(f.total);
  expectAgree(flows, totals.totals, pairScale * extent(m), "line-flow totals");
}

// expectTessanAgrees - every problem of the deck that the program solved, as the program read it
// and as femtool's card reader reads it (when it finds no error), against the program's shadow;
// the problems compared.
int expectTessanAgrees(const std::string& deck) {
  std::vector<Model> models, cards;
  std::string why;
  runDeck(deck, Program::Tessan, models, why);
  Program program = Program::Tessan;
  std::ostringstream cardErrors;
  if (!modelsFromDeck(deck, "tessan", cards, program, cardErrors) || cards.size() != models.size()) cards.clear();
  int solved = 0;
  for (size_t k = 0; k < models.size(); ++k) {
    if (models[k].results.empty() || !moderateCondition(models[k])) continue;
    SCOPED_TRACE(deck + ", problem " + std::to_string(models[k].problem));
    expectProblemAgrees(models[k], models[k]);
    if (!cards.empty()) {
      SCOPED_TRACE("read by the card reader");
      expectProblemAgrees(cards[k], models[k]);
    }
    ++solved;
  }
  return solved;
}

// shadowDegree - the degree of consolidation of the shadow's pore pressures u, worked out here in
// double: 1 - (integral of u) / (integral of the initial values), each by the trapezoid rule on
// the 32-bit element lengths |Y(e + 1) - Y(e)| the program forms.
double shadowDegree(const Model& m, const std::vector<double>& u) {
  double now = 0, initial = 0;
  for (size_t e = 0; e + 1 < u.size(); ++e) {
    const double L = std::fabs(double(float(m.nodes[e + 1].y) - float(m.nodes[e].y)));
    now += (u[e] + u[e + 1]) / 2 * L;
    initial += (double(float(m.initialValues[e])) + double(float(m.initialValues[e + 1]))) / 2 * L;
  }
  return 1 - now / initial;
}

// expectChainAgrees - an umbrik chain as read (by the program, or by femtool's card reader as
// femtool solve DECK reads it), solved: the steady solution or every printed time against the
// program's shadow of it.
void expectChainAgrees(const Model& read, const Model& program) {
  std::string err;
  int status = 0;
  const Model m = solvedAgain(read, err, status);
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(m.results.size(), program.results.size()) << "printed times";
  for (size_t k = 0; k < std::min(m.results.size(), program.results.size()); ++k) {
    const ResultSet &r = m.results[k], &shadow = program.results[k];
    SCOPED_TRACE(shadow.label);
    EXPECT_EQ(r.label, shadow.label);
    EXPECT_NEAR(r.time, shadow.time, 1e-6 * std::fabs(shadow.time));
    expectAgree(values(r.nodeFields, "value"), shadow.shadow.values, 0, "nodal values");
    if (m.NTYPE < 3) {
      const std::string name = m.NTYPE == 2 ? "velocity" : "stress";
      expectAgree(values(r.elementFields, name), values(shadow.shadow.elementFields, name),
                  elementScale(m, shadow.shadow.values), name);
    }
    if (m.NTYPE == 4)  // the report's 32-bit summary loses up to 1e-4 where the initial values are even
      expectAgree({scalar(r, "degree")}, {shadowDegree(program, shadow.shadow.values)}, 1, "degree");
  }
}

// floats - values as the program holds them, 32-bit reals.
std::vector<float> floats(const std::vector<double>& v) { return std::vector<float>(v.begin(), v.end()); }

// expectUmbrikAgrees - the deck as the program read it and, when femtool's card reader reads it
// without an error, as the card reader reads it (its areas and initial values bit for bit the
// program's), against the shadow; whether the program solved the deck. cardsRequired: the card
// reader must read it.
bool expectUmbrikAgrees(const std::string& deck, bool cardsRequired = false) {
  std::vector<Model> models, cards;
  std::string why;
  if (!runDeck(deck, Program::Umbrik, models, why) || models.empty() || models[0].results.empty() ||
      !moderateCondition(models[0]))
    return false;
  SCOPED_TRACE(deck);
  const Model& program = models[0];
  expectChainAgrees(program, program);
  Program read = Program::Umbrik;
  std::ostringstream cardErrors;
  const bool cardsRead = modelsFromDeck(deck, "umbrik", cards, read, cardErrors) && cards.size() == 1;
  EXPECT_TRUE(cardsRead || !cardsRequired) << cardErrors.str();
  if (!cardsRead) return true;
  SCOPED_TRACE("read by the card reader");
  EXPECT_EQ(floats(cards[0].elementArea), floats(program.elementArea)) << "areas";
  EXPECT_EQ(floats(cards[0].initialValues), floats(program.initialValues)) << "initial values";
  expectChainAgrees(cards[0], program);
  return true;
}

// decksIn - the .dat files of the folders, the golden cases' inputs among them.
std::vector<std::string> decksIn(const std::vector<fs::path>& folders) {
  std::vector<std::string> decks;
  for (const fs::path& folder : folders)
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.path().extension() == ".dat") decks.push_back(entry.path().string());
  std::sort(decks.begin(), decks.end());
  return decks;
}

TEST(TessanAgreement, ExamplesAndGoldenDecks) {
  const fs::path root = FESUITE_SOURCE;
  int solved = 0;
  for (const std::string& deck : decksIn({root / "examples/tessan", root / "tests/fieldsolve/golden"}))
    solved += expectTessanAgrees(deck);
  EXPECT_GT(solved, 0);
}

TEST(UmbrikAgreement, ExamplesAndGoldenDecks) {
  const fs::path root = FESUITE_SOURCE;
  int solved = 0;
  for (const std::string& deck : decksIn({root / "examples/umbrik", root / "tests/onedim/golden"}))
    solved += expectUmbrikAgrees(deck) ? 1 : 0;
  EXPECT_GT(solved, 0);
}

using test::Scratch;

// tessanDeck - a distorted grid of nx by ny elements numbered up its columns (band ny + 3), two
// materials of contrast up to 10, the left and right columns held (torsion: every edge at 0), and
// a line of flow up one column.
std::string tessanDeck(std::mt19937& rng, int NTYPE, int nx, int ny) {
  std::uniform_real_distribution<double> jitter(-0.2, 0.2), k(1.0, 10.0);
  std::ostringstream d;
  d.precision(7);
  const int NUMNP = (nx + 1) * (ny + 1), NUMEL = nx * ny;
  auto node = [ny](int i, int j) { return i * (ny + 1) + j + 1; };
  std::vector<int> held;
  for (int j = 0; j <= ny; ++j) held.insert(held.end(), {node(0, j), node(nx, j)});
  if (NTYPE == 1)
    for (int i = 1; i < nx; ++i) held.insert(held.end(), {node(i, 0), node(i, ny)});
  d << "    1 GENERATED PROBLEM OF TYPE " << NTYPE << "\n";
  d << NUMNP << " " << NUMEL << " 2 " << NTYPE << " " << held.size() << " 1\n";
  d << k(rng) << " " << k(rng) << " 1.0 " << k(rng) << " " << k(rng) << " 1.0\n";
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j) {
      const bool edge = i == 0 || i == nx || j == 0 || j == ny;
      d << node(i, j) << " " << 1.5 * i + (edge ? 0 : jitter(rng)) << " " << 0.7 * j + (edge ? 0 : jitter(rng)) << "\n";
    }
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j)
      d << i * ny + j + 1 << " " << node(i, j) << " " << node(i + 1, j) << " " << node(i + 1, j + 1) << " "
        << node(i, j + 1) << " " << (i < nx / 2 ? 1 : 2) << "\n";
  for (int n : held) d << n << " " << (NTYPE == 1 ? 0.0 : n <= ny + 1 ? 10.0 : 2.5) << " ";
  d << "\n1\n" << ny << "\n";
  for (int j = 0; j < ny; ++j) d << (nx / 2) * ny + j + 1 << " ";
  d << "\n    0\n";
  return d.str();
}

TEST(TessanAgreement, GeneratedDecks) {
  Scratch scratch;
  std::mt19937 rng(20261231);
  for (int NTYPE = 1; NTYPE <= 5; ++NTYPE)  // the largest near the tables (torsion: 50 values)
    for (const auto& [nx, ny] : {std::pair{3, 2}, std::pair{12, 9}, NTYPE == 1 ? std::pair{14, 11} : std::pair{16, 15}}) {
      const std::string name = "t" + std::to_string(NTYPE) + "_" + std::to_string(nx) + ".dat";
      EXPECT_EQ(expectTessanAgrees(scratch.write(name, tessanDeck(rng, NTYPE, nx, ny))), 1) << name;
    }
}

// umbrikDeck - a chain of NUMNP nodes at random spacing, three materials of contrast up to 100,
// the areas and initial values by option (2 two end values, 3 one each, 1 one for all), tractions
// and self-weight; the steady types held at the first node and
// loaded at the last, the time-dependent ones held at one or both ends with printed times at
// steps of the stepping.
std::string umbrikDeck(std::mt19937& rng, int NTYPE, int NUMNP, bool bothEnds, int option) {
  std::uniform_real_distribution<double> unit(0.5, 1.5), k(1.0, 100.0);
  std::ostringstream d;
  d.precision(7);
  const int NE = NUMNP - 1;
  const int NUMTC = NTYPE < 3 ? std::min(NE, 3) : 0;
  d << "GENERATED CHAIN OF TYPE " << NTYPE << "\n";
  d << NUMNP << " 3 " << NUMTC << " " << (NTYPE < 3 ? 1 : 0) << " " << NTYPE << " 2 " << (NTYPE >= 3 ? 4 : 0) << "\n";
  for (int m = 0; m < 3; ++m) d << k(rng) << " " << 1e-2 * unit(rng) << " " << unit(rng) << " " << unit(rng) << "\n";
  double y = 0;
  for (int n = 1; n <= NUMNP; ++n) {
    const bool held = n == 1 || (bothEnds && n == NUMNP);
    d << n << " " << (held ? 1 : 0) << " " << y << " " << (held ? 0.0 : n == NUMNP ? 5.0 : 0.0) << "\n";
    y += unit(rng);
  }
  for (int e = 1; e <= NE; ++e) d << e << " " << e << " " << e + 1 << " " << 1 + e % 3 << "\n";
  d << option << "\n";  // the areas: 2 the end values, 3 one per element, 1 one for all
  for (int e = 1; e <= (option == 2 ? 2 : option == 3 ? NE : 1); ++e) d << unit(rng) << " ";
  d << "\n";
  for (int t = 1; t <= NUMTC; ++t) d << t << " " << 2.0 * unit(rng) << "\n";
  if (NTYPE >= 3) {
    d << "0.5 40.0 " << option << "\n0.5 5.0 20.0 40.0\n";  // the initial values likewise
    for (int n = 1; n <= (option == 2 ? 2 : option == 3 ? NUMNP : 1); ++n) d << 100.0 * unit(rng) << " ";
    d << "\n";
  }
  return d.str();
}

TEST(UmbrikAgreement, GeneratedChains) {
  Scratch scratch;
  std::mt19937 rng(19700101);
  for (int NTYPE = 1; NTYPE <= 4; ++NTYPE)
    for (int NUMNP : {2, 17, 101})
      for (bool bothEnds : {false, true}) {
        const std::string name = "u" + std::to_string(NTYPE) + "_" + std::to_string(NUMNP) + (bothEnds ? "b" : "") + ".dat";
        const int option = 1 + (NTYPE + NUMNP + (bothEnds ? 1 : 0)) % 3;
        EXPECT_TRUE(expectUmbrikAgrees(scratch.write(name, umbrikDeck(rng, NTYPE, NUMNP, bothEnds, option)), true))
            << name;
      }
}

// patchDeck - a deck far beyond tessan's tables: nx by ny cells on a grid of spacing 0.5 whose
// inner nodes are moved at random by up to 0.08, a quarter of them cut into triangles, every edge
// node held at phi = 2x - 3y + 1 (exact in 32 bits there), two materials that differ in THICKNESS
// alone (a linear field is exact across no interface of different conductivities), a line of
// flow up the middle column.
std::string patchDeck(int NTYPE, int nx, int ny) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> jitter(-0.08f, 0.08f);  // keeps every triangle counterclockwise
  auto node = [ny](int i, int j) { return i * (ny + 1) + j + 1; };
  std::ostringstream d;
  d.precision(9);
  std::vector<std::pair<int, double>> held;
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j)
      if (i == 0 || i == nx || j == 0 || j == ny) held.push_back({node(i, j), 2.0 * 0.5 * i - 3.0 * 0.5 * j + 1.0});
  // the first quarter of the columns in triangles (a quadrilateral whose fourth corner repeats its
  // third), two to a cell; the line of flow up column nx / 2, of quadrilaterals
  std::vector<std::array<int, 5>> cells;  // corners 1 to 4 and the material
  std::vector<int> line;
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      const int a = node(i, j), b = node(i + 1, j), c = node(i + 1, j + 1), e = node(i, j + 1), mat = j < ny / 2 ? 1 : 2;
      if (i < nx / 4) {
        cells.push_back({a, b, c, c, mat});
        cells.push_back({a, c, e, e, mat});
        continue;
      }
      if (i == nx / 2) line.push_back(static_cast<int>(cells.size()) + 1);
      cells.push_back({a, b, c, e, mat});
    }
  d << "    1 PATCH OF A LINEAR FIELD\n" << (nx + 1) * (ny + 1) << " " << cells.size() << " 2 " << NTYPE << " "
    << held.size() << " 1\n3.0 0.5 1.0 3.0 0.5 2.0\n";
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j) {
      const bool edge = i == 0 || i == nx || j == 0 || j == ny;
      d << node(i, j) << " " << 0.5f * i + (edge ? 0.0f : jitter(rng)) << " " << 0.5f * j + (edge ? 0.0f : jitter(rng)) << "\n";
    }
  for (size_t k = 0; k < cells.size(); ++k)
    d << k + 1 << " " << cells[k][0] << " " << cells[k][1] << " " << cells[k][2] << " " << cells[k][3] << " "
      << cells[k][4] << "\n";
  for (const auto& [n, v] : held) d << n << " " << v << "\n";
  d << "1\n" << line.size() << "\n";
  for (int e : line) d << e << " ";
  d << "\n    0\n";
  return d.str();
}

// A linear field is exact on any mesh of these elements: the nodal values are phi, every pair the
// gradient (2, -3) (seepage: minus KX and KY of the element's material times it), and the flow up
// the line of height H is VX H, since the line starts and ends at the middle of an edge element's
// side (it is read by femtool's card reader, as femtool solve DECK reads it).
TEST(TessanPatch, LinearFieldOnALargeDistortedDeck) {
  Scratch scratch;
  const int nx = 80, ny = 60;  // 4941 nodes, 6000 elements (2400 triangles), 280 values held
  for (int NTYPE : {2, 4}) {
    SCOPED_TRACE(NTYPE);
    std::vector<Model> models;
    Program program = Program::Tessan;
    std::ostringstream err;
    ASSERT_TRUE(modelsFromDeck(scratch.write("patch.dat", patchDeck(NTYPE, nx, ny)), "", models, program, err)) << err.str();
    ASSERT_EQ(program, Program::Tessan);
    Model& m = models.at(0);
    SolveContext context;
    SolveReport report;
    ASSERT_EQ(solveTessan(m, context, report, err), 0) << err.str();
    const ResultSet& r = m.results.at(0);
    std::vector<double> phi, vx, vy;
    for (const Point& p : m.nodes) phi.push_back(2.0 * p.x - 3.0 * p.y + 1.0);
    for (size_t e = 0; e < m.elements.size(); ++e) {
      const double KX = NTYPE == 4 ? 3.0 : -1.0, KY = NTYPE == 4 ? 0.5 : -1.0;
      vx.push_back(-KX * 2.0);
      vy.push_back(-KY * -3.0);
    }
    expectAgree(values(r.nodeFields, "value"), phi, 0, "nodal values");
    expectAgree(values(r.elementFields, "vx"), vx, 0, "VX");
    expectAgree(values(r.elementFields, "vy"), vy, 0, "VY");
    EXPECT_NEAR(m.flowLines.at(0).total, vx[static_cast<size_t>(m.flowLines.at(0).elements.at(0) - 1)] * 0.5 * ny,
                1e-7 * 0.5 * ny * 6.0);
  }
}

}  // namespace
}  // namespace femtool::solve
