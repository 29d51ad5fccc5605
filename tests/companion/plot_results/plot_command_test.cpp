// tests/companion/plot_results/plot_command_test.cpp - femtool plot on the files femtool solve
// wrote, as a user runs it: the picture of R.vtu is the picture solve --plot drew of the same
// results, pixel for pixel below the title band (the VTU holds no deck, so its title is the
// file's name); umbrik's .pvd series draws the curves of the deck's plot (only the value axis is
// named "value": the type is in no field); --field of a nodal field shades each element between
// its corners; and what is not solve's results is refused with one line and status 1, nothing
// drawn.
#include <gtest/gtest.h>
#include <cairo.h>
#include <sys/wait.h>  // WIFEXITED, WEXITSTATUS
#include <unistd.h>    // getpid

#include <algorithm>   // std::max
#include <cmath>       // std::hypot
#include <cstdlib>     // std::system
#include <cstring>     // std::memcmp
#include <filesystem>  // std::filesystem
#include <fstream>     // std::ifstream, std::ofstream
#include <sstream>     // std::stringstream

#include "companion/draw/canvas.h"
#include "companion/draw/colours.h"
#include "companion/draw/view.h"
#include "companion/export/vtu_binary.h"
#include "companion/export/vtu_read.h"

namespace femtool {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = FESUITE_SOURCE;

struct Folder {
  fs::path path = fs::temp_directory_path() / ("plot_results_" + std::to_string(::getpid()));
  Folder() { fs::create_directories(path); }
  ~Folder() { fs::remove_all(path); }
};

std::string text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// femtool - the command run in the folder: its exit status, its errors in f.path/err.
int femtool(const Folder& f, const std::string& arguments) {
  const std::string line = "cd " + f.path.string() + " && " + FEMTOOL_EXE + " " + arguments + " > out 2> err";
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// solveStrip - the strip mesh of the solve tests solved by korvel into f.path/R.vtu.
int solveStrip(const Folder& f) {
  const fs::path meshes = kSource / "tests/companion/solve/meshes";
  return femtool(f, "solve " + (meshes / "strip.msh").string() + " --program korvel --setup " +
                        (meshes / "strip.toml").string() + " -o R --quiet");
}

// errors - what the last command wrote to standard error, less the list of suppressions that
// the leak checker of the sanitizer build ends it with (a font library's caches).
std::string errors(const Folder& f) {
  const std::string err = text(f.path / "err");
  const size_t list = err.find("\nSuppressions used:");
  return list == std::string::npos ? err : err.substr(0, err.rfind('\n', list - 1) + 1);
}

// A PNG's pixels, the picture's points at one pixel each.
struct Png {
  cairo_surface_t* s;
  explicit Png(const fs::path& p) : s(cairo_image_surface_create_from_png(p.c_str())) {}
  ~Png() { cairo_surface_destroy(s); }
  bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
  const unsigned char* at(int x, int y) const {
    return cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4;
  }
};

// differingPixels - of two pictures of one size, the pixels that differ below the title band
// and right of column fromX.
int differingPixels(const fs::path& a, const fs::path& b, int fromX = 0) {
  Png pa(a), pb(b);
  EXPECT_TRUE(pa.ok() && pb.ok());
  const int width = cairo_image_surface_get_width(pa.s), height = cairo_image_surface_get_height(pa.s);
  EXPECT_EQ(width, cairo_image_surface_get_width(pb.s));
  EXPECT_EQ(height, cairo_image_surface_get_height(pb.s));
  int differ = 0;
  for (int y = static_cast<int>(kTitleBand); y < height; ++y)
    for (int x = fromX; x < width; ++x) differ += std::memcmp(pa.at(x, y), pb.at(x, y), 4) != 0;
  return differ;
}

// The picture solve --plot drew and the one femtool plot draws of what solve wrote are the same,
// for a mesh and a deck of korvel (169 nodes, so with numbers and crosses) and umbrik's steady bar.
TEST(PlotResults, TheVtuDrawsAsSolveDrewIt) {
  const fs::path solveMeshes = kSource / "tests/companion/solve/meshes", examples = kSource / "examples";
  const struct {
    const char* what;
    std::string input;
  } cases[] = {
      {"korvel mesh", (solveMeshes / "strip.msh").string() + " --program korvel --setup " +
                          (solveMeshes / "strip.toml").string()},
      {"korvel deck", (examples / "korvel/plate.dat").string()},
      {"umbrik steady", (examples / "umbrik/bar.dat").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder f;
    ASSERT_EQ(femtool(f, "solve " + c.input + " -o R --plot solve.png --quiet"), 0) << text(f.path / "err");
    ASSERT_EQ(femtool(f, "plot R.vtu"), 0) << text(f.path / "err");
    EXPECT_EQ(text(f.path / "out"), "R_results.png\n");  // a results file draws a .png by default
    EXPECT_EQ(errors(f), "");
    EXPECT_EQ(differingPixels(f.path / "solve.png", f.path / "R_results.png"), 0);
  }
}

// umbrik's slab (transient heat, two printed times) writes R.pvd with R_1.vtu and R_2.vtu; the
// series draws one curve per printed time, labelled with its time, as the deck's picture does.
// Left of column 46 stands the name of the value axis: "temperature" from the deck, "value" here.
TEST(PlotResults, ASeriesDrawsEveryPrintedTime) {
  Folder f;
  ASSERT_EQ(femtool(f, "solve " + (kSource / "examples/umbrik/slab.dat").string() + " -o R --plot solve.png --quiet"), 0)
      << text(f.path / "err");
  ASSERT_TRUE(fs::exists(f.path / "R_2.vtu"));
  ASSERT_EQ(femtool(f, "plot R.pvd -o series.png"), 0) << text(f.path / "err");
  EXPECT_EQ(differingPixels(f.path / "solve.png", f.path / "series.png", 46), 0);
  EXPECT_GT(differingPixels(f.path / "solve.png", f.path / "series.png", 0), 0);  // the axis' name
}

// A bar of 20,001 nodes (examples/umbrik/bar.dat, its chain generated to node 20001) has no node
// numbers and no ticks above its box, whose top is 20 points below the title band at x = 90:
// the band above it is blank; the legend says why.
TEST(PlotResults, ALongChainHasNoNodeNumbers) {
  Folder f;
  std::ofstream(f.path / "long.dat") << "LONG BAR\n20001 1 1 1 1 2 0\n200.0 0.0 0.0 2.0\n1 1 0.0 0.0\n"
                                        "20001 0 3.0 10.0\n1 1 2 1\n20000 20000 20001 1\n1\n0.5\n1 4.0\n";
  ASSERT_EQ(femtool(f, "solve long.dat -o L --quiet"), 0) << text(f.path / "err");
  ASSERT_EQ(femtool(f, "plot L.vtu -o long.png"), 0) << text(f.path / "err");
  Png png(f.path / "long.png");
  ASSERT_TRUE(png.ok());
  const int top = static_cast<int>(kTitleBand) + 20;
  int marked = 0;
  for (int y = top - 14; y < top - 1; ++y)
    for (int x = 92; x < 370; ++x) marked += png.at(x, y)[0] != 255 || png.at(x, y)[1] != 255 || png.at(x, y)[2] != 255;
  EXPECT_EQ(marked, 0);
}

// --field nodal_von_mises on the strip: each element shaded between the colours of its corners,
// so at the middle of a deformed element the mean of its four corners' colours (the value over
// the field's range); the deformation scale makes the largest displacement 8 % of the strip's
// length.
TEST(PlotResults, ANodalFieldIsShadedBetweenTheCorners) {
  Folder f;
  ASSERT_EQ(solveStrip(f), 0) << text(f.path / "err");
  ASSERT_EQ(femtool(f, "plot R.vtu --field nodal_von_mises --no-principal --no-numbers -o nodal.png"), 0)
      << text(f.path / "err");
  Model m;
  std::string why;
  ASSERT_TRUE(readVtuFile((f.path / "R.vtu").string(), m, why)) << why;
  const Field& u = m.results[0].nodeFields[0];
  const Field* s = findField(m.results[0].nodeFields, "nodal_von_mises");
  ASSERT_EQ(u.name, "displacement");
  ASSERT_TRUE(s);
  double largest = 0, vmin = 1e300, vmax = -1e300;
  for (size_t n = 0; n < m.nodes.size(); ++n) {
    largest = std::max(largest, std::hypot(u.values[2 * n], u.values[2 * n + 1]));
    vmin = std::min(vmin, s->values[n]);
    vmax = std::max(vmax, s->values[n]);
  }
  const double scale = 0.08 * 2 / largest;  // the strip is 2 long, 1 deep
  std::vector<Point> all = m.nodes;
  for (size_t n = 0; n < m.nodes.size(); ++n)
    all.push_back({m.nodes[n].x + scale * u.values[2 * n], m.nodes[n].y + scale * u.values[2 * n + 1]});
  const View v = fitDrawingArea(all, 0.08);
  Png png(f.path / "nodal.png");
  ASSERT_TRUE(png.ok());
  for (const Element& e : m.elements) {
    double x = 0, y = 0, r = 0, g = 0, b = 0;
    for (int c = 0; c < 4; ++c) {
      const Point& p = all[m.nodes.size() + static_cast<size_t>(e.corners[c] - 1)];
      x += v.px(p.x) / 4;
      y += v.py(p.y) / 4;
      const Rgb k = colourAt((s->values[static_cast<size_t>(e.corners[c] - 1)] - vmin) / (vmax - vmin));
      r += k.r / 4, g += k.g / 4, b += k.b / 4;
    }
    const unsigned char* p = png.at(static_cast<int>(x), static_cast<int>(y));
    EXPECT_NEAR(p[2], r * 255, 4);
    EXPECT_NEAR(p[1], g * 255, 4);
    EXPECT_NEAR(p[0], b * 255, 4);
  }
}

// What plot refuses of a results file: one line on standard error, status 1, no picture.
TEST(PlotResults, RefusesWhatIsNotSolvesResults) {
  Folder f;
  ASSERT_EQ(solveStrip(f), 0) << text(f.path / "err");
  ASSERT_EQ(femtool(f, "export " + (kSource / "examples/korvel/plate.dat").string() + " --vtu ascii.vtu"), 0);
  const std::string good = text(f.path / "R.vtu");
  std::ofstream(f.path / "cut.vtu", std::ios::binary) << good.substr(0, good.find("\n    _") + 106);  // in the data
  Model mesh;
  mesh.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh.elements = {{{1, 2, 3, 4}, 4, 1}};
  std::ofstream out(f.path / "mesh.vtu", std::ios::binary);
  ASSERT_TRUE(writeVtuBinary(mesh, nullptr, out, 1));
  out.close();
  const struct {
    std::string arguments, err;
  } cases[] = {
      {"plot none.vtu", "femtool: cannot read none.vtu\n"},
      {"plot cut.vtu", "femtool: cut.vtu: the file does not end as femtool solve ends it (cut short?)\n"},
      {"plot ascii.vtu", "femtool: ascii.vtu: not a VTU as femtool solve writes it (binary, appended raw, UInt64 "
                         "headers, zlib): its XML differs at line 2\n"},
      {"plot mesh.vtu", "femtool: mesh.vtu: cannot tell the program of these results from their fields; give "
                        "--program korvel|tessan|umbrik\n"},
      {"plot mesh.vtu --program tessan", "femtool: mesh.vtu: holds no node field value, which tessan's results "
                                         "picture draws\n"},
      {"plot R.vtu --program tessan", "femtool: R.vtu: its fields are korvel's, not tessan's\n"},
      {"plot R.vtu --field sigma_r", "femtool: --field sigma_r: no such result of these results in the plane; its "
                                     "results: sigma_x sigma_y tau_xy sigma_1 sigma_2 angle sigma_z von_mises "
                                     "error_indicator nodal_sigma_x nodal_sigma_y nodal_tau_xy nodal_sigma_z "
                                     "nodal_von_mises\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(femtool(f, c.arguments + " -o refused.png"), 1);
    EXPECT_EQ(errors(f), c.err);
    EXPECT_EQ(text(f.path / "out"), "");
    EXPECT_FALSE(fs::exists(f.path / "refused.png"));
  }
}

}  // namespace
}  // namespace femtool
