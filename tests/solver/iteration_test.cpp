// The nonlinear iteration: its minimum of six steps, the divergence, not-a-number and
// non-convergence stops with their data, and the non-convergence recommendations.
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "gtest/gtest.h"
#include "solver/beam_closed_form.h"
#include "solver/solver.h"

namespace quorv {
namespace {

using testing::Conditions;
using testing::UniformNodes;

constexpr double kEI = 1.0e10;
constexpr double kK = 1000.0;

// Soil whose modulus the test dictates: constant, alternating between two values (never
// settles), or poisoned with a modulus that is not a number at one node.
class ScriptedSoil : public IterationHooks {
 public:
  enum class Mode { Constant, Alternating, NotANumber };
  explicit ScriptedSoil(Mode mode) : mode_(mode) {}
  bool UpdateSoilModuli(int iteration, const PileSolution&, PileNodes& nodes) override {
    ++soilCalls;
    double k = kK;
    if (mode_ == Mode::Alternating && iteration % 2 == 1) k = 0.5 * kK;
    for (int i = 1; i <= nodes.nodeCount; ++i) nodes.Es(i) = k;
    if (mode_ == Mode::NotANumber) nodes.Es(20) = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  bool UpdateBendingStiffness(int, const PileSolution&, PileNodes&) override {
    ++bendingCalls;
    return true;
  }
  int soilCalls = 0;
  int bendingCalls = 0;

 private:
  Mode mode_;
};

struct CaseRun {
  std::unique_ptr<PileNodes> nodes = UniformNodes({1000, kEI, kK, 0}, 100);
  std::unique_ptr<PileSolution> solution = std::make_unique<PileSolution>();
  std::unique_ptr<IterationRecord> record = std::make_unique<IterationRecord>();
  IterationOutcome Go(ScriptedSoil& soil, const IterationControls& controls) {
    EXPECT_TRUE(PrepareLoadCase(0.0, *nodes, *solution, soil));
    return IterateLoadCase(controls, Conditions(0.0, {kLoadTypeShearMoment, 1000.0, 0.0}), *nodes,
                           *solution, soil, record.get());
  }
};

TEST(SolverIteration, ConstantSoilConvergesAfterSixSteps) {
  CaseRun run;
  ScriptedSoil soil(ScriptedSoil::Mode::Constant);
  EXPECT_EQ(IterationOutcome::Converged, run.Go(soil, {100, 1e-5, 100.0}));
  // The change is zero from the second step on; the case still makes six.
  EXPECT_EQ(6, run.record->iterations);
  EXPECT_EQ(6, run.record->lineCount);
  EXPECT_EQ(0.0, run.record->lines(2).dYmax);
  EXPECT_EQ(0.0, run.record->minDYmax);
  EXPECT_EQ(6, soil.soilCalls);  // preparation plus steps 1 to 5
  EXPECT_EQ(6, soil.bendingCalls);
  EXPECT_EQ(run.solution->y(1), run.record->lines(6).yTop);
}

TEST(SolverIteration, ExcessDeflectionIsNotJudgedBeforeTheEleventhStep) {
  CaseRun run;
  ScriptedSoil soil(ScriptedSoil::Mode::Alternating);
  // The head moves about 0.03 from the first step, far beyond the limit.
  EXPECT_EQ(IterationOutcome::ExcessDeflection, run.Go(soil, {100, 1e-5, 1e-3}));
  EXPECT_EQ(11, run.record->iterations);
}

TEST(SolverIteration, NonConvergenceKeepsTheLastIterations) {
  CaseRun run;
  ScriptedSoil soil(ScriptedSoil::Mode::Alternating);
  const IterationControls controls{30, 1e-5, 100.0};
  EXPECT_EQ(IterationOutcome::NotConverged, run.Go(soil, controls));
  ASSERT_EQ(30, run.record->lineCount);
  for (int j = 26; j <= 30; ++j) EXPECT_EQ(j, run.record->lines(j).iteration);
  // The deflection swings between the two soils: the change does not shrink.
  EXPECT_GT(run.record->lines(30).dYmax, 1e-3);
  EXPECT_LE(run.record->minDYmax, run.record->lines(30).dYmax);
  const NonConvergenceDiagnosis d =
      DiagnoseNonConvergence(controls, *run.solution, *run.record, kUnitsUsCustomary);
  EXPECT_EQ(run.solution->dYmax, d.dYmax);
  // The swings repeat exactly, so the change of the change is zero: no estimate, and with a
  // change above 0.0001 no tolerance advice either.
  EXPECT_EQ(0.0, d.deltaDYmax);
  EXPECT_FALSE(d.estimateComputable);
  EXPECT_EQ(0, d.adviceCount);
}

TEST(SolverIteration, ModulusNotANumberStopsTheCase) {
  CaseRun run;
  ScriptedSoil soil(ScriptedSoil::Mode::NotANumber);
  EXPECT_EQ(IterationOutcome::NotANumber, run.Go(soil, {100, 1e-5, 100.0}));
  EXPECT_EQ(1, run.record->iterations);
  EXPECT_TRUE(run.record->topDeflectionNotANumber);
}

TEST(SolverIteration, RecommendationsFollowTheEstimate) {
  using A = ConvergenceAdvice;
  struct Case {
    int units;
    int limit;
    double tolerance, dYmax, deltaDYmax;
    bool computable;
    std::int64_t estimate;
    std::vector<A> advice;
  };
  const Case kCases[] = {
      // n = |100 + (5e-5 - 1e-5) / 1e-6| = 140.
      {kUnitsUsCustomary,
       100,
       1e-5,
       5e-5,
       1e-6,
       true,
       140,
       {A::MoreIterations, A::ToleranceAdvice}},
      {kUnitsUsCustomary,
       100,
       1e-5,
       5e-5,
       1e-9,
       true,
       40100,
       {A::RaiseTolerance, A::ToleranceAdvice}},
      {kUnitsUsCustomary, 100, 1e-3, 0.5, 0.1, true, 104, {A::NotLikely}},
      {kUnitsUsCustomary, 1000, 1e-3, 0.5, 0.1, true, 1004, {A::NotPossible}},
      {kUnitsUsCustomary, 500, 1e-3, 0.5, 0.1, true, 504, {A::NotLikely}},
      // An unchanging change: the estimate is infinite and cannot be computed.
      {kUnitsUsCustomary, 100, 1e-5, 5e-5, 0.0, false, 0, {A::ToleranceAdvice}},
      {kUnitsSi, 2000, 1e-6, 2e-6, 1e-9, true, 3000, {A::RaiseTolerance, A::ToleranceAdvice}},
      {kUnitsGeneric, 100, 1e-5, 5e-5, 1e-6, false, 0, {}},
  };
  for (const Case& c : kCases) {
    PileSolution s;
    s.dYmax = c.dYmax;
    s.deltaDYmax = c.deltaDYmax;
    IterationRecord r;
    const NonConvergenceDiagnosis d =
        DiagnoseNonConvergence({c.limit, c.tolerance, 100.0}, s, r, c.units);
    EXPECT_EQ(c.computable, d.estimateComputable) << c.estimate;
    if (c.computable) {
      EXPECT_EQ(c.estimate, d.estimatedIterations);
    }
    ASSERT_EQ(static_cast<int>(c.advice.size()), d.adviceCount) << c.estimate;
    for (int i = 1; i <= d.adviceCount; ++i) {
      EXPECT_EQ(c.advice[static_cast<std::size_t>(i - 1)], d.advice(i)) << c.estimate;
    }
  }
}

}  // namespace
}  // namespace quorv
