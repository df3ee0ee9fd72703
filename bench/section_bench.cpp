// Moment-curvature benchmarks: a 36 in drilled shaft with 12 bars and an 18 in square
// prestressed pile, each at 10 thrust levels; and one fibre force evaluation of each.
#include <benchmark/benchmark.h>

#include <vector>

#include "input/bar_layout.h"
#include "section/moment_curvature.h"
#include "support/collecting_diagnostics.h"

namespace quorv {
namespace {

// This section is a 36 in shaft with 12 single bars on a circle. With `barArea` 1.0 that is 12
// in^2 of steel.
PileSection Shaft36() {
  PileSection in;
  in.sectionKind = static_cast<int>(SectionKind::DrilledShaft);
  in.sectionDiameter = 36.0;
  in.concreteStrength = 4000.0;  // psi, lb: the data model's units
  in.rebarYieldStress = 60000.0;
  in.rebarModulus = 29.0e6;
  in.rebarInCircle = true;
  in.bundleCount = 12;
  in.barsPerBundle = 1;
  in.barCount = 12;
  in.barDiameter = 1.128;
  in.barArea = 1.0;
  in.coverThickness = 3.0;
  return in;
}

PileSection SquarePrestressed18() {
  PileSection in;
  in.sectionKind = static_cast<int>(SectionKind::SquarePrestressed);
  in.sectionDiameter = 18.0;
  in.cornerChamfer = 0.75;
  in.concreteStrength = 6000.0;
  in.strandsAutoPositioned = true;
  in.strandType = 1;
  in.strandSize = 3;
  in.strandCount = 16;
  // Worked number: 16 × 0.153 = 2.448, × 0.7 = 1.7136, × 270000 gives 462,672 lb.
  in.initialPrestressForce = 16 * 0.153 * 0.7 * 270000.0;
  in.prestressLossFraction = 0.2;
  in.strandCover = 3.0;
  in.strandPattern = kStrandPatternFromCorner;
  return in;
}

// A case pairs a section with the step between its ten thrust levels.
struct Case {
  PileSection input;
  double thrustStep;  // [kips] thrusts 0, step, ..., 9 step
};

// Id 0 gives the shaft with thrusts 0 to 1350 (9 × 150). Any other id gives the square pile with
// thrusts 0 to 540 (9 × 60).
Case CaseOf(int id) { return id == 0 ? Case{Shaft36(), 150.0} : Case{SquarePrestressed18(), 60.0}; }

void BM_MomentCurvatureTenThrusts(benchmark::State& state) {
  const Case c = CaseOf(static_cast<int>(state.range(0)));
  // The section is prepared once, outside the timed loop, so only the curve computations are
  // measured.
  const SectionAnalysis a = InitializeSectionAnalysis(
      PrepareSection(c.input, UnitSystem::UsCustomary));
  // The ten curves are reused on every iteration. The counters below read the last iteration's
  // curves.
  std::vector<MomentCurvatureCurve> curves(10);
  for (auto _ : state) {
    for (int k = 0; k < 10; ++k) {
      // A fresh diagnostics sink for each curve keeps messages from piling up across iterations.
      testing::CollectingDiagnostics diag;
      const bool ok = ComputeMomentCurvatureCurve(a, k * c.thrustStep, &curves[k], diag);
      benchmark::DoNotOptimize(ok);
    }
    // `ClobberMemory` makes the writes into `curves` count as observable, so the computation is
    // not discarded.
    benchmark::ClobberMemory();
  }
  int points = 0;
  int evaluations = 0;  // force sums at one depth, three per central-difference step
  for (const MomentCurvatureCurve& curve : curves) {
    points += curve.pointCount;
    evaluations += curve.searchEvaluations;
  }
  // The counter 10, inverted and taken as a rate over the run, reports the seconds per curve: the
  // time per iteration divided by ten.
  state.counters["per_curve"] = benchmark::Counter(
      10.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["points"] = points;
  // This is the mean number of force sums per curve point over the ten curves.
  state.counters["evaluations_per_point"] = static_cast<double>(evaluations) / points;
}
// The argument selects the case, so the runs are named `shaft0_square1:0` and `shaft0_square1:1`.
BENCHMARK(BM_MomentCurvatureTenThrusts)->Arg(0)->Arg(1)->ArgName("shaft0_square1");

void BM_ForceEvaluation(benchmark::State& state) {
  const Case c = CaseOf(static_cast<int>(state.range(0)));
  const SectionAnalysis a = InitializeSectionAnalysis(
      PrepareSection(c.input, UnitSystem::UsCustomary));
  const CurveConditions cond = ConditionsForThrust(a, 300.0);
  ForceEvaluation e;
  // The neutral-axis depth is a third of the section depth, and the curvature is fixed at 2e-4.
  // Passing `c0` to `DoNotOptimize` keeps the evaluation from being hoisted out of the loop as a
  // constant call.
  double c0 = a.slices.sectionDepthH / 3.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvaluateSectionForces(a, cond, c0, 2e-4, &e));
    benchmark::DoNotOptimize(c0);
  }
}
BENCHMARK(BM_ForceEvaluation)->Arg(0)->Arg(1)->ArgName("shaft0_square1");

}  // namespace
}  // namespace quorv
