// The input checks the run makes before the analysis, joining the input to the soil-type table.
#include <gtest/gtest.h>

#include <string>

#include "input/input.h"
#include "pycurves/pycurves.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

// A pile in SI units on one layer of the given soil type, analysed under one load case or for
// its bending properties alone.
std::string PileOnSoilType(int code, bool bendingPropertiesOnly) {
  const std::string side = "10 50 0.01 0.5 3 35 1\n";
  return std::string("QUORVP9\nOPTIONS\nUnits SI\nComputeEIOnly ") +
         (bendingPropertiesOnly ? "YES" : "NO") +
         "\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.5\n"
         "PrintSummaryOnly YES\nEND OPTIONS\n"
         "SECTIONS\n1\n1\n11\n30\n3\n200000000\n914\n914\n19\n19\n53423\n53423\n5.3515E9\n"
         "5.3515E9\nSOIL LAYERS\n1\n" +
         std::to_string(code) + " 0 35\n" + side + side + "LOADING\n1\n1 1 300 150 500 1\nEND\n";
}

// A soil type without a p-y criterion stops a pile analysis with Input Data Error No. 58, but
// not a run of the bending properties alone, which computes no p-y curve.
TEST(InputSteps, SoilTypeWithoutCriterionStopsOnlyAPileAnalysis) {
  int code = 0;
  for (int c = 1; c <= kSoilTypeCount && code == 0; ++c) {
    const SoilTypeRow* row = FindSoilType(c);
    // Types whose property lines take another shape than the one written here are passed over.
    const bool usualLines = c != SoilCode(SoilType::FrzSoil) && c != SoilCode(SoilType::UserPy) &&
                            c != SoilCode(SoilType::MassRock);
    if (row != nullptr && CriterionMissing(*row) && usualLines) code = c;
  }
  if (code == 0) GTEST_SKIP() << "every soil type with property lines has its criterion";
  const testing::RunFiles pile = testing::RunInputText(PileOnSoilType(code, false));
  EXPECT_EQ(100 + kErrNoPyCriterion, pile.result) << pile.report;
  const testing::RunFiles bending = testing::RunInputText(PileOnSoilType(code, true));
  EXPECT_EQ(0, bending.result) << bending.report;
  EXPECT_EQ(std::string::npos, bending.report.find("Input Data Error No. 58"));
}

}  // namespace
}  // namespace quorv
