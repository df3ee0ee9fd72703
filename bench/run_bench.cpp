// Whole runs in memory: an elastic pile on an elastic subgrade with 500 increments and 100 load
// cases, and with 100 increments and one case, from the input text to the closing lines. The
// counters give the time per iteration and per node-iteration of the load cases.
#include <memory>
#include <string>

#include "benchmark/benchmark.h"
#include "engine/engine.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

std::string ElasticInput(int increments, int cases) {
  std::string loads;
  for (int c = 1; c <= cases; ++c) {
    loads += std::to_string(c) + " 1 " + std::to_string(1000 * c) + " 0 0 1\n";
  }
  return "QUORVP9\nTITLE\nbenchmark\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
         "ComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nNumberPileIncrements\n" +
         std::to_string(increments) +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1e-6\n"
         "PrintPYCurves NO\nPrintSummaryOnly NO\n10\nPrintNarrowReport NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\nSECTIONS\n1\n1\n11\n100\n2\n"
         "3000000\n24\n24\n452.389\n452.389\n16286.016\n16286.016\nSOIL LAYERS\n1\n16 0 110\n"
         "110 50\n110 50\nLOADING\n" +
         std::to_string(cases) + "\n" + loads + "END\n";
}

// An elastic subgrade settles in the first p-y pass, so every case makes the minimum of six
// iterations: iterations = 6 x cases.
void BM_ElasticRun(benchmark::State& state) {
  const int increments = static_cast<int>(state.range(0));
  const int cases = static_cast<int>(state.range(1));
  testing::MemoryPlatform platform;
  platform.files["case.inp"] = ElasticInput(increments, cases);
  RunRequest request;
  request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
  for (auto _ : state) {
    const int32_t result = RunAnalysis(platform, request);
    if (result != 0) state.SkipWithError("the run did not end normally");
    benchmark::DoNotOptimize(result);
  }
  const double iterations = 6.0 * cases;
  const double perRun = 1.0;
  state.counters["per_iteration"] =
      benchmark::Counter(iterations * perRun, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
  state.counters["per_node_iteration"] = benchmark::Counter(
      iterations * (increments + 1),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ElasticRun)->Args({500, 100})->Args({100, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorv
