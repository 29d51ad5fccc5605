// tests/companion/solve/large_plot_test.cpp - pictures of meshes of solve's size: a korvel result
// and a tessan map on a 300 x 300 mesh (elements of about two points on the page) are filled
// element by element with the colour of their values and no seam or outline darkens them;
// numbers are left out above kMostNumberedNodes nodes in the picture and kept in a window of
// fewer; the outline is the sides of one element, its loops leave a hole out.
#include <gtest/gtest.h>
#include <cairo.h>
#include <unistd.h>  // getpid

#include <filesystem>  // temp_directory_path, remove

#include "companion/draw/colours.h"
#include "companion/draw/dense_mesh.h"
#include "companion/draw/plot.h"
#include "companion/draw/view.h"

namespace femtool {
namespace {

// An n x n square of side 10 with sigma_x equal to the centroid's x, and no displacement.
Model square(int n) {
  Model m;
  m.program = Program::Korvel;
  m.NTYPE = 2;
  double h = 10.0 / n;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) m.nodes.push_back({i * h, j * h});
  ResultSet r;
  Field sx{"sigma_x", 1, {}};
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      int a = j * (n + 1) + i + 1;
      m.elements.push_back({{a, a + 1, a + n + 2, a + n + 1}, 4, 1});
      sx.values.push_back((i + 0.5) * h);
    }
  m.materialValues = {1000, 0.3, 0, 1};
  m.materialStride = 4;
  r.nodeFields.push_back({"displacement", 2, std::vector<double>(2 * m.nodes.size(), 0.0)});
  r.elementFields.push_back(sx);
  m.results.push_back(r);
  return m;
}

TEST(LargePlot, ADenseMeshIsFilledWithItsColoursAlone) {
  Model m = square(300);
  PlotOptions o;
  o.results = true;
  o.field = "sigma_x";
  o.principal = false;
  std::string path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_dense.png")).string();
  std::string why;
  ASSERT_TRUE(drawPicture(m, o, path, why)) << why;
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  View v = fitDrawingArea(m.nodes, 0.08);
  EXPECT_LT(v.scale * 10 / 300, kOutlinedSide);
  const unsigned char* data = cairo_image_surface_get_data(png);
  int stride = cairo_image_surface_get_stride(png);
  // sigma_x runs from h/2 to 10 - h/2: the colour at x is colourAt((x - h/2) / (10 - h)), within a
  // level of the fill and the element of the pixel.
  for (double x : {1.3, 5.0, 8.7})
    for (double y : {0.7, 5.2, 9.1}) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      const unsigned char* p = data + static_cast<int>(v.py(y)) * stride + static_cast<int>(v.px(x)) * 4;
      Rgb c = colourAt((x - 10.0 / 600) / (10 - 10.0 / 300));
      EXPECT_NEAR(p[2], c.r * 255, 4);
      EXPECT_NEAR(p[1], c.g * 255, 4);
      EXPECT_NEAR(p[0], c.b * 255, 4);
    }
  cairo_surface_destroy(png);
  std::filesystem::remove(path);
}

// tessan's map of the same mesh, the value x at every node: each element has the colour of its
// corners' mean, the centroid's x over the range 0 to 10, away from the contours (at multiples
// of the step, 0.5 or more here).
TEST(LargePlot, ADenseFieldMapHasItsColoursAlone) {
  Model m = square(300);
  m.program = Program::Tessan;
  m.NTYPE = 5;
  m.problem = 1;
  m.components = 1;
  ResultSet r;
  Field value{"value", 1, {}};
  for (const Point& p : m.nodes) value.values.push_back(p.x);
  r.nodeFields.push_back(value);
  m.results = {r};
  PlotOptions o;
  o.results = true;
  std::string path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_map.png")).string();
  std::string why;
  ASSERT_TRUE(drawPicture(m, o, path, why)) << why;
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  View v = fitDrawingArea(m.nodes, 0.08);
  const unsigned char* data = cairo_image_surface_get_data(png);
  int stride = cairo_image_surface_get_stride(png);
  for (double x : {1.3, 4.7, 8.2})
    for (double y : {0.8, 6.1}) {
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      const unsigned char* p = data + static_cast<int>(v.py(y)) * stride + static_cast<int>(v.px(x)) * 4;
      Rgb c = colourAt(x / 10);
      EXPECT_NEAR(p[2], c.r * 255, 4);
      EXPECT_NEAR(p[1], c.g * 255, 4);
      EXPECT_NEAR(p[0], c.b * 255, 4);
    }
  cairo_surface_destroy(png);
  std::filesystem::remove(path);
}

// The nodes of a 20 x 20 mesh (441) on the page one point apart: the whole picture holds too
// many to number; a box of 17 x 17 nodes (289) is numbered.
TEST(LargePlot, NumbersOnlyWhereFewNodesAreDrawn) {
  std::vector<Point> page;
  for (int j = 0; j <= 20; ++j)
    for (int i = 0; i <= 20; ++i) page.push_back({100.0 + i, 100.0 + j});
  struct Case {
    Box area;
    bool crowded;
    int count;
  } cases[] = {{{0, 0, 500, 500}, true, 441}, {{100, 100, 116, 116}, false, 0}, {{100, 100, 116.5, 117}, true, 306}};
  for (const Case& c : cases) {
    Labels labels = labelsIn(c.area);
    EXPECT_EQ(tooManyToNumber(page, labels), c.crowded);
    EXPECT_EQ(labels.crowded, c.count);
  }
}

TEST(LargePlot, TheOutlineIsTheSidesOfOneElement) {
  Model m = square(3);
  std::vector<std::pair<int, int>> sides = outlineSides(m);
  EXPECT_EQ(sides.size(), 12u);
  for (const auto& [a, b] : sides) {  // both ends on the square's edge, counter-clockwise there
    Point p = m.nodes[a - 1], q = m.nodes[b - 1];
    bool onEdge = (p.y == 0 && q.y == 0 && q.x > p.x) || (p.x == 10 && q.x == 10 && q.y > p.y) ||
                  (p.y == 10 && q.y == 10 && q.x < p.x) || (p.x == 0 && q.x == 0 && q.y < p.y);
    EXPECT_TRUE(onEdge) << a << "-" << b;
  }
}

// A 3 x 3 square without its middle element: the outline's loops, filled by the winding rule,
// cover the ring and leave the hole, as the clip of a dense mesh's marks must.
TEST(LargePlot, TheOutlineLoopsLeaveAHoleOut) {
  Model m = square(3);
  m.elements.erase(m.elements.begin() + 4);
  std::vector<std::pair<int, int>> sides = outlineSides(m);
  EXPECT_EQ(sides.size(), 16u);
  std::vector<Point> page;
  for (const Point& p : m.nodes) page.push_back({10 + 30 * p.x, 310 - 30 * p.y});
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 320);
  cairo_t* cr = cairo_create(s);
  outlinePath(cr, sides, page);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  cairo_surface_flush(s);
  auto alpha = [&](double x, double y) {
    return cairo_image_surface_get_data(s)[static_cast<int>(310 - 30 * y) * cairo_image_surface_get_stride(s) +
                                           static_cast<int>(10 + 30 * x) * 4 + 3];
  };
  EXPECT_EQ(alpha(1.5, 1.5), 255);  // the ring
  EXPECT_EQ(alpha(8.5, 5), 255);
  EXPECT_EQ(alpha(5, 5), 0);        // the hole
  EXPECT_EQ(alpha(5, 10.2), 0);     // outside
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

}  // namespace
}  // namespace femtool
