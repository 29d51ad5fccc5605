// bench/edit_bench.cpp - the editing of E15.4, E13.6, F10.2 and I5 fields over a spread of values,
// and whole write statements of those fields on a disk file (one value, and six values), side by
// side with std::to_chars of the same values at the same precision. After the runs it prints the
// time of ours over that of std::to_chars with its goal ("ratio E15.4: 1.23 (goal at most 2)").
#include <benchmark/benchmark.h>

#include <charconv>  // std::to_chars
#include <cmath>     // std::pow
#include <cstdio>    // std::printf, std::remove
#include <map>       // std::map
#include <random>    // std::mt19937
#include <span>      // std::span
#include <string>    // std::string
#include <vector>    // std::vector

#include "recordio/internal/edit.h"
#include "recordio/recordio.h"

namespace {

constexpr int valueCount = 4096;

// Reals spread over twelve decades with both signs, and some exact zeros.
const std::vector<float>& reals() {
  static const std::vector<float> values = [] {
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> decade(-6.0, 6.0);
    std::vector<float> v(valueCount);
    for (int i = 0; i < valueCount; ++i) {
      const double magnitude = std::pow(10.0, decade(random));
      v[i] = static_cast<float>(i % 2 ? -magnitude : magnitude);
      if (i % 64 == 0) v[i] = 0.0f;
    }
    return v;
  }();
  return values;
}

// Integers as node and element numbers are: mostly small, some negative, a few too wide for I5.
const std::vector<int32_t>& integers() {
  static const std::vector<int32_t> values = [] {
    std::mt19937 random(54321);
    std::uniform_int_distribution<int32_t> number(-9999, 120000);
    std::vector<int32_t> v(valueCount);
    for (int32_t& n : v) n = number(random);
    return v;
  }();
  return values;
}

void exponentField(benchmark::State& state, int w, int d) {
  std::vector<char> field(static_cast<size_t>(w));
  for (auto _ : state) {
    for (float v : reals()) {
      recordio::editExponent(v, d, 2, 0, field);
      benchmark::DoNotOptimize(field.data());
    }
  }
}

void toCharsReal(benchmark::State& state, std::chars_format format, int d) {
  char text[64];
  for (auto _ : state) {
    for (float v : reals()) {
      benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, v, format, d).ptr);
    }
  }
}

void BM_EditE15_4(benchmark::State& state) { exponentField(state, 15, 4); }
void BM_ToCharsE15_4(benchmark::State& state) {
  toCharsReal(state, std::chars_format::scientific, 4);
}
void BM_EditE13_6(benchmark::State& state) { exponentField(state, 13, 6); }
void BM_ToCharsE13_6(benchmark::State& state) {
  toCharsReal(state, std::chars_format::scientific, 6);
}

void BM_EditF10_2(benchmark::State& state) {
  char field[10];
  for (auto _ : state) {
    for (float v : reals()) {
      recordio::editFixed(v, 2, 0, field);
      benchmark::DoNotOptimize(field);
    }
  }
}

void BM_ToCharsF10_2(benchmark::State& state) { toCharsReal(state, std::chars_format::fixed, 2); }

void BM_EditI5(benchmark::State& state) {
  char field[5];
  for (auto _ : state) {
    for (int32_t n : integers()) {
      recordio::editInteger(n, 1, field);
      benchmark::DoNotOptimize(field);
    }
  }
}

void BM_ToCharsI5(benchmark::State& state) {
  char text[16];
  for (auto _ : state) {
    for (int32_t n : integers()) {
      benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, n).ptr);
    }
  }
}

// statements - one write statement per value (per six values) on a disk file; the file is made
// anew, untimed, after every pass over the values.
template <typename T>
void statements(benchmark::State& state, std::string_view format, const std::vector<T>& values,
                size_t perStatement) {
  const std::string name = "edit_bench_statements.out";
  recordio::openUnit(7, name, "REPLACE");
  recordio::writeFormatted(7, "('first')");  // the output has begun
  std::vector<recordio::Value> list(values.begin(), values.end());
  for (auto _ : state) {
    for (size_t i = 0; i + perStatement <= list.size(); i += perStatement)
      recordio::writeFormatted(7, format, std::span<const recordio::Value>(&list[i], perStatement));
    state.PauseTiming();
    recordio::closeUnit(7);
    recordio::openUnit(7, name, "REPLACE");
    recordio::writeFormatted(7, "('first')");
    state.ResumeTiming();
  }
  recordio::closeUnit(7);
  std::remove(name.c_str());
}

void BM_StatementE15_4(benchmark::State& state) { statements(state, "(E15.4)", reals(), 1); }
void BM_StatementE13_6(benchmark::State& state) { statements(state, "(E13.6)", reals(), 1); }
void BM_StatementF10_2(benchmark::State& state) { statements(state, "(F10.2)", reals(), 1); }
void BM_StatementI5(benchmark::State& state) { statements(state, "(I5)", integers(), 1); }
void BM_StatementSixE13_6(benchmark::State& state) { statements(state, "(6E13.6)", reals(), 6); }
void BM_ToCharsSixE13_6(benchmark::State& state) {  // the same values, the same count
  char text[64];
  const size_t n = reals().size() / 6 * 6;
  for (auto _ : state) {
    for (size_t i = 0; i < n; ++i) {
      benchmark::DoNotOptimize(
          std::to_chars(text, text + sizeof text, reals()[i], std::chars_format::scientific, 6).ptr);
    }
  }
}

BENCHMARK(BM_EditE15_4);
BENCHMARK(BM_ToCharsE15_4);
BENCHMARK(BM_EditE13_6);
BENCHMARK(BM_ToCharsE13_6);
BENCHMARK(BM_EditF10_2);
BENCHMARK(BM_ToCharsF10_2);
BENCHMARK(BM_EditI5);
BENCHMARK(BM_ToCharsI5);
BENCHMARK(BM_StatementE15_4);
BENCHMARK(BM_StatementE13_6);
BENCHMARK(BM_StatementF10_2);
BENCHMARK(BM_StatementI5);
BENCHMARK(BM_StatementSixE13_6);
BENCHMARK(BM_ToCharsSixE13_6);

// Keeps the CPU time per iteration of every run while printing as usual.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  recordio::startRun(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const char* fields[][4] = {{"E15.4", "BM_EditE15_4", "BM_ToCharsE15_4", "2"},
                             {"E13.6", "BM_EditE13_6", "BM_ToCharsE13_6", "2"},
                             {"F10.2", "BM_EditF10_2", "BM_ToCharsF10_2", "2"},
                             {"I5", "BM_EditI5", "BM_ToCharsI5", "2"},
                             {"statement (E15.4)", "BM_StatementE15_4", "BM_ToCharsE15_4", "1.3"},
                             {"statement (E13.6)", "BM_StatementE13_6", "BM_ToCharsE13_6", "1.3"},
                             {"statement (F10.2)", "BM_StatementF10_2", "BM_ToCharsF10_2", "1.3"},
                             {"statement (I5)", "BM_StatementI5", "BM_ToCharsI5", "1.3"},
                             {"statement (6E13.6)", "BM_StatementSixE13_6", "BM_ToCharsSixE13_6", "1.1"}};
  for (const auto& f : fields) {
    const auto ours = reporter.times.find(f[1]);
    const auto theirs = reporter.times.find(f[2]);
    if (ours == reporter.times.end() || theirs == reporter.times.end()) continue;
    std::printf("ratio %s: %.2f (goal at most %s)\n", f[0], ours->second / theirs->second, f[3]);
  }
  benchmark::Shutdown();
  return 0;
}
