// tests/companion/stress_recovery_test.cpp - patch recovery of nodal stresses and the error
// indicator: a linear field recovered exactly at inner and boundary nodes of a distorted mesh,
// the constant-stress patch test through korvel's element formulas in double with no error left,
// an error indicator small enough to know by hand, and the compliance against korvel's
// elasticity matrix.
#include <gtest/gtest.h>

#include <cmath>  // std::sqrt

#include "companion/model/derived.h"
#include "companion/model/korvel_shadow.h"
#include "companion/model/stress_recovery.h"
#include "stress/element.h"

namespace femtool {
namespace {

// A 3 x 3 mesh of 16 nodes on the square 0..3 whose four inner nodes are moved off the grid,
// and whose last element is split: element 9 becomes a triangle (corner 4 = corner 3) beside a
// second triangle, so that degenerate elements take part in the patches.
Model distortedMesh(int NTYPE) {
  Model m;
  m.NTYPE = NTYPE;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) m.nodes.push_back({1.0 * i + 1, 1.0 * j});  // x from 1: r > 0 about the axis
  m.nodes[5] = {2.3, 1.2};
  m.nodes[6] = {3.1, 0.8};
  m.nodes[9] = {1.8, 2.25};
  m.nodes[10] = {2.9, 1.9};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      int n = 4 * j + i + 1;
      if (i == 2 && j == 2) break;
      m.elements.push_back({{n, n + 1, n + 5, n + 4}, 4, 1});
    }
  m.elements.push_back({{11, 12, 16, 16}, 3, 1});
  m.elements.push_back({{11, 16, 15, 15}, 3, 1});
  m.materialValues = {1000, 0.3, 0, 2};
  m.materialStride = 4;
  return m;
}

// deckOf - korvel's tables for a model of one material (every node free, no load).
korvel::Deck deckOf(const Model& m) {
  korvel::Deck d{};
  d.NUMNP = static_cast<int>(m.nodes.size());
  d.NUMEL = static_cast<int>(m.elements.size());
  d.NUMMAT = 1;
  d.NTYPE = m.NTYPE;
  d.E[1] = static_cast<float>(m.materialValues[0]);
  d.PR[1] = static_cast<float>(m.materialValues[1]);
  d.THICK[1] = static_cast<float>(m.materialValues[3]);
  for (int n = 1; n <= d.NUMNP; ++n) {
    d.X[n] = static_cast<float>(m.nodes[n - 1].x);
    d.Y[n] = static_cast<float>(m.nodes[n - 1].y);
  }
  for (int e = 1; e <= d.NUMEL; ++e) {
    for (int c = 1; c <= 4; ++c) d.NOD[e][c] = m.elements[e - 1].corners[c - 1];
    d.NOD[e][5] = 1;
  }
  return d;
}

// gaussStressesOf - korvel's Gauss-point stresses of the model from u (2 per node, 0-based).
std::vector<GaussStresses> gaussStressesOf(const Model& m, const std::vector<double>& u) {
  static korvel::Deck deck;
  deck = deckOf(m);
  std::vector<double> R(1, 0.0);
  R.insert(R.end(), u.begin(), u.end());
  korvel::ElementMatrices<double> work{};
  return korvelGaussStresses(deck, R.data(), work);
}

// A field of each component with the fit's terms: linear, and for components 2 and 3 an x y term.
double linearField(int c, double x, double y) {
  return 1.5 * c - 0.5 + (c + 1) * x - 2.0 * y * (c % 2 ? 1 : -1) + (c >= 2 ? 0.7 * x * y : 0);
}

TEST(StressRecovery, ALinearOrBilinearFieldIsRecoveredExactlyAtEveryNode) {
  Model m = distortedMesh(3);
  std::vector<GaussStresses> g = gaussStressesOf(m, std::vector<double>(2 * m.nodes.size(), 0.0));
  for (GaussStresses& G : g)
    for (int p = 0; p < 4; ++p)
      for (int c = 0; c < 4; ++c) G.sigma[p][c] = linearField(c, G.x[p], G.y[p]);
  std::vector<double> nodal = recoverNodalStresses(m, g);
  for (size_t n = 0; n < m.nodes.size(); ++n)  // nodes 6, 7, 10, 11 inside, the rest on the boundary
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(nodal[n * 4 + c], linearField(c, m.nodes[n].x, m.nodes[n].y), 1e-11) << "node " << n + 1;
}

