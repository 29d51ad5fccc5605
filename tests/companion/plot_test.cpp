// tests/companion/plot_test.cpp - PNG pictures of small models checked at known pixels: a
// support symbol below its node, the colour scale and its round ticks, an element filled with
// the colour of its stress, a nodal field shaded between its corners, the coordinate axes,
// numbers that --no-numbers leaves out, the window, principal crosses kept inside the body,
// contours of the bilinear field, load values, legend lines of umbrik's curves, and pictures
// that are complete or not there at all.
#include <gtest/gtest.h>
#include <unistd.h>  // getpid
#include <cairo.h>

#include <algorithm>   // std::sort
#include <filesystem>  // temp_directory_path, directory_iterator
#include <fstream>     // std::ifstream, std::ofstream
#include <iterator>    // std::istreambuf_iterator
#include <memory>      // std::unique_ptr

#include "companion/deck/deck_cards.h"
#include "companion/draw/axes.h"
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
  o.numbers = false;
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
  o.numbers = false;  // an element's number would stand on the pixels looked at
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

namespace femtool {
namespace {

struct PngDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Png = std::unique_ptr<cairo_surface_t, PngDeleter>;

// drawn - the picture of m as a PNG, read back (the file removed).
Png drawn(const Model& m, const PlotOptions& o, const char* name) {
  std::string path = scratch(name), why;
  EXPECT_TRUE(drawPicture(m, o, path, why)) << why;
  Png png(cairo_image_surface_create_from_png(path.c_str()));
  EXPECT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
  std::filesystem::remove(path);
  return png;
}

// anyNear - whether a pixel within r of page point (x, y) passes test.
template <class Test>
bool anyNear(cairo_surface_t* png, double x, double y, int r, Test test) {
  for (int dx = -r; dx <= r; ++dx)
    for (int dy = -r; dy <= r; ++dy) {
      double px = x + dx, py = y + dy;
      if (px >= 0 && py >= 0 && px < kPageWidth && py < kPageHeight && test(pixelAt(png, px, py))) return true;
    }
  return false;
}

bool darkerThan(Pixel p, int level) { return p.r < level && p.g < level && p.b < level; }
bool white(Pixel p) { return p.r > 245 && p.g > 245 && p.b > 245; }

// twoSquaresStressed - the two squares, undisplaced, sigma_x -2 and 6 (the scale's ends).
Model twoSquaresStressed() {
  Model m = twoSquares();
  ResultSet r;
  r.nodeFields.push_back({"displacement", 2, std::vector<double>(12, 0.0)});
  r.elementFields.push_back({"sigma_x", 1, {-2.0, 6.0}});
  m.results.push_back(r);
  return m;
}

PlotOptions stressOptions(bool numbers) {
  PlotOptions o;
  o.results = true;
  o.field = "sigma_x";
  o.principal = false;
  o.numbers = numbers;
  return o;
}

TEST(PlotPng, ScaleBarTicksAtRoundValuesWithZeroMarkedAcrossIt) {
  // -2 to 6 in about six steps: 8 / 6 = 1.33, the round step 2: ticks -2, 0, 2, 4, 6.
  Png png = drawn(twoSquaresStressed(), stressOptions(false), "femtool_plot_ticks.png");
  double right = kBarLeft + kBarWidth + 3;
  auto grey = [](Pixel p) { return darkerThan(p, 200); };
  for (double value : {2.0, 4.0}) EXPECT_TRUE(anyNear(png.get(), right, barY(value, -2, 6), 1, grey)) << value;
  for (double value : {1.0, 3.0, 5.0}) EXPECT_FALSE(anyNear(png.get(), right, barY(value, -2, 6), 1, grey)) << value;
  auto black = [](Pixel p) { return darkerThan(p, 60); };
  EXPECT_TRUE(anyNear(png.get(), kBarLeft + 6, barY(0, -2, 6), 0, black)) << "zero across the bar";
  EXPECT_FALSE(anyNear(png.get(), kBarLeft + 6, barY(2, -2, 6), 1, black)) << "another tick only beside it";
}

TEST(PlotPng, MeshAndResultPicturesHaveCoordinateAxesAtRoundValues) {
  // The box from -0.24 to 2.24 (the 12 % margin of drawMesh) over 696 points: a tick per 90
  // points, 7, the step 2.48 / 7 = 0.35 rounded to 0.5; up, -0.24 to 1.24 over 415 points, one
  // per 60 points, 6, the step 1.48 / 6 = 0.247 rounded to 0.25. The result picture's 8 % margin
  // gives the same steps (2.32 / 7 = 0.33 and 1.32 / 6 = 0.22).
  struct Case {
    Model model;
    PlotOptions options;
    double pad;
  } cases[] = {{twoSquares(), PlotOptions{}, 0.12}, {twoSquaresStressed(), stressOptions(false), 0.08}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.results ? "results" : "mesh");
    Png png = drawn(c.model, c.options, "femtool_plot_axes.png");
    View v = fitDrawingArea(c.model.nodes, c.pad);
    double below = boxOf(v).y1 + kAxisOffset + 2.5, left = boxOf(v).x0 - kAxisOffset - 2.5;
    auto grey = [](Pixel p) { return darkerThan(p, 200); };
    for (double x : {0.0, 1.0, 1.5}) EXPECT_TRUE(anyNear(png.get(), v.px(x), below, 1, grey)) << "x tick " << x;
    EXPECT_FALSE(anyNear(png.get(), v.px(0.75), below, 1, grey)) << "no tick at 0.75";
    for (double y : {0.0, 0.25, 1.0}) EXPECT_TRUE(anyNear(png.get(), left, v.py(y), 1, grey)) << "y tick " << y;
    EXPECT_FALSE(anyNear(png.get(), left, v.py(0.625), 1, grey)) << "no tick at 0.625";
  }
}

TEST(PlotPng, NumbersOnResultPicturesAndNoNumbersLeavesThemOut) {
  Model m = twoSquaresStressed();
  View v = fitDrawingArea(m.nodes);
  auto text = [](Pixel p) { return darkerThan(p, 60); };  // the numbers, on the blue of element 1
  Png with = drawn(m, stressOptions(true), "femtool_plot_numbers.png");
  EXPECT_TRUE(anyNear(with.get(), v.px(0.5), v.py(0.5), 5, text));
  Png without = drawn(m, stressOptions(false), "femtool_plot_no_numbers.png");
  EXPECT_FALSE(anyNear(without.get(), v.px(0.5), v.py(0.5), 5, text));
}

TEST(PlotNumbers, ReadableSizeAndNoOverlapOnADenseMesh) {
  // 30 x 30 elements 8 points wide: numbers at the smallest size cannot all fit.
  Model m;
  const int n = 30;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) m.nodes.push_back({double(i), double(j)});
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      int a = j * (n + 1) + i + 1;
      m.elements.push_back({{a, a + 1, a + n + 2, a + n + 1}, 4, 1});
    }
  std::vector<Point> page;
  for (const Point& p : m.nodes) page.push_back({20 + 8 * p.x, 300 - 8 * p.y});
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 400);
  cairo_t* cr = cairo_create(s);
  Labels labels = labelsIn({0, 0, 400, 400});
  drawNumbers(cr, m, page, 8, labels);
  EXPECT_GT(labels.dropped, 0);
  EXPECT_GT(labels.shown, 50);
  EXPECT_EQ(labels.shown + labels.dropped, static_cast<int>(m.nodes.size() + m.elements.size()));
  for (size_t a = 0; a < labels.taken.size(); ++a) {
    const Box& p = labels.taken[a];
    EXPECT_GE(p.y1 - p.y0, 0.9 * kMinimumLabelSize + 2 - 1e-9) << "label " << a << " below the smallest size";
    for (size_t b = a + 1; b < labels.taken.size(); ++b) {
      const Box& q = labels.taken[b];
      EXPECT_FALSE(p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1) << a << " overlaps " << b;
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

TEST(PlotPng, WindowDrawsOnlyItsRegion) {
  Model m = twoSquares();
  PlotOptions o;
  o.numbers = false;
  o.window = {1, 0, 2, 2};  // the right square and the space above it
  Png png = drawn(m, o, "femtool_plot_window.png");
  View v = fitDrawingArea(m.nodes, 0.12, o.window);
  expectColour(pixelAt(png.get(), v.px(1.5), v.py(0.3)), materialColour(1), "the square inside");
  EXPECT_LT(v.px(0.5), v.px(1) - 100);  // the left square would be drawn here, on the page
  EXPECT_TRUE(white(pixelAt(png.get(), v.px(0.5), v.py(0.3)))) << "the square outside";
}

TEST(PlotPng, PrincipalCrossesStayInsideTheBody) {
  // A unit square and a sliver 1 x 0.1 beside it; the sliver's compression (blue) arm runs across
  // it, 0.45 of the spacing long (the spacing 0.8 of the median element's shortest side, 300 pt
  // a unit here): about 108 points, where the sliver is 30 high.
  Model m;
  m.program = Program::Korvel;
  m.NTYPE = 2;
  m.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 0.1}, {1, 0.1}};
  m.elements = {{{1, 2, 3, 4}, 4, 1}, {{2, 5, 6, 7}, 4, 1}};
  ResultSet r;
  r.nodeFields.push_back({"displacement", 2, std::vector<double>(14, 0.0)});
  r.elementFields = {{"sigma_x", 1, {0.0, 1.0}}, {"sigma_1", 1, {0.1, 0.0}},
                     {"sigma_2", 1, {0.0, -10.0}}, {"angle", 1, {0.0, 0.0}}};
  m.results.push_back(r);
  PlotOptions o = stressOptions(false);
  o.principal = true;
  Png png = drawn(m, o, "femtool_plot_crosses.png");
  View v = fitDrawingArea(m.nodes);
  auto blue = [](Pixel p) { return p.b > p.r + 40; };  // the arm over the red sliver, or over white
  EXPECT_TRUE(anyNear(png.get(), v.px(1.5), v.py(0.05) - 8, 1, blue)) << "the arm inside the sliver";
  EXPECT_FALSE(anyNear(png.get(), v.px(1.5), v.py(0.05) - 40, 2, blue)) << "the arm beyond the body";
}

