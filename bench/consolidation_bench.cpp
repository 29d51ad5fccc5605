// bench/consolidation_bench.cpp - umbrik's time stepping: a consolidation layer of 101 nodes
// (100 elements, drained at both ends) run for N steps, N up to 100,000. It measures
// advanceTime - one solution pass (rebuild, impose, factor, solve) and the output decision - per
// step; no output time ever matches, so the report (on a temporary file) takes no records and
// the cost must grow linearly with N (the fitted complexity is printed as BigO).
#include <benchmark/benchmark.h>

#include <cstdio>      // std::remove
#include <filesystem>  // temp_directory_path
#include <string>      // std::string

#include "onedim/assembly.h"
#include "onedim/tables.h"
#include "onedim/timestep.h"
#include "recordio/recordio.h"

namespace {

// setUpLayer - the tables of the layer, as the deck would leave them, and the first step.
void setUpLayer() {
  using namespace onedim;
  clearTables();
  NUMNP = 101, NUMMAT = 1, NTYPE = 4, MBAND = 2, NTIME = 0;
  K[1] = 1.0e-3f, C_MV[1] = 1.0e-4f, RO_DEN[1] = 10.0f;
  for (int n = 1; n <= NUMNP; ++n) Y[n] = 0.02f * static_cast<float>(n - 1), VINIT[n] = 100.0f;
  for (int e = 1; e <= NUMNP - 1; ++e) {
    NODE_I[e] = e, NODE_J[e] = e + 1, MTYPE[e] = 1, AREA[e] = 1.0f, ELEN[e] = Y[e + 1] - Y[e];
  }
  KODE[1] = KODE[NUMNP] = 1;
  DT = 1.0e-4f, TTOTAL = 1.0e9f;  // never reached
  setUpTime();
  setUpSystem();
  assembleSystem();
  solvePass();  // the first step, the only one that writes headings: made without output
}

void consolidationSteps(benchmark::State& state) {
  const int64_t N = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    setUpLayer();
    state.ResumeTiming();
    for (int64_t step = 0; step < N; ++step)
      if (!onedim::advanceTime()) state.SkipWithError("the run ended early");
    benchmark::DoNotOptimize(onedim::RHS);
  }
  state.SetComplexityN(N);
  state.counters["per_step"] = benchmark::Counter(  // seconds per step
      static_cast<double>(N), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(consolidationSteps)
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  recordio::startRun(argc, argv);  // the floating-point traps, as in a run
  const std::string report = (std::filesystem::temp_directory_path() / "consolidation_bench.out").string();
  recordio::openUnit(6, report, "UNKNOWN");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(report.c_str());
}
