// bench/band_bench.cpp - factor-and-solve of the shared band solver against LAPACK's
// single-precision symmetric band solver spbsv, at the three programs' table sizes
// (101 x 3, 300 x 20, 440 x 35). Each iteration copies the assembled band and right-hand side
// and solves; both sides pay the same copy. Each size runs at least 0.2 s per repetition, nine
// repetitions interleaved with LAPACK's, and the ratios ours / LAPACK of the median times are printed
// (goal: at most 0.5 at 440 x 35 and at most 1.0 at the other sizes).
#include <benchmark/benchmark.h>

#include <algorithm>  // std::copy
#include <cstdio>   // std::printf
#include <cstring>  // std::memcpy
#include <map>      // std::map
#include <random>   // std::mt19937
#include <string>   // std::string
#include <vector>   // std::vector

#include "bandsolve/band.h"

#ifdef FESUITE_HAVE_LAPACK
// LAPACK: solves A X = B for a symmetric positive definite band matrix (Cholesky). With
// UPLO = 'L' and LDAB = KD + 1, column j of AB holds A(j..j+KD, j): the same floats, in the
// same places, as row j of our row-major upper band.
extern "C" void spbsv_(const char* uplo, const int* n, const int* kd, const int* nrhs, float* ab,
                       const int* ldab, float* b, const int* ldb, int* info, size_t uplo_len);
#endif

namespace {

// System - a seeded diagonally dominant band of N equations and width B, and its RHS (1..N).
struct System {
  int N, B;
  std::vector<float> band, rhs;
  System(int N_, int B_) : N(N_), B(B_), band(N_ * B_, 0.0f), rhs(N_ + 1, 0.0f) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (int i = 1; i <= N; ++i) {
      band[(i - 1) * B] = 2.0f * B + 1.0f;
      for (int j = 2; j <= B && i + j - 1 <= N; ++j) band[(i - 1) * B + j - 1] = u(random);
      rhs[i] = u(random);
    }
  }
};

// ours - the solution as the programs make it: the report's 32-bit factorisation (no pivot test)
// and substitution; range(2) = 1 adds the double shadow of the same system (the widened band,
// factorised with the singular test, and substituted), whose cost is the difference of the two
// timings.
void ours(benchmark::State& state) {
  const System s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<float> band(s.band.size()), rhs(s.rhs.size());
  std::vector<double> wide(s.band.size()), wideRhs(s.rhs.size()), diagonal(s.rhs.size());
  for (auto _ : state) {
    std::memcpy(band.data(), s.band.data(), band.size() * sizeof(float));
    std::memcpy(rhs.data(), s.rhs.data(), rhs.size() * sizeof(float));
    bandsolve::BandMatrix A{band.data(), s.N, s.B};
    bandsolve::factorBand<float>(A, s.N, s.B, nullptr);
    bandsolve::substituteBand(A, rhs.data(), s.N, s.B);
    if (state.range(2) != 0) {
      std::copy(s.band.begin(), s.band.end(), wide.begin());
      std::copy(s.rhs.begin(), s.rhs.end(), wideRhs.begin());
      bandsolve::Band<double> D{wide.data(), s.N, s.B};
      bandsolve::keepDiagonal(D, s.N, diagonal.data());
      if (bandsolve::factorBand(D, s.N, s.B, diagonal.data()) != 0) state.SkipWithError("singular");
      bandsolve::substituteBand(D, wideRhs.data(), s.N, s.B);
      benchmark::DoNotOptimize(wideRhs.data());
    }
    benchmark::DoNotOptimize(rhs.data());
  }
}

#ifdef FESUITE_HAVE_LAPACK
void lapack(benchmark::State& state) {
  const System s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<float> band(s.band.size()), rhs(s.rhs.size());
  const int kd = s.B - 1, nrhs = 1, ldab = s.B;
  for (auto _ : state) {
    std::memcpy(band.data(), s.band.data(), band.size() * sizeof(float));
    std::memcpy(rhs.data(), s.rhs.data(), rhs.size() * sizeof(float));
    int info = 0;
    spbsv_("L", &s.N, &kd, &nrhs, band.data(), &ldab, rhs.data() + 1, &s.N, &info, 1);
    if (info != 0) state.SkipWithError("spbsv failed");
    benchmark::DoNotOptimize(rhs.data());
  }
}
#endif

void sizes(benchmark::internal::Benchmark* b) {
  b->Args({101, 3})->Args({300, 20})->Args({440, 35});
  b->MinTime(0.2)->Repetitions(9)->ReportAggregatesOnly(true);
}

// checkedSizes - each size without and with the double shadow.
void checkedSizes(benchmark::internal::Benchmark* b) {
  for (int check : {0, 1}) b->Args({101, 3, check})->Args({300, 20, check})->Args({440, 35, check});
  b->MinTime(0.2)->Repetitions(9)->ReportAggregatesOnly(true);
}

BENCHMARK(ours)->Apply(checkedSizes);
#ifdef FESUITE_HAVE_LAPACK
BENCHMARK(lapack)->Apply(sizes);
#endif

// Reporter - the console report, keeping each run's time per iteration for the ratios.
class Reporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;  // "ours/440/35" -> median time per iteration
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        seconds[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Repetitions of ours and LAPACK's runs are interleaved in random order, so that a noisy
  // moment of the machine falls on both sides alike; a flag on the command line still wins.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
#ifdef FESUITE_HAVE_LAPACK
  std::printf("\nfactor-and-solve median time, ours / LAPACK spbsv (goal):\n");
  for (const char* size : {"101/3", "300/20", "440/35"}) {
    const std::string key(size);
    if (!reporter.seconds.count("ours/" + key) || !reporter.seconds.count("lapack/" + key)) continue;
    const double ratio = reporter.seconds["ours/" + key] / reporter.seconds["lapack/" + key];
    std::printf("  %-7s %6.3f  (<= %.1f)\n", size, ratio, key == "440/35" ? 0.5 : 1.0);
  }
#else
  std::printf("\nLAPACK not found: no comparison.\n");
#endif
  benchmark::Shutdown();
}