TEST(PlotPng, ContoursFollowTheBilinearFieldInsideAnElement) {
  // One unit square with the value 1 at corner 3 only: the field is x y, the contour of 0.5 the
  // hyperbola x y = 0.5 through (0.6, 0.8333); contours through two triangles would pass
  // instead through (0.5, 0.8333). The fill follows x y as well: 0.1444 at (0.38, 0.38).
  Model m;
  m.program = Program::Tessan;
  m.NTYPE = 5;
  m.components = 1;
  m.problem = 1;
  m.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m.elements = {{{1, 2, 3, 4}, 4, 1}};
  ResultSet r;
  r.nodeFields.push_back({"value", 1, {0, 0, 1, 0}});
  m.results.push_back(r);
  PlotOptions o;
  o.results = true;
  o.numbers = false;
  Png png = drawn(m, o, "femtool_plot_contours.png");
  View v = fitDrawingArea(m.nodes);
  // The green of the map near 0.5 has g about 200; a contour line darkens it.
  EXPECT_TRUE(anyNear(png.get(), v.px(0.6), v.py(0.5 / 0.6), 1, [](Pixel p) { return p.g < 150; }));
  EXPECT_FALSE(anyNear(png.get(), v.px(0.5), v.py(0.5 / 0.6), 1, [](Pixel p) { return p.g < 180; }));
  Pixel fill = pixelAt(png.get(), v.px(0.38), v.py(0.38));
  Rgb expected = colourAt(0.38 * 0.38);
  EXPECT_NEAR(fill.g, expected.g * 255, 10);
  EXPECT_NEAR(fill.b, expected.b * 255, 10);
}

