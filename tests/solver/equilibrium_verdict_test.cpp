// The verdict of the equilibrium check: limits scaled to the case, the warning for a solution
// that truly does not balance, and the run's result whenever the warning is written.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/format.h"
#include "engine/messages.h"
#include "report/solver_messages.h"
#include "solver/solver.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

using testing::MemoryPlatform;
using testing::RunFiles;
using testing::RunInputText;

TEST(EquilibriumVerdict, LimitsAreTheLargerOfAFloorAndAFractionOfTheCase) {
  struct Case {
    const char* what;
    int units;
    double maxMoment, maxShear;  // of the case
    double momentImbalance, forceImbalance;
    bool within;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      // A light case keeps the absolute floors: 1 lb-in and 1 lb; 0.00011298 kN-m and 0.0044482 kN.
      {"US floor", kUnitsUsCustomary, 1000.0, 10.0, 0.99, 0.99, true},
      {"US moment past floor", kUnitsUsCustomary, 1000.0, 10.0, -1.01, 0.0, false},
      {"US force past floor", kUnitsUsCustomary, 1000.0, 10.0, 0.0, 1.01, false},
      {"SI floor", kUnitsSi, 10.0, 5.0, 0.00011, -0.0044, true},
      {"SI moment past floor", kUnitsSi, 10.0, 5.0, 0.00012, 0.0, false},
      {"SI force past floor", kUnitsSi, 10.0, 5.0, 0.0, 0.0045, false},
      // The short rigid shaft of the report: 2.4E-04 kN-m against a largest moment of 462 kN-m,
      // and the head-shear rounding of such a shaft, 1E-2 kN against 780 kN.
      {"SI rigid shaft", kUnitsSi, -462.0, 780.0, 2.4e-4, 1.0e-2, true},
      {"SI moment past 1E-6 |M|", kUnitsSi, -462.0, 780.0, 4.7e-4, 0.0, false},
      {"SI force past 1E-4 |V|", kUnitsSi, -462.0, 780.0, 0.0, -0.079, false},
      {"US large case", kUnitsUsCustomary, 2.0e7, -1.0e5, 19.0, 9.0, true},
      {"US large case, moment", kUnitsUsCustomary, 2.0e7, -1.0e5, 21.0, 9.0, false},
      {"not a number", kUnitsSi, 462.0, 780.0, nan, 0.0, false},
      {"force not a number", kUnitsSi, 462.0, 780.0, 0.0, nan, false},
  };
  for (const Case& c : cases) {
    CaseMaxima maxima;
    maxima.maxMoment = c.maxMoment;
    maxima.maxShear = c.maxShear;
    EquilibriumCheck check;
    check.maxMomentImbalance = c.momentImbalance;
    check.maxForceImbalance = c.forceImbalance;
    EXPECT_EQ(c.within, EquilibriumWithinLimit(check, maxima, c.units)) << c.what;
  }
}

// The tally of the equilibrium warning outlives the start of the next load case; the others are
// cleared as before, so the summary of other kinds still speaks of the last case.
TEST(EquilibriumVerdict, WarningOutlivesTheNextLoadCase) {
  MemoryPlatform platform;
  RunContext run(platform);
  RecordWarning(run, -kWarnSolutionImbalance);
  RecordWarning(run, -318);
  ClearWarningTallies(run);
  EXPECT_EQ(1, run.status.warnings.tally(kWarnSolutionImbalance));
  EXPECT_EQ(0, run.status.warnings.tally(318));
  EXPECT_EQ(-kWarnSolutionImbalance, WarningResult(run));
}

// ---- Whole runs ---------------------------------------------------------------------------------

// A solid concrete shaft (E = 25 GPa) of `diameterMm`, `lengthM` long, in one elastic-subgrade
// layer of modulus k [kN/m3], SI units: an elastic section of the shaft's area and inertia, its
// outline the square around it (width and depth one diameter).
std::string ShaftInput(double lengthM, int diameterMm, int increments, double k,
                       const std::string& loads, int loadCount) {
  const double d = diameterMm;
  const double area = 3.14159265358979 * d * d / 4.0;
  const double inertia = 3.14159265358979 * d * d * d * d / 64.0;
  const std::string a = FormatF0(area, 1);
  const std::string i = FormatE(inertia, 20, 10);
  return "QUORVP9\nTITLE\nShort rigid shaft\n\n\n\n\n"
         "OPTIONS\nUnits SI\nUseLRFD NO\nComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\n"
         "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
         "ComputePushover NO\nComputePileBuckling NO\nNumberPileIncrements\n" +
         std::to_string(increments) +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\nConvergenceTolerance\n2.54E-7\n"
         "PrintPYCurves NO\nPrintSummaryOnly NO\n10\nPrintNarrowReport NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n" +
         FormatF0(lengthM, 3) + "\n1\n25000000\n" + std::to_string(diameterMm) + "\n" +
         std::to_string(diameterMm) + "\n" + std::to_string(diameterMm) + "\n" +
         std::to_string(diameterMm) + "\n" + a + "\n" + a + "\n" + i + "\n" + i +
         "\nSOIL LAYERS\n1\n16 0 " + FormatF0(lengthM + 5.0, 3) + "\n10 " + FormatF0(k, 1) +
         "\n10 " + FormatF0(k, 1) + "\nLOADING\n" + std::to_string(loadCount) + "\n" + loads +
         "END\n";
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++n;
  }
  return n;
}

// The case of the report: a short rigid shaft in SI units, 4 m long and 1.2 m wide, on an
// elastic subgrade with 400 increments, loaded to a largest moment of about 440 kN-m. Its
// solution balances to rounding; the fixed 1 lb-in limit called it a possible solution error.
TEST(EquilibriumVerdict, ShortRigidShaftIsNoFalseAlarm) {
  const RunFiles out = RunInputText(ShaftInput(4.0, 1200, 400, 20000.0, "1 1 750 0 0 1\n", 1));
  EXPECT_EQ(0, out.result);
  EXPECT_EQ(1, Count(out.report, std::string(kTextOutputVerified)));
  EXPECT_EQ(0, Count(out.report, "Possible Solution Error"));
  EXPECT_EQ(0, Count(out.messages, "Possible Solution Error"));
  EXPECT_EQ(0, Count(out.report, "Summary of Warning Messages"));
}

// A 2.5 m shaft only 4 m long in very soft soil, with the largest number of increments: the
// pile is so much stiffer than the soil that the head shear, a third difference of nearly equal
// deflections, loses its accuracy, and the check truly fails. A second, clean load case follows;
// the warning of the first one still decides the result of the run.
TEST(EquilibriumVerdict, RealImbalanceIsWarnedAndDecidesTheResult) {
  const std::string loads = "1 1 500 0 0 1\n2 4 0.0001 0 0 1\n";
  const RunFiles out = RunInputText(ShaftInput(4.0, 2500, 500, 2000.0, loads, 2));
  EXPECT_EQ(-kWarnSolutionImbalance, out.result);
  EXPECT_EQ(1, Count(out.report, std::string(kTextImbalanceBannerReportSi) + "\n"));
  EXPECT_EQ(1, Count(out.messages, std::string(kTextImbalanceBannerMessagesSi) + "\n"));
  EXPECT_EQ(1, Count(out.report, std::string(kTextOutputVerified)));  // the second case
  EXPECT_EQ(1, Count(out.report, "The following warning was reported 1 times"));
  EXPECT_EQ(0, Count(out.report, "No error or warning messages were generated by this analysis."));
}

}  // namespace
}  // namespace quorv
