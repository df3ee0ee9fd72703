// The analysis-control blocks, the LRFD blocks with the factored loads, and the conversion of US
// customary input to computation units.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "read_harness.h"

namespace quorv {
namespace {

using testing::Options;
using testing::ReadInput;

// The batter comes out as 15π/180 ≈ 0.2617994 rad, and slope minus batter as its negative, so the
// slope read here is 0.
TEST(BatterAndSlopeBlock, DegreesToRadians) {
  ReadInput r(Options("USCS") + "PILE BATTER AND SLOPE\n0\n15\nEND\n");
  ASSERT_TRUE(r.ok) << r.both();
  EXPECT_NEAR(0.2617994, r.problem().pileBatterAngle, 1e-7);
  EXPECT_NEAR(-0.2617994, r.problem().slopeMinusBatter, 1e-7);
}

TEST(ControlBlocks, LinesConsumed) {
  // Each block is followed directly by END: a block that read too few lines leaves a data line
  // to the dispatcher (error 99), one that read too many reads END as a number (error 91).
  struct Case {
    const char* options;
    const char* block;
  };
  // Each case pairs the option that switches a block on with a block that gives exactly the lines
  // it needs.
  const Case cases[] = {
      {"UsePYModifiers NO\n", "GROUPEFF\n3\n"},
      {"UsePYModifiers YES\n", "GROUP EFFECT FACTORS\n2\n1 0 0.8 1\n2 30 1 1\n"},
      {"", "FOUNDATION STIFFNESS\n1\n20\n0\n"},
      {"", "FOUNDATION STIFFNESS\n2\n20\n1\n2.5\n0.01\n"},
      {"ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n4\n0.1\n0.5\n1.0\n2.0\n100\n"},
      {"ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n1\n0\n10\n5\n0.01\n0\n"},
      {"ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n0\n20\n100\n0\n0\n0\n5e6\n"},
      {"", "TIP SHEAR\n2\n1 0 0\n2 1 5000\n"},
      {"", "TIP SHEAR\n0\n"},
      {"PrintPYCurves NO\n", "DEPTHS OF PRINTED P-Y CURVES\n"},
  };
  for (const Case& c : cases) {
    ReadInput r(Options("USCS", c.options) + c.block + "END\n");
    EXPECT_TRUE(r.ok) << c.block << r.both();
  }
  // The second form of the block reads one more value than the first, here a maximum rotation of
  // 0.01 given last.
  ReadInput k(Options("USCS") + "FOUNDATION STIFFNESS\n2\n20\n1\n2.5\n0.01\nEND\n");
  EXPECT_DOUBLE_EQ(0.01, k.problem().kMatrix.kMatrixMaxRotation);
  // pushoverDeflections is indexed from 1: the fourth of the four deflections is 2.0, and the
  // axial thrust of 100 follows them.
  ReadInput push(Options("USCS", "ComputePushover YES\n") +
                 "PILE PUSHOVER ANALYSIS DATA\n0\n2\n4\n0.1\n0.5\n1.0\n2.0\n100\nEND\n");
  EXPECT_DOUBLE_EQ(2.0, push.problem().pushover.pushoverDeflections(4));
  EXPECT_DOUBLE_EQ(100.0, push.problem().pushover.pushoverAxialThrust);
}

// Counts beyond a table's size are all refused with code 192; only a distinctive part of each
// report is searched for.
TEST(ControlBlocks, CountsBeyondTheTables) {
  struct Case {
    const char* options;
    const char* block;
    const char* text;
  };
  // The K-matrix case shows the full heading of the report; the others match one line of it or a
  // fragment.
  const Case cases[] = {
      {"", "FOUNDATION STIFFNESS\n1\n102\n0\n",
       "**** INPUT ERROR ****\nProblem:  The number of point for K matrix  = 102 and exceeds the "
       "maximum of 101\n"},
      {"ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n150\n",
       "Problem:  The number of pushover steps = 150 and exceeds the maximum of 101"},
      {"ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n0\n102\n",
       "Problem:  The number of pile buckling steps = 102 and exceeds the maximum of 101"},
      {"ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n-4\n",
       "gives -4 pushover steps"},
      {"", "TIP SHEAR\n51\n", "gives 51 tip shear points"},
      {"UsePYModifiers YES\n", "GROUPEFF\n81\n", "gives 81 p-y modifier points"},
      {"PrintPYCurves YES\n", "DEPTHS OF PRINTED P-Y CURVES\n101\n",
       "gives 101 printed p-y depths"},
  };
  for (const Case& c : cases) {
    ReadInput r(Options("USCS", c.options) + c.block + "END\n");
    EXPECT_EQ(192, r.code()) << c.block;
    EXPECT_NE(std::string::npos, r.report().find(c.text)) << c.block << r.report();
  }
}

// 60 and 60.0000001 count as one depth, so four depths give three, sorted as 60, 120 and 240; slot
// 4 keeps 0.
TEST(PrintedPyDepthsBlock, SortedWithoutRepeats) {
  ReadInput r(Options("USCS", "PrintPYCurves YES\n") +
              "DEPTHS OF PRINTED P-Y CURVES\n4\n1 120\n2 60\n3 60.0000001\n4 240\nEND\n");
  ASSERT_TRUE(r.ok) << r.both();
  const ProblemState& p = r.problem();
  ASSERT_EQ(3, p.pyOutputDepthCount);
  EXPECT_DOUBLE_EQ(60.0, p.pyOutputDepths(1).depth);
  EXPECT_DOUBLE_EQ(120.0, p.pyOutputDepths(2).depth);
  EXPECT_DOUBLE_EQ(240.0, p.pyOutputDepths(3).depth);
  EXPECT_DOUBLE_EQ(0.0, p.pyOutputDepths(4).depth);
}

// Writes `count` loads numbered 1 upward in order, each with the same values, then appends
// `extra`.
std::string LrfdLoads(int count, const std::string& extra = "") {
  std::string text = "LRFD LOADS\n" + std::to_string(count) + "\n";
  for (int j = 1; j <= count; ++j) text += std::to_string(j) + " 1 10 0 100 0\n";
  return text + extra;
}

TEST(LrfdBlocks, CountsAndOrder) {
  struct Case {
    std::string block;
    int code;
    std::string text;
  };
  // 100 loads are accepted and 101 are refused with code 198.
  const Case cases[] = {
      {LrfdLoads(100), 0, ""},
      {LrfdLoads(101), 198,
       "***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is 101\nThis is "
       "outside of the valid range to 1 to 100\n"},
      {"LRFD LOADS\n0\n", 198, "Number of LRFD loads specified is 0"},
      {"LRFD LOADS\n2\n1 1 10 0 0 0\n3 1 10 0 0 0\n", 197,
       "Input appears to be out-of-order for LRFD loading\nInput load number is 3 and the expected "
       "load number is 2\n"},
      {"LRFD LOADS\n1\n1 1 10 0 0 1\n", 195,
       "Number of distributed load points for LRFD load number 1 is outside of the valid range of "
       "0 or 2 to 100.\nThe input number of distributed load points is 1\n"},
      {"LRFD LOADS\n1\n1 1 10 0 0 2\n1 0 5\n2 10 5\n", 0, ""},
      {"LRFD LOADS\n1\n1 1 10 0 0 2\n1 0 5\n3 10 5\n", 196,
       "Input appears to be out-of-order for LRFD distributed load 1\nInput distributed load "
       "point is 3\n and the expected point number is 2\n"},
      {"LRFD LOADS\n1\n1 1 10 0 0 60\n", 192, "gives 60 distributed-load points of one LRFD load"},
      {"LRFD LOADS\n1\n1 14 10 0 0 0\n", 137, "gives the load category 14 for LRFD load 1."},
      {"LRFD FACTORS AND CASES\n0\n", 194,
       "***** Input Data Error No. 94 *****\n\nNumber of LRFD load combinations outside of the "
       "valid range of 1 to 100.\nNumber of LRFD load combinations input is 0\n"},
      {"LRFD FACTORS AND CASES\n101\n", 194, "Number of LRFD load combinations input is 101"},
      {"LRFD FACTORS AND CASES\n2\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n"
       "2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nEmpty\n",
       172,
       "All input load factors for LRFD analysis are zero.\nThe number of the LRFD load "
       "combination in error is 2\n"},
  };
  // UseLRFD YES is switched on for every case so that the LRFD blocks are read.
  for (const Case& c : cases) {
    ReadInput r(Options("USCS", "UseLRFD YES\n") + c.block + "END\n");
    EXPECT_EQ(c.code, r.code()) << c.block;
    EXPECT_NE(std::string::npos, r.report().find(c.text)) << c.block << r.report();
  }
}

// The loads give H 10, 20 and 8, moments 1000, 2000 and 500, and axial 200, 300 and 100; loads 1
// and 2 are category 1 and load 3 is category 2.
TEST(LrfdBlocks, FactoredLoads) {
  const std::string loads =
      "LRFD LOADS\n3\n1 1 10 1000 200 0\n2 1 20 2000 300 0\n3 2 8 500 100 0\n";
  const std::string combos =
      "LRFD FACTORS AND CASES\n3\n"
      "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0 -1\nStrength I\n"
      "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.8\nStrength IV\n"
      "3 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.85 0.85\nStrength I again\n";
  ReadInput r(Options("USCS", "UseLRFD YES\n") + loads + combos + "END\n");
  ASSERT_TRUE(r.ok) << r.both();
  const ProblemState& p = r.problem();
  const LrfdFactoredLoads& f = p.lrfdFactored;
  EXPECT_DOUBLE_EQ(30.0, f.sumH(1));
  EXPECT_EQ(2, f.loadsInCategory(1));
  EXPECT_DOUBLE_EQ(1.25 * 30 + 1.75 * 8, f.factoredShear(1));  // 51.5
  // 1.25 * 3000 + 1.75 * 500 = 3750 + 875 = 4625.
  EXPECT_DOUBLE_EQ(1.25 * 3000 + 1.75 * 500, f.factoredMoment(1));
  EXPECT_DOUBLE_EQ(1.25 * 500 + 1.75 * 100, f.factoredAxial(1));
  // Combination 1 gives 0 and -1 as its resistance factors; both come out as 0.75.
  EXPECT_DOUBLE_EQ(0.75, p.lrfdCombinations(1).resistanceFactorMoment);
  EXPECT_DOUBLE_EQ(0.75, p.lrfdCombinations(1).resistanceFactorShear);
  EXPECT_EQ("Strength IV", p.lrfdCombinations(2).combinationName);
  EXPECT_EQ(1, f.cases(2).loadType);
  EXPECT_DOUBLE_EQ(0.9 * 30, f.cases(2).condition1);
  // Combination 2 factors category 1 only: 0.9 * 500 = 450.
  EXPECT_DOUBLE_EQ(0.9 * 500, f.cases(2).axialThrust);
  // Combinations 1 and 3 share their factored axial force: two thrust levels, in kips.
  ASSERT_EQ(2, p.lrfdAxialThrustSet.count);
  // Combination 2 gives 450 lb = 0.45 kips. Combinations 1 and 3 both give 1.25 * 500 + 1.75 * 100
  // = 800 lb = 0.8 kips, so there are two levels, ascending.
  EXPECT_DOUBLE_EQ(0.45, p.lrfdAxialThrustSet.values(1));
  EXPECT_DOUBLE_EQ(0.8, p.lrfdAxialThrustSet.values(2));
  // The thrust set of the conventional tables comes from the unfactored loads.
  EXPECT_EQ(3, p.axialThrustSet.count);
}

// Shear 100 and axial 1000 are rotated through the 10-degree batter; the distributed load runs
// from 4 at 0 to 6 at 10.
TEST(LrfdBlocks, BatterTurnsTheFactoredForces) {
  ReadInput r(Options("SI", "UseLRFD YES\n") + "PILE BATTER AND SLOPE\n0\n10\n" +
              "LRFD LOADS\n1\n1 1 100 0 1000 2\n1 0 4\n2 10 6\n"
              "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nService\nEND\n");
  ASSERT_TRUE(r.ok) << r.both();
  const double b = 10.0 * std::numbers::pi / 180.0;
  const LrfdFactoredLoads& f = r.problem().lrfdFactored;
  EXPECT_NEAR(100 * std::cos(b) + 1000 * std::sin(b), f.factoredShear(1), 1e-9);
  EXPECT_NEAR(-100 * std::sin(b) + 1000 * std::cos(b), f.factoredAxial(1), 1e-9);
  // Halfway between points (0, 4) and (10, 6), linear interpolation gives 5.
  EXPECT_DOUBLE_EQ(5.0, LrfdDistributedLoadAt(r.problem(), 1, 5.0));
  // Depth 11 lies beyond the last point, so the load there is 0.
  EXPECT_DOUBLE_EQ(0.0, LrfdDistributedLoadAt(r.problem(), 1, 11.0));
}

// US customary input: feet become inches (x12), pounds per cubic foot become per cubic inch
// (/1728), and pounds per square foot become psi (/144).
TEST(ConvertInputUnits, FeetAndPoundsPerSquareFootToInches) {
  const std::string sections =
      "SECTIONS\n2\n1\n4\n60\n0\n24\n0.5\n36000\n29000000\n2\n4\n20\n0\n24\n0.5\n36000\n"
      "29000000\n";
  const std::string soil =
      "SOIL LAYERS\n2\n1 -2 10\n115.2 720 0.01\n115.2 864 0.01\n10 10 80\n130 1000 5e5 50 5e-4\n"
      "130 1000 5e5 50 5e-4\n";
  ReadInput r(Options("USCS", "PrintPYCurves YES\nUseSoilMovement ONE\n") + sections + soil +
              "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5\nSOIL MOVEMENTS\n2\n1 0 1\n2 10 0\nEND\n");
  ASSERT_TRUE(r.ok) << r.both();
  // The flag is clear until the first conversion.
  EXPECT_FALSE(r.run->status.inputConvertedToComputationUnits);
  ConvertInputUnits(r.run->problem, &r.run->status.inputConvertedToComputationUnits);
  // The second call must change nothing: had it converted again, 720 would become 8640.
  ConvertInputUnits(r.run->problem,
                    &r.run->status.inputConvertedToComputationUnits);  // made once per run
  const ProblemState& p = r.problem();
  EXPECT_DOUBLE_EQ(720.0, p.sections(1).sectionLength);
  EXPECT_DOUBLE_EQ(720.0, p.sections(1).sectionBottom);
  EXPECT_DOUBLE_EQ(720.0, p.sections(2).sectionTop);
  // Sections of 60 ft and 20 ft give 80 ft = 960 in.
  EXPECT_DOUBLE_EQ(960.0, p.pileLength);
  EXPECT_DOUBLE_EQ(720.0, p.pileDiameterPoints(2).depth);
  EXPECT_DOUBLE_EQ(960.0, p.pileDiameterPoints(4).depth);
  // The ground surface at -2 ft becomes -24 in.
  EXPECT_DOUBLE_EQ(-24.0, p.groundSurfaceDepth);
  EXPECT_DOUBLE_EQ(120.0, p.soilLayers(1).layerBottom);
  EXPECT_DOUBLE_EQ(960.0, p.layerBoundaries(4));
  EXPECT_DOUBLE_EQ(960.0, p.layerBoundariesCopy(4));
  EXPECT_DOUBLE_EQ(115.2 / 1728.0, p.soilLayers(1).unitWeight(1));
  // 720 psf / 144 = 5 psi.
  EXPECT_DOUBLE_EQ(5.0, p.soilLayers(1).cohesion(1));
  EXPECT_DOUBLE_EQ(1000.0, p.soilLayers(2).cohesion(1));  // weak rock strength stays in psi
  EXPECT_DOUBLE_EQ(60.0, p.pyOutputDepths(1).depth);
  EXPECT_DOUBLE_EQ(120.0, p.soilMovementProfiles(0).points(2).depth);

  // SI input is left as read: the 60 of the section length stays 60.
  ReadInput si(Options("SI") + sections + "END\n");
  ConvertInputUnits(si.run->problem, &si.run->status.inputConvertedToComputationUnits);
  EXPECT_DOUBLE_EQ(60.0, si.problem().sections(1).sectionLength);
}

}  // namespace
}  // namespace quorv
