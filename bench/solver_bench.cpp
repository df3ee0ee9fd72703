// Pile solution benchmarks: one finite-difference solve at the node limit, a whole iteration
// with a constant-modulus soil (six solves and p-y passes), and a whole nonlinear iteration in
// API sand with the real p-y pass at 100, 200 and 400 increments.
#include <cstdint>
#include <memory>

#include "benchmark/benchmark.h"
#include "pycurves/pycurves.h"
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

// A 24-in pile, 50 ft long, in one layer of API sand from the head down (US customary units).
struct ApiSandPile {
  SoilProfile profile;
  LayeringCorrection layering;
  Table1<int, kMaxLayers> layerFirstNode;
  Table1<int, kMaxLayers> layerLastNode;
  Table1<bool, kMaxLayers> belowRock;
  Table1<double, kMaxNodes> deflection;
  PileNodes nodes;
  PileSolution solution;
  IterationRecord record;
  PyNodeCurves curves;
};

std::unique_ptr<ApiSandPile> MakeApiSandPile(int increments) {
  auto pile = std::make_unique<ApiSandPile>();
  SoilProfile& s = pile->profile;
  s.units = UnitSystem::UsCustomary;
  s.layerCount = 1;
  s.pileLength = 600.0;
  SoilLayerData& l = s.layers(1);
  l.soilType = SoilCode(SoilType::ApiSand);
  l.layerTop = 0.0;
  l.layerBottom = 600.0;
  l.unitWeight = {0.0362, 0.0362};  // 62.5 lb/ft^3 [lb/in^3]
  l.frictionAngle = {34.0, 36.0};   // [degrees]
  l.subgradeK = {0.0, 0.0};         // the criterion's default k
  PileNodes& n = pile->nodes;
  BuildNodeGrid(s.pileLength, increments, 0.0, &n);
  s.incrementLength = n.h;
  for (int i = 1; i <= n.nodeCount; ++i) {
    n.b(i) = 24.0;
    n.EI(i) = n.EI0(i) = 7.4e10;  // [lb in^2]
    n.elasticBending(i) = true;
  }
  pile->layerFirstNode(1) = 1;
  pile->layerLastNode(1) = n.nodeCount;
  return pile;
}

// The soil of the run: the p-y pass over the layers at the last deflections, with the node
// curves kept for the case (as the analysis does) or built at every pass.
class ApiSandSoil : public IterationHooks {
 public:
  ApiSandSoil(ApiSandPile& pile, bool keepCurves) : pile_(pile), keepCurves_(keepCurves) {
    pile_.curves.Clear();
  }
  bool UpdateSoilModuli(int iteration, const PileSolution& solution, PileNodes& nodes) override {
    for (int i = 1; i <= nodes.nodeCount; ++i) pile_.deflection(i) = solution.y(i);
    PyNodeArrays arrays;
    arrays.nodeCount = nodes.nodeCount;
    arrays.depth = &nodes.z;
    arrays.width = &nodes.b;
    arrays.deflection = &pile_.deflection;
    arrays.ei = &nodes.EI;
    arrays.layerFirstNode = &pile_.layerFirstNode;
    arrays.layerLastNode = &pile_.layerLastNode;
    const PyPassResult r = Compute_py_Curves_For_Layers(
        pile_.profile, pile_.layering, arrays, iteration, &pile_.belowRock, &nodes.Es, nullptr,
        keepCurves_ ? &pile_.curves : nullptr);
    ++passes;
    return r.runErrorCode == 0;
  }
  int passes = 0;

 private:
  ApiSandPile& pile_;
  bool keepCurves_;
};

// One load case from the preparation to convergence: 60 kip of shear at a free head, at n
// increments, with the node curves kept for the case (1) or built at every pass (0). The counter
// divides by the nodes times the p-y passes (each pass followed by one solve), so a cost linear
// in nodes x iterations shows the same figure at every size.
void BM_IterateApiSand(benchmark::State& state) {
  const int increments = static_cast<int>(state.range(0));
  const bool keepCurves = state.range(1) != 0;
  auto pile = MakeApiSandPile(increments);
  CaseConditions c;
  c.head = {kLoadTypeShearMoment, 60000.0, 0.0};
  std::int64_t nodePasses = 0;
  for (auto _ : state) {
    ApiSandSoil soil(*pile, keepCurves);
    if (!PrepareLoadCase(0.0, pile->nodes, pile->solution, soil)) {
      state.SkipWithError("preparation");
      break;
    }
    const IterationOutcome outcome =
        IterateLoadCase({100, 1e-5, 100.0}, c, pile->nodes, pile->solution, soil, &pile->record);
    if (outcome != IterationOutcome::Converged) state.SkipWithError("the case did not converge");
    nodePasses += static_cast<std::int64_t>(soil.passes) * pile->nodes.nodeCount;
    benchmark::DoNotOptimize(pile->solution.y(1));
  }
  state.counters["iterations"] = pile->record.iterations;
  state.counters["per_node_iteration"] = benchmark::Counter(
      static_cast<double>(nodePasses), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IterateApiSand)->ArgsProduct({{100, 200, 400}, {1, 0}});

}  // namespace
}  // namespace quorv