// longestRun - the longest horizontal run of pixels passing test in the rows y0..y1 from x0 to x1.
template <class Test>
int longestRun(cairo_surface_t* png, double x0, double x1, double y0, double y1, Test test) {
  int longest = 0;
  for (double y = y0; y <= y1; ++y) {
    int run = 0;
    for (double x = x0; x < x1; ++x) {
      run = test(pixelAt(png, x, y)) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

TEST(PlotPng, TessanArrowScaleMatchesTheArrows) {
  // Two unit squares, the pair (4, 0) and (1, 0): the longest arrow is element 1's, and the
  // legend's arrow of the round value 2.5 below 4 is 2.5 / 4 of its length.
  Model m = twoSquares();
  m.program = Program::Tessan;
  m.NTYPE = 2;
  m.components = 1;
  m.problem = 1;
  m.supports.clear();
  m.loads.clear();
  ResultSet r;
  r.nodeFields.push_back({"value", 1, std::vector<double>(6, 0.0)});
  r.elementFields = {{"vx", 1, {4.0, 1.0}}, {"vy", 1, {0.0, 0.0}}};
  m.results.push_back(r);
  PlotOptions o;
  o.results = true;
  o.numbers = false;
  Png png = drawn(m, o, "femtool_plot_arrows.png");
  View v = fitDrawingArea(m.nodes);
  int arrow = longestRun(png.get(), v.px(0), v.px(1), v.py(0.5) - 1, v.py(0.5) + 1,
                         [](Pixel p) { return p.b < 170; });  // black over the blue of the map
  int scale = longestRun(png.get(), kBarLeft, kPageWidth, kBelowBar, kBelowBar + 120,
                         [](Pixel p) { return darkerThan(p, 170); });
  EXPECT_GT(arrow, 100);  // 0.9 of the spacing, 0.9 of the 300-point side
  EXPECT_NEAR(scale, arrow * 2.5 / 4, 3);
}

TEST(PlotPng, LoadsCarryTheirValues) {
  // The load at node 6 points down, 60 points long; its value -1 stands 11 points above its tail.
  Model m = twoSquares();
  PlotOptions o;
  o.numbers = false;
  Png png = drawn(m, o, "femtool_plot_load.png");
  View v = fitDrawingArea(m.nodes, 0.12);
  auto red = [](Pixel p) { return p.r > 150 && p.g < 100 && p.b < 100; };
  double tail = v.py(1) - 60;
  EXPECT_TRUE(anyNear(png.get(), v.px(2), tail - 11, 3, red)) << "the value above the tail";
  EXPECT_FALSE(anyNear(png.get(), v.px(2) + 30, tail - 11, 3, red));
}

TEST(PlotPng, ChainLoadsCarryTheirValues) {
  // umbrik's chain: the load 10 at node 2 drawn 50 points long above the chain (middle - 50),
  // its value 12 points above the arrow's middle.
  Model m;
  m.program = Program::Umbrik;
  m.components = 1;
  m.nodes = {{0, 0}, {0, 1}};
  m.elements = {{{1, 2, 0, 0}, 2, 1}};
  m.loads = {{2, 10, 0}};
  PlotOptions o;
  o.numbers = false;
  Png png = drawn(m, o, "femtool_plot_chain.png");
  View v = fitDrawingArea({{0, 0}, {1, 0}}, 0.1);  // the view of drawChain: Y across the page
  double middle = kTitleBand + (kPageHeight - kTitleBand) / 2;
  auto red = [](Pixel p) { return p.r > 150 && p.g < 100 && p.b < 100; };
  EXPECT_TRUE(anyNear(png.get(), v.px(1) - 25, middle - 62, 3, red)) << "the value above the arrow";
  EXPECT_FALSE(anyNear(png.get(), v.px(0.5), middle - 62, 3, red));
}

TEST(PlotPng, TitleStartsAtTheMarginAndStaysOnThePage) {
  Model m = twoSquares();
  m.title = "      " + std::string(300, 'W');  // leading blanks, far too long
  Png png = drawn(m, PlotOptions{}, "femtool_plot_title.png");
  auto ink = [](Pixel p) { return darkerThan(p, 120); };
  bool atMargin = false, pastEnd = false;
  for (double y = 12; y <= 28; ++y) {
    for (double x = kMargin; x < kMargin + 10; ++x) atMargin = atMargin || ink(pixelAt(png.get(), x, y));
    for (double x = kPageWidth - kMargin + 1; x < kPageWidth; ++x) pastEnd = pastEnd || ink(pixelAt(png.get(), x, y));
  }
  EXPECT_TRUE(atMargin) << "the first letter at the margin, not after the blanks";
  EXPECT_FALSE(pastEnd) << "cut before the right margin";
}

TEST(PlotPng, UmbrikCurvesHaveLinesInTheirLegend) {
  Model m;
  m.program = Program::Umbrik;
  m.NTYPE = 3;
  m.components = 1;
  m.nodes = {{0, 0}, {0, 1}, {0, 2}};
  m.elements = {{{1, 2, 0, 0}, 2, 1}, {{2, 3, 0, 0}, 2, 1}};
  for (double t : {1.0, 2.0}) {
    ResultSet r;
    r.label = "t = " + formatNumber(t);
    r.time = t;
    r.nodeFields.push_back({"value", 1, {0, t, 0}});
    m.results.push_back(r);
  }
  PlotOptions o;
  o.results = true;
  Png png = drawn(m, o, "femtool_plot_curves.png");
  double row = kTitleBand + 30;  // the first legend row
  expectColour(pixelAt(png.get(), kBarLeft + 9, row), colourAt(0), "the line of the first time");
  EXPECT_TRUE(white(pixelAt(png.get(), kBarLeft + 9, row - 4))) << "a line, not a box";
}

TEST(PlotFiles, APictureIsCompleteOrNotThereAtAll) {
  namespace fs = std::filesystem;
  fs::path folder = scratch("femtool_plot_files");
  fs::remove_all(folder);
  fs::create_directories(folder / "taken.svg");  // a folder where the picture should go
  std::ofstream(folder / "taken.svg" / "keep");
  Model m = twoSquares();
  m.title = "ONE ELEMENT IN PLANE STRESS \xE9";  // a Latin-1 byte in the title
  std::string why;
  ASSERT_TRUE(drawPicture(m, PlotOptions{}, (folder / "latin1.svg").string(), why)) << why;
  std::ifstream in(folder / "latin1.svg");
  std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(svg.find("</svg>"), std::string::npos) << "a complete picture";
  EXPECT_FALSE(drawPicture(m, PlotOptions{}, (folder / "taken.svg").string(), why));
  EXPECT_FALSE(drawPicture(m, PlotOptions{}, (folder / "no" / "such.png").string(), why));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"latin1.svg", "taken.svg"})) << "no temporary file left";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace femtool
