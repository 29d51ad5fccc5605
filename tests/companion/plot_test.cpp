// tests/companion/plot_test.cpp - PNG pictures of a small deck checked at known pixels: a
// support symbol below its node, the two ends of the colour scale, an element filled with the
// colour of its stress, and a nodal field shaded between its corners.
#include <gtest/gtest.h>
#include <unistd.h>  // getpid
#include <cairo.h>

#include <filesystem>  // temp_directory_path

#include "companion/deck_cards.h"
#include "companion/draw/colours.h"
#include "companion/draw/plot.h"
#include "companion/draw/symbols.h"
#include "companion/draw/view.h"

namespace femtool {
namespace {

// Two unit squares side by side; node 1 held in both directions, node 3 in Z/Y.
Model twoSquares() {
  Model m;
  m.program = Program::Korvel;
  m.title = "TWO SQUARES";
  m.NTYPE = 2;
  m.nodes = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  m.elements = {{{1, 2, 5, 4}, 4, 1}, {{2, 3, 6, 5}, 4, 1}};
  m.materialValues = {1000, 0.3, 0, 1};
  m.materialStride = 4;
  m.supports = {{1, 0, 0}, {1, 1, 0}, {3, 1, 0}};
  m.loads = {{6, 0, -1}};
  m.nodeLine.assign(6, 0);
  m.elementLine.assign(2, 0);
  return m;
}

struct Pixel {
  int r, g, b;
};

// pixelAt - the colour of the PNG at page point (x, y).
Pixel pixelAt(cairo_surface_t* png, double x, double y) {
  const unsigned char* data = cairo_image_surface_get_data(png);
  int stride = cairo_image_surface_get_stride(png);
  const unsigned char* p = data + static_cast<int>(y) * stride + static_cast<int>(x) * 4;
  return {p[2], p[1], p[0]};  // ARGB32 little-endian: B G R A
}

void expectColour(Pixel p, Rgb c, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(p.r, c.r * 255, 3);
  EXPECT_NEAR(p.g, c.g * 255, 3);
  EXPECT_NEAR(p.b, c.b * 255, 3);
}

// scratch - a picture file of this test process (the tests run as parallel processes).
std::string scratch(const char* name) {
  const std::string file = std::to_string(::getpid()) + "_" + name;
  return (std::filesystem::temp_directory_path() / file).string();
}

TEST(PlotPng, MeshShowsTheSupportBelowItsNode) {
  // The same two squares as a deck, read as check reads it.
  const char* deck = "TWO SQUARES\n6 2 1 0 2 0\n1000.0 0.3 0.0 1.0\n1 3 0.0 0.0 0.0 0.0\n"
                     "2 0 1.0 0.0 0.0 0.0\n3 2 2.0 0.0 0.0 0.0\n4 0 0.0 1.0 0.0 0.0\n"
                     "5 0 1.0 1.0 0.0 0.0\n6 0 2.0 1.0 0.0 -1.0\n1 1 2 5 4 1\n2 2 3 6 5 1\n";
  Findings findings;
  DeckRead read = readKorvelCards(splitLines(deck), findings);
  ASSERT_EQ(read.models.size(), 1u);
  Model m = read.models.front();
  std::string path = scratch("femtool_plot_mesh.png"), why;
  ASSERT_TRUE(drawPicture(m, PlotOptions{}, path, why)) << why;
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  View v = fitDrawingArea(m.nodes, 0.12);  // the view drawMesh uses
  expectColour(pixelAt(png, v.px(2), v.py(0) + 6), kSupportColour, "Z/Y support under node 3");
  expectColour(pixelAt(png, v.px(0) - 6, v.py(0) - 0.5), kSupportColour, "R/X support left of node 1");
  expectColour(pixelAt(png, v.px(0.5), v.py(0.25)), materialColour(1), "material 1 fill");
  cairo_surface_destroy(png);
  std::filesystem::remove(path);
}

TEST(PlotPng, StressMapAndItsScaleShareTheColours) {
  Model m = twoSquares();
  ResultSet r;
  r.nodeFields.push_back({"displacement", 2, std::vector<double>(12, 0.0)});
  r.elementFields.push_back({"sigma_x", 1, {-2.0, 6.0}});
  m.results.push_back(r);
  PlotOptions o;
  o.results = true;
  o.field = "sigma_x";
  o.principal = false;
  std::string path = scratch("femtool_plot_stress.png"), why;
  ASSERT_TRUE(drawPicture(m, o, path, why)) << why;
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  double middle = kBarLeft + kBarWidth / 2;
  expectColour(pixelAt(png, middle, kBarTop + kBarHeight - 1.5), colourAt(0.004), "bottom of the scale");
  expectColour(pixelAt(png, middle, kBarTop + 1.5), colourAt(0.996), "top of the scale");
  View v = fitDrawingArea(m.nodes);
  expectColour(pixelAt(png, v.px(0.5), v.py(0.5)), colourAt(0), "element 1 at the minimum");
  expectColour(pixelAt(png, v.px(1.5), v.py(0.5)), colourAt(1), "element 2 at the maximum");
  cairo_surface_destroy(png);
  std::filesystem::remove(path);
}

TEST(PlotPng, ANodalFieldIsShadedBetweenTheCornerColours) {
  // nodal_sigma_x 0, 4, 8 at x = 0, 1, 2: the scale runs 0..8, a corner takes the colour of its
  // value and a point between corners the blend of theirs (not one flat colour per element).
  Model m = twoSquares();
  ResultSet r;
  r.nodeFields.push_back({"displacement", 2, std::vector<double>(12, 0.0)});
  r.nodeFields.push_back({"nodal_sigma_x", 1, {0, 4, 8, 0, 4, 8}});
  m.results.push_back(r);
  PlotOptions o;
  o.results = true;
  o.field = "nodal_sigma_x";
  o.principal = false;
  std::string path = scratch("femtool_plot_nodal.png"), why;
  ASSERT_TRUE(drawPicture(m, o, path, why)) << why;
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  View v = fitDrawingArea(m.nodes);
  auto blend = [](Rgb a, Rgb b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
  };
  Rgb low = colourAt(0), middle = colourAt(0.5), high = colourAt(1);
  expectColour(pixelAt(png, v.px(0.5), v.py(0.5)), blend(low, middle, 0.5), "halfway between x = 0 and x = 1");
  expectColour(pixelAt(png, v.px(0.25), v.py(0.5)), blend(low, middle, 0.25), "a quarter of the way");
  expectColour(pixelAt(png, v.px(1.75), v.py(0.5)), blend(middle, high, 0.75), "element 2, near x = 2");
  cairo_surface_destroy(png);
  std::filesystem::remove(path);
}

TEST(PlotPng, RefusesResultsItDoesNotHaveAndUnknownFormats) {
  Model m = twoSquares();
  PlotOptions o;
  o.results = true;
  std::string why;
  EXPECT_FALSE(drawPicture(m, o, scratch("femtool_plot_none.png"), why));
  EXPECT_FALSE(drawPicture(m, PlotOptions{}, scratch("femtool_plot.gif"), why));
}

}  // namespace
}  // namespace femtool
