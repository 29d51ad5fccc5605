// bench/solve/results_bench.cpp - results_bench [N]: the time of femtool solve's result stages on
// an N x N square of quadrilaterals (N = 1000 by default, a million cells) with a linear
// stress at the Gauss points: the nodal stress recovery, the error indicator, and the binary
// VTU of a korvel result's fields (a smooth displacement, the recovered stresses, element
// stresses from the Gauss-point ones), written to a temporary file with 1, 4, 8 and 12 threads
// and the default, then with the mesh's arrays compressed ahead (as femtool solve does while it
// factorises) and only the fields left to the writer. One line per stage, in seconds.
#include <chrono>      // std::chrono::steady_clock
#include <cmath>       // std::sqrt
#include <cstdio>      // std::printf
#include <cstdlib>     // std::atoi
#include <filesystem>  // std::filesystem::temp_directory_path, remove
#include <fstream>     // std::ofstream

#include "companion/export/vtu_binary.h"
#include "companion/model/stress_recovery.h"

namespace {

using namespace femtool;
using Clock = std::chrono::steady_clock;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// gaussOf - the element's 2 x 2 Gauss points on its square of side h, with a linear stress.
GaussStresses gaussOf(double x0, double y0, double h) {
  GaussStresses g{};
  const double a = 0.5 - 0.5 / std::sqrt(3.0), b = 0.5 + 0.5 / std::sqrt(3.0);
  const double s[4][2] = {{a, a}, {b, a}, {b, b}, {a, b}};
  for (int q = 0; q < 4; ++q) {
    double u = s[q][0], v = s[q][1];
    g.x[q] = x0 + u * h;
    g.y[q] = y0 + v * h;
    double N[4] = {(1 - u) * (1 - v), u * (1 - v), u * v, (1 - u) * v};
    for (int k = 0; k < 4; ++k) g.N[q][k] = N[k];
    g.weight[q] = h * h / 4;
    double sigma[4] = {1 + g.x[q], 2 - g.y[q], 0.5 * g.x[q] * g.y[q], 0.3 * (3 + g.x[q] - g.y[q])};
    for (int c = 0; c < 4; ++c) g.sigma[q][c] = sigma[c];
  }
  return g;
}

}  // namespace

int main(int argc, char** argv) {
  int N = argc > 1 ? std::atoi(argv[1]) : 1000;
  double h = 10.0 / N;
  Model m;
  m.NTYPE = 2;
  m.materialValues = {1000, 0.3, 0, 1};
  m.materialStride = 4;
  std::vector<GaussStresses> g;
  for (int j = 0; j <= N; ++j)
    for (int i = 0; i <= N; ++i) m.nodes.push_back({i * h, j * h});
  for (int j = 0; j < N; ++j)
    for (int i = 0; i < N; ++i) {
      int n = j * (N + 1) + i + 1;
      m.elements.push_back({{n, n + 1, n + N + 2, n + N + 1}, 4, 1});
      g.push_back(gaussOf(i * h, j * h, h));
    }
  std::printf("%zu nodes, %zu cells\n", m.nodes.size(), m.elements.size());
  Clock::time_point t = Clock::now();
  std::vector<double> nodal = recoverNodalStresses(m, g);
  std::printf("recovery        %.3f s\n", since(t));
  t = Clock::now();
  ErrorEstimate e = estimateError(m, g, nodal);
  std::printf("error indicator %.3f s\n", since(t));
  ResultSet r;
  Field u{"displacement", 2, {}};  // smooth, with all the digits a solution has
  for (const Point& p : m.nodes) u.values.insert(u.values.end(), {1e-3 * p.x + 1e-5 * p.x * p.y, -3e-4 * p.x * p.x});
  r.nodeFields.push_back(u);
  const char* names[] = {"nodal_sigma_x", "nodal_sigma_y", "nodal_tau_xy", "nodal_sigma_z"};
  for (int c = 0; c < 4; ++c) {
    Field f{names[c], 1, std::vector<double>(m.nodes.size())};
    for (size_t n = 0; n < m.nodes.size(); ++n) f.values[n] = nodal[n * 4 + c];
    r.nodeFields.push_back(f);
  }
  r.nodeFields.push_back({"nodal_von_mises", 1, r.nodeFields[1].values});
  int k = 0;
  for (const char* name : {"sigma_x", "sigma_y", "tau_xy", "sigma_1", "sigma_2", "angle", "sigma_z", "von_mises"}) {
    Field f{name, 1, std::vector<double>(m.elements.size())};
    for (size_t c = 0; c < m.elements.size(); ++c) f.values[c] = g[c].sigma[0][k % 4] * (1 + k) + g[c].sigma[2][(k + 1) % 4];
    r.elementFields.push_back(f);
    ++k;
  }
  r.elementFields.push_back({"error_indicator", 1, e.element});
  std::filesystem::path file = std::filesystem::temp_directory_path() / "results_bench.vtu";
  auto write = [&](int threads, const VtuMeshChunks* mesh, const char* what) {
    t = Clock::now();
    std::ofstream out(file, std::ios::binary);
    writeVtuBinary(m, &r, out, threads, {mesh});
    out.close();
    std::printf("binary VTU      %.3f s, %2d threads%s, %.1f MB\n", since(t), threads, what,
                std::filesystem::file_size(file) / 1e6);
  };
  for (int threads : {1, 4, 8, 12}) write(threads, nullptr, "");
  t = Clock::now();
  VtuMeshChunks mesh;
  compressVtuMesh(vtuMeshArrays(m), 1, mesh);
  std::printf("mesh ahead      %.3f s, one thread\n", since(t));
  write(compressionThreads(), &mesh, ", the mesh ahead");
  std::filesystem::remove(file);
  return 0;
}
