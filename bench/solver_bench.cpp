// Pile solution benchmarks: one finite-difference solve at the node limit, and a whole
// iteration with a constant-modulus soil (six solves and p-y passes).
#include <memory>

#include "benchmark/benchmark.h"
#include "solver/solver.h"

namespace quorv {
namespace {

std::unique_ptr<PileNodes> ElasticPile(int increments) {
  auto nodes = std::make_unique<PileNodes>();
  BuildNodeGrid(1200.0, increments, 0.0, nodes.get());
  for (int i = 1; i <= nodes->nodeCount; ++i) {
    nodes->EI(i) = nodes->EI0(i) = 1.0e10;
    nodes->Es(i) = 1000.0;
    nodes->elasticBending(i) = true;
  }
  return nodes;
}

CaseConditions ShearAtHead() {
  CaseConditions c;
  c.axialThrust = 1.0e5;
  c.head = {kLoadTypeShearMoment, 1000.0, 0.0};
  return c;
}

class ConstantSoil : public IterationHooks {
 public:
  bool UpdateSoilModuli(int, const PileSolution&, PileNodes& nodes) override {
    for (int i = 1; i <= nodes.nodeCount; ++i) nodes.Es(i) = 1000.0;
    return true;
  }
};

void BM_SolveAt500Increments(benchmark::State& state) {
  auto nodes = ElasticPile(kMaxPileIncrements);
  auto solution = std::make_unique<PileSolution>();
  ClearPileSolution(solution.get());
  const CaseConditions c = ShearAtHead();
  int iteration = 1;
  for (auto _ : state) {
    const SolveResult r = SolvePileDeflections(*nodes, c, iteration++, *solution);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(solution->y(1));
  }
}
BENCHMARK(BM_SolveAt500Increments);

void BM_IterateConstantModulus(benchmark::State& state) {
  auto nodes = ElasticPile(kMaxPileIncrements);
  auto solution = std::make_unique<PileSolution>();
  auto record = std::make_unique<IterationRecord>();
  const CaseConditions c = ShearAtHead();
  ConstantSoil soil;
  for (auto _ : state) {
    if (!PrepareLoadCase(0.0, *nodes, *solution, soil)) state.SkipWithError("preparation");
    const IterationOutcome outcome =
        IterateLoadCase({100, 1e-5, 100.0}, c, *nodes, *solution, soil, record.get());
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(BM_IterateConstantModulus);

}  // namespace
}  // namespace quorv
