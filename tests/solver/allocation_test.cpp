// The iteration and the response recovery allocate nothing: every operator new of this test
// program is counted, and a whole nonlinear case runs between two readings of the count.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "analyses/buckling.h"
#include "engine/pile_steps.h"
#include "engine/section_steps.h"
#include "gtest/gtest.h"
#include "input/read_harness.h"
#include "input/soil_profile.h"
#include "section/moment_curvature.h"
#include "section/section_fixtures.h"
#include "solver/beam_closed_form.h"
#include "solver/solver.h"
#include "support/collecting_diagnostics.h"

namespace {
std::atomic<long> gAllocations{0};

void* CountedAllocation(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocation(size); }
void* operator new[](std::size_t size) { return CountedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace quorv {
namespace {

// Soil that softens with deflection, Es = k / (1 + |y| / yr), and a section whose stiffness
// drops with curvature: both updates run in every iteration.
class SofteningPile : public IterationHooks {
 public:
  bool UpdateSoilModuli(int, const PileSolution& s, PileNodes& nodes) override {
    for (int i = 1; i <= nodes.nodeCount; ++i) {
      nodes.Es(i) = 1000.0 / (1.0 + std::fabs(s.y(i)) / 0.5);
    }
    return true;
  }
  bool UpdateBendingStiffness(int, const PileSolution& s, PileNodes& nodes) override {
    const double h2 = nodes.h * nodes.h;
    for (int i = 1; i <= nodes.nodeCount; ++i) {
      const double phi = std::fabs(s.y(i - 1) - 2.0 * s.y(i) + s.y(i + 1)) / h2;
      nodes.EI(i) = nodes.EI0(i) / (1.0 + phi / 1e-4);
    }
    return true;
  }
};

TEST(SolverAllocation, NonlinearCaseAllocatesNothing) {
  auto nodes = testing::UniformNodes({1000.0, 1.0e10, 1000.0, 0.0}, 500);
  auto solution = std::make_unique<PileSolution>();
  auto record = std::make_unique<IterationRecord>();
  auto response = std::make_unique<PileResponse>();
  const CaseConditions c = testing::Conditions(0.0, {kLoadTypeShearMoment, 5000.0, 0.0});
  SofteningPile hooks;

  const long before = gAllocations.load();
  ASSERT_TRUE(PrepareLoadCase(0.0, *nodes, *solution, hooks));
  const IterationOutcome outcome =
      IterateLoadCase({200, 1e-6, 100.0}, c, *nodes, *solution, hooks, record.get());
  RecoverPileResponse(*nodes, c, *solution, response.get());
  const long after = gAllocations.load();

  EXPECT_EQ(IterationOutcome::Converged, outcome);
  EXPECT_GT(record->iterations, 6);  // the updates did change the solution
  EXPECT_EQ(before, after);
  auto probe = std::make_unique<int>(1);  // the count does see an allocation
  EXPECT_EQ(after + 1, gAllocations.load());
}

// The same for the run's own loop: the p-y pass over soft clay and sand layers (nonlinear
// criteria, equivalent depths) in every iteration of a load case read from an input text. On
// flat ground the node curves are built at the case's first pass and evaluated after; on a slope
// they are rebuilt at every pass (their factors follow the sign of the deflection).
TEST(SolverAllocation, RunIterationWithPyPassAllocatesNothing) {
  for (const std::string slope : {"", "PILE BATTER AND SLOPE\n8\n0\n"}) {
    const std::string body =
        "TITLE\nallocation\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly NO\n"
        "Loading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\n"
        "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
        "NumberPileIncrements\n200\nIterationsLimit\n200\nMaxDeflectionLimit\n100\n"
        "ConvergenceTolerance\n1e-6\nPrintPYCurves NO\nPrintSummaryOnly YES\n"
        "PrintNarrowReport NO\nComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n11\n60\n2\n3000000\n36\n36\n1017.9\n1017.9\n82448\n82448\n"
        "SOIL LAYERS\n2\n1 0 20\n52.6 600 0.01\n52.6 800 0.01\n6 20 70\n62.6 36 90\n"
        "62.6 38 125\n" +
        slope + "LOADING\n1\n1 1 40000 0 0 1\nEND\n";
    testing::ReadInput r(body);
    ASSERT_TRUE(r.ok) << r.both();
    RunContext& run = *r.run;
    ConvertInputUnits(run.problem, &run.status.inputConvertedToComputationUnits);
    NormaliseSoilProfile(run.problem);
    ASSERT_TRUE(PreparePileNodes(run));
    ASSERT_TRUE(StartLoadCases(run));
    SetUpLoadCase(run, 1);
    EXPECT_EQ(!slope.empty(), run.py.profile.SlopeMinusBatter() != 0.0);
    PyPassResult pyError;

    const long before = gAllocations.load();
    const IterationOutcome outcome = IterateLoadCaseWithSoil(run, &pyError);
    const long after = gAllocations.load();

    EXPECT_EQ(IterationOutcome::Converged, outcome) << slope;
    EXPECT_GT(run.pile->record.iterations, 10) << slope;  // the soil moduli did change
    EXPECT_EQ(before, after) << slope;
  }
}

// And with nonlinear bending: the secant stiffness of a user moment-EI section looked up at
// every node in every iteration, past the softening point of its curve.
TEST(SolverAllocation, RunIterationWithNonlinearBendingAllocatesNothing) {
  const std::string body =
      "TITLE\nallocation\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly NO\n"
      "Loading STATIC\nUsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\n"
      "UseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
      "NumberPileIncrements\n200\nIterationsLimit\n500\nMaxDeflectionLimit\n100\n"
      "ConvergenceTolerance\n1e-5\nPrintPYCurves NO\nPrintSummaryOnly YES\n"
      "PrintNarrowReport NO\nComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n13\n60\n0\n36\n1\n0\n3\n0\n4e11\n3e6\n4e11\n6e6\n2e11\n"
      "SOIL LAYERS\n1\n1 0 60\n52.6 600 0.01\n52.6 800 0.01\nLOADING\n1\n1 1 60000 0 0 1\n"
      "END\n";
  testing::ReadInput r(body);
  ASSERT_TRUE(r.ok) << r.both();
  RunContext& run = *r.run;
  ConvertInputUnits(run.problem, &run.status.inputConvertedToComputationUnits);
  NormaliseSoilProfile(run.problem);
  ASSERT_TRUE(PreparePileNodes(run));
  ASSERT_TRUE(ComputeNonlinearBendingStiffness(run));
  ASSERT_TRUE(StartLoadCases(run));
  SetUpLoadCase(run, 1);
  PyPassResult pyError;
  const long before = gAllocations.load();
  const IterationOutcome outcome = IterateLoadCaseWithSoil(run, &pyError);
  const long after = gAllocations.load();
  EXPECT_EQ(IterationOutcome::Converged, outcome);
  const PileNodes& nodes = run.pile->nodes;
  double smallest = nodes.EI(1);
  for (int i = 1; i <= nodes.nodeCount; ++i) smallest = std::min(smallest, nodes.EI(i));
  EXPECT_LT(smallest, 3.9e11);  // the section did soften
  EXPECT_EQ(before, after);
}

// The critical thrust of a linearised pile: every factorisation of the bisection works in fixed
// tables on the stack.
TEST(SolverAllocation, CriticalThrustOfTheLinearisedPileAllocatesNothing) {
  auto pile = std::make_unique<LinearisedPile>();
  pile->nodeCount = kMaxNodes;
  pile->h = 0.1;
  for (int i = 1; i <= kMaxNodes; ++i) {
    pile->EI(i) = 1.0e6;
    pile->Es(i) = 2.0e4;
  }
  pile->headFixity = kBucklingShearRotationalStiffness;
  pile->rotationalStiffness = 1.0e5;
  const long before = gAllocations.load();
  const CriticalThrust t = CriticalThrustOf(*pile, 1.0e3);
  const long after = gAllocations.load();
  EXPECT_EQ(CriticalVerdict::Found, t.verdict);
  EXPECT_EQ(before, after);
}

// The neutral-axis searches of a moment-curvature curve: a drilled shaft through cracking,
// yield and crushing.
TEST(SolverAllocation, MomentCurvatureCurveAllocatesNothing) {
  const SectionAnalysis a =
      InitializeSectionAnalysis(PrepareSection(testing::DrilledShaft(36.0, 12, 1.128, 1.0),
                                               UnitSystem::UsCustomary));
  ASSERT_EQ(a.error, SectionError::None);
  auto curve = std::make_unique<MomentCurvatureCurve>();
  testing::CollectingDiagnostics diag;
  const long before = gAllocations.load();
  const bool ok = ComputeMomentCurvatureCurve(a, 150.0, curve.get(), diag);
  const long after = gAllocations.load();
  ASSERT_TRUE(ok);
  EXPECT_GT(curve->pointCount, 40);
  EXPECT_EQ(before, after);
}

}  // namespace
}  // namespace quorv
