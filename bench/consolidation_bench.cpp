// bench/consolidation_bench.cpp - umbrik's time stepping: a consolidation layer of 101 nodes
// (100 elements, drained at both ends) run for N steps, N up to 100,000. It measures one time
// step - beginStep, solveTimeStep (rebuild, impose, factor, solve) and reportStep, the output
// decision - per step; no output time ever matches, so the report (on a temporary file) takes
// no records and the cost must grow linearly with N (the fitted complexity is printed as BigO).
// The last line gives the time per step of the longest run with its goal.
#include <benchmark/benchmark.h>

#include <cstdio>      // std::printf, std::remove
#include <filesystem>  // temp_directory_path
#include <string>      // std::string
#include <vector>      // std::vector

#include "onedim/assembly.h"
#include "onedim/tables.h"
#include "onedim/timestep.h"
#include "recordio/recordio.h"

namespace {

// Layer - the structs of one run of the layer.
struct Layer {
  onedim::Deck deck{};
  onedim::System system{};
  onedim::TimeState time{};
};

// setUpLayer - the deck of the layer, as the reading would leave it, and the first step.
void setUpLayer(Layer& r) {
  using namespace onedim;
  r = Layer{};
  Deck& d = r.deck;
  d.NUMNP = 101;
  d.NUMMAT = 1;
  d.NTYPE = 4;
  d.MBAND = 2;
  d.NTIME = 0;
  d.K[1] = 1.0e-3f;
  d.C_MV[1] = 1.0e-4f;
  d.RO_DEN[1] = 10.0f;
  for (int n = 1; n <= d.NUMNP; ++n) {
    d.Y[n] = 0.02f * static_cast<float>(n - 1);
    d.VINIT[n] = 100.0f;
  }
  for (int e = 1; e <= d.NUMNP - 1; ++e) {
    d.NODE_I[e] = e;
    d.NODE_J[e] = e + 1;
    d.MTYPE[e] = 1;
    d.AREA[e] = 1.0f;
    d.ELEN[e] = d.Y[e + 1] - d.Y[e];
  }
  d.KODE[1] = 1;
  d.KODE[d.NUMNP] = 1;
  d.DT = 1.0e-4f;
  d.TTOTAL = 1.0e9f;  // never reached
  setUpTime(d, r.time);
  setUpSystem(d, r.system);
  consolidationConstants(d, r.time);
  assembleSystem(d, r.system);
  beginStep(d, r.time);  // the first step, the only one that writes headings: made without output
  solveTimeStep(d, r.system);
}

// step - one time step with its output decision; false when the run would end.
bool step(Layer& r) {
  onedim::beginStep(r.deck, r.time);
  onedim::solveTimeStep(r.deck, r.system);
  return onedim::reportStep(r.deck, r.system, r.time);
}

void consolidationSteps(benchmark::State& state) {
  const int64_t N = state.range(0);
  Layer layer;
  for (auto _ : state) {
    state.PauseTiming();
    setUpLayer(layer);
    state.ResumeTiming();
    for (int64_t k = 0; k < N; ++k)
      if (!step(layer)) state.SkipWithError("the run ended early");
    benchmark::DoNotOptimize(layer.system.RHS);
  }
  state.SetComplexityN(N);
  state.counters["per_step"] = benchmark::Counter(  // seconds per step
      static_cast<double>(N), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(consolidationSteps)
    ->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Keeps the time per step of the longest run while printing as usual.
class StepReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto perStep = run.counters.find("per_step");
      if (run.run_type == Run::RT_Iteration && perStep != run.counters.end()) seconds = perStep->second;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double seconds = 0.0;
};

}  // namespace

int main(int argc, char** argv) {
  recordio::startRun(argc, argv);  // the floating-point traps, as in a run
  const std::string report = (std::filesystem::temp_directory_path() / "consolidation_bench.out").string();
  recordio::openUnit(6, report, "UNKNOWN");
  benchmark::Initialize(&argc, argv);
  StepReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.seconds > 0.0)
    std::printf("time per step: %.2f us (goal at most 1.2 us, the step and its double shadow)\n",
                reporter.seconds * 1e6);
  benchmark::Shutdown();
  std::remove(report.c_str());
}