// The boundary of a 3 x 2 grid of 12 nodes: every node but the two inside (6 and 7), the
// triangles' shared diagonal inside too; a hole's rim is boundary; a node of no element is not.
TEST(StressRecovery, BoundaryNodesAreThoseOfSidesThatOneElementHas) {
  const std::vector<Element> quads = {{{1, 2, 6, 5}, 4, 1},  {{2, 3, 7, 6}, 4, 1},  {{3, 4, 8, 7}, 4, 1},
                                      {{5, 6, 10, 9}, 4, 1}, {{6, 7, 11, 10}, 4, 1}, {{7, 8, 12, 11}, 4, 1}};
  struct Case {
    const char* what;
    std::vector<Element> elements;
    std::vector<int> notOnIt;
  } cases[] = {
      {"quadrilaterals", quads, {6, 7}},
      {"the last cut into two triangles", {quads[0], quads[1], quads[2], quads[3], quads[4], {{7, 8, 12, 12}, 3, 1},
                                           {{7, 12, 11, 11}, 3, 1}}, {6, 7}},
      {"a hole at the second", {quads[0], quads[2], quads[3], quads[4], quads[5]}, {}},
      {"one row", {quads[0], quads[1], quads[2]}, {9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    Model m;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i) m.nodes.push_back({1.0 * i, 1.0 * j});
    m.elements = c.elements;
    std::vector<char> expected(12, 1);
    for (int n : c.notOnIt) expected[n - 1] = 0;
    EXPECT_EQ(boundaryNodes(m), expected) << c.what;
  }
}

TEST(StressRecovery, ConstantStrainPatchTestLeavesNoError) {
  // u = 0.001 x + 0.002 y, v = -0.0005 x + 0.003 y: constant strain in the plane, so every Gauss
  // point, every recovered node and the plane-stress formula agree, and no element has an error.
  // The field is taken at the coordinates and with the Poisson's ratio as korvel holds them.
  Model m = distortedMesh(2);
  m.materialValues[1] = 0.3f;
  static korvel::Deck deck;
  deck = deckOf(m);
  std::vector<double> u;
  for (int n = 1; n <= deck.NUMNP; ++n) {
    u.push_back(0.001 * deck.X[n] + 0.002 * deck.Y[n]);
    u.push_back(-0.0005 * deck.X[n] + 0.003 * deck.Y[n]);
  }
  double ex = 0.001, ey = 0.003, gxy = 0.002 - 0.0005, E = 1000, nu = 0.3f;
  double sx = E / (1 - nu * nu) * (ex + nu * ey), sy = E / (1 - nu * nu) * (ey + nu * ex), txy = E / (2 * (1 + nu)) * gxy;
  std::vector<GaussStresses> g = gaussStressesOf(m, u);
  std::vector<double> nodal = recoverNodalStresses(m, g);
  for (size_t n = 0; n < m.nodes.size(); ++n) {
    EXPECT_NEAR(nodal[n * 4], sx, 1e-11);
    EXPECT_NEAR(nodal[n * 4 + 1], sy, 1e-11);
    EXPECT_NEAR(nodal[n * 4 + 2], txy, 1e-11);
  }
  ErrorEstimate estimate = estimateError(m, g, nodal);
  for (double eta : estimate.element) EXPECT_NEAR(eta, 0, 1e-12);
  // strain energy norm squared: sigma . epsilon over the area 9, thickness 2
  EXPECT_NEAR(estimate.energy2, (sx * ex + sy * ey + txy * gxy) * 9 * 2, 1e-11);
}

TEST(StressRecovery, ErrorIndicatorOfOneElementByHand) {
  // A unit square in plane stress, E = 2, nu = 0, thickness 3, no displacement: the element's
  // stress is 0 and the recovered one 1 in X at every corner, so eta^2 = (1^2 / E) * area * t = 1.5.
  Model m;
  m.NTYPE = 2;
  m.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m.elements = {{{1, 2, 3, 4}, 4, 1}};
  m.materialValues = {2, 0, 0, 3};
  std::vector<GaussStresses> g = gaussStressesOf(m, std::vector<double>(8, 0.0));
  std::vector<double> nodal(16, 0.0);
  for (int n = 0; n < 4; ++n) nodal[n * 4] = 1;
  ErrorEstimate estimate = estimateError(m, g, nodal);
  EXPECT_NEAR(estimate.element[0], std::sqrt(1.5), 1e-14);
  EXPECT_NEAR(estimate.error2, 1.5, 1e-14);
}

TEST(StressRecovery, ComplianceInvertsKorvelsElasticityMatrix) {
  for (int NTYPE : {1, 2, 3}) {
    SCOPED_TRACE(NTYPE);
    static korvel::Deck deck;
    deck = korvel::Deck{};
    deck.NTYPE = NTYPE;
    deck.E[1] = 7;
    deck.PR[1] = 0.25f;  // exact in 32 bits, as the program holds it
    deck.NOD[1][5] = 1;
    korvel::ElementMatrices<double> w{};
    korvel::formConstitutiveMatrix(deck, 1, w);
    int NSTR = korvel::stressRows(NTYPE);
    for (int i = 1; i <= NSTR; ++i)
      for (int j = 1; j <= NSTR; ++j) {
        double column[4] = {w.C[1][i], w.C[2][i], w.C[3][i], w.C[4][i]}, unit[4] = {};
        unit[j - 1] = 1;
        EXPECT_NEAR(compliance(NTYPE, 7, 0.25, column, unit), i == j ? 1 : 0, 1e-14) << i << ", " << j;
      }
  }
}

TEST(StressResults, RecoveredFieldsAndErrorUnderTheIdealisationsNames) {
  Model m = distortedMesh(3);
  ResultSet r;
  size_t count = m.elements.size();
  for (const char* name : {"sigma_r", "sigma_z", "tau_rz", "sigma_theta"})
    r.shadow.elementFields.push_back({name, 1, std::vector<double>(count, 1.0)});
  r.shadow.gaussStresses = gaussStressesOf(m, std::vector<double>(2 * m.nodes.size(), 0.0));
  addStressResults(m, r);
  for (const char* name : {"nodal_sigma_r", "nodal_sigma_z", "nodal_tau_rz", "nodal_sigma_theta", "nodal_von_mises"})
    EXPECT_NE(findField(r.nodeFields, name), nullptr) << name;
  EXPECT_NE(findField(r.elementFields, "error_indicator"), nullptr);
  EXPECT_EQ(findField(r.nodeFields, "nodal_sigma_x"), nullptr);
}

}  // namespace
}  // namespace femtool
