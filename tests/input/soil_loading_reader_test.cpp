// The SOIL LAYERS, LOADING and SOIL MOVEMENTS blocks and the axial thrust set.
#include <gtest/gtest.h>

#include <string>

#include "read_harness.h"

namespace quorv {
namespace {

using testing::Options;
using testing::ReadInput;

// These tests feed the input reader whole input texts, each built from an options header and one
// or more blocks. They then check either the numeric code the read returns and its message, or the
// values stored in the problem state. Every case builds a fresh ReadInput, so nothing carries over
// between reads. The cases cover the top soil layer's depth range, how many property lines each
// soil type consumes, and refused codes and counts. They also cover load lines, distributed-load
// and soil-movement profiles, and the sorted set of distinct axial thrusts.
TEST(SoilLayersBlock, LayerOneGeometry) {
  struct Case {
    const char* depths;
    int code;
    double groundSurfaceDepth;
  };
  // With a top layer starting at -24, a bottom of 0 or -5 is refused with 161, while a bottom of
  // 12 is accepted and puts the ground surface at that top, -24. A top of 0 leaves the ground
  // surface at 0.
  const Case cases[] = {
      {"-24 0", 161, 0.0},
      {"-24 -5", 161, 0.0},
      {"-24 12", 0, -24.0},
      {"0 120", 0, 0.0},
  };
  for (const Case& c : cases) {
    ReadInput r(Options("USCS") + "SOIL LAYERS\n1\n6 " + c.depths +
                "\n115 30 90\n115 32 90\nEND\n");
    EXPECT_EQ(c.code, r.code()) << c.depths;
    if (c.code != 0) {
      EXPECT_NE(std::string::npos,
                r.messages().find("\n**** INPUT ERROR NO. 61 ****\n\nThere is an error in the "
                                  "definition of the depth range for the top soil layer.\n"))
          << r.messages();
      // A refused read is checked only through its message, not through problem state.
      continue;
    }
    EXPECT_DOUBLE_EQ(c.groundSurfaceDepth, r.problem().groundSurfaceDepth) << c.depths;
  }
}

TEST(SoilLayersBlock, PropertyLinesConsumedByType) {
  // Each layer is followed by a second layer whose values show the first read exactly its lines.
  struct Case {
    const char* layer;
  };
  const Case cases[] = {
      {"8 0 10\n110\n112\n"},                                   // Liq Sand: one value a line
      {"17 0 10\n110 5\n0 0\n0.1 50\n0.2 80\n0.5 100\n1 110\n"  // User p-y, 5 points top
       "112 5\n0 0\n0.1 60\n0.2 90\n0.5 110\n1 120\n"},         //   and 5 at the bottom
      {"18 0 10\n"},                                            // Frz Soil: no lines
      {"13 0 10\n150 5000 3 0.25 50 2e6 1e6\n150 5000 3 0.25 50 2e6 1e6\n"},  // MassRock: 7 values
  };
  for (const Case& c : cases) {
    ReadInput r(Options("USCS") + "SOIL LAYERS\n2\n" + c.layer +
                "1 10 40\n105 800 0.01\n106 900 0.01\nEND\n");
    ASSERT_TRUE(r.ok) << c.layer << r.both();
    const ProblemState& p = r.problem();
    EXPECT_EQ(2, p.layerCount);
    EXPECT_EQ(1, p.soilLayers(2).soilType);
    EXPECT_DOUBLE_EQ(900.0, p.soilLayers(2).cohesion(2)) << c.layer;
    // Two layers give four stored boundaries, and the last one is layer 2's bottom at 40.
    EXPECT_EQ(4, p.layerBoundaryCount);
    EXPECT_DOUBLE_EQ(40.0, p.layerBoundaries(4));
  }
  // Read alone, the user p-y layer's second curve is its bottom one: five points, a last p of 120,
  // and the layer bottom of 10 as its depth.
  ReadInput userPy(Options("USCS") + "SOIL LAYERS\n1\n" + cases[1].layer + "END\n");
  const SoilLayer& layer = userPy.problem().soilLayers(1);
  EXPECT_EQ(5, layer.userPyCurve(2).pointCount);
  EXPECT_DOUBLE_EQ(120.0, layer.userPyCurve(2).p(5));
  EXPECT_DOUBLE_EQ(10.0, layer.userPyCurve(2).depth);
}

TEST(SoilLayersBlock, RefusedCodesAndCounts) {
  struct Case {
    const char* body;
    int code;
    const char* text;
  };
  // Type codes 0 and 19 fall outside the accepted range (136). Layer counts of 41 and -1 and p-y
  // point counts of 1 and 51 all give 192, the same code used below for too many load cases and
  // profile points.
  const Case cases[] = {
      {"1\n19 0 10\n", 136, "gives the soil type code 19 for layer 1."},
      {"1\n0 0 10\n", 136, "gives the soil type code 0 for layer 1."},
      {"41\n", 192, "gives 41 soil layers."},
      {"-1\n", 192, "gives -1 soil layers."},
      {"1\n17 0 10\n110 1\n", 192, "gives 1 points of a user-input p-y curve."},
      {"1\n17 0 10\n110 51\n", 192, "gives 51 points of a user-input p-y curve."},
  };
  for (const Case& c : cases) {
    ReadInput r(Options("USCS") + "SOIL LAYERS\n" + c.body + "END\n");
    EXPECT_EQ(c.code, r.code()) << c.body;
    EXPECT_NE(std::string::npos, r.report().find(c.text)) << c.body << r.report();
  }
}

TEST(LoadingBlock, LoadLinesAndTopDeflectionFlags) {
  // A load line gives the case number, load type, two conditions, axial thrust and the
  // top-deflection flag. Only a flag of 1 turns computeTopYvsLength off.
  ReadInput r(Options("USCS") + "LOADING\n3\n1 1 1000 0 5000 1\n2 4 0.5 0 0 0\n3 2 7 0 0 2\nEND\n");
  ASSERT_TRUE(r.ok) << r.both();
  const ProblemState& p = r.problem();
  EXPECT_EQ(3, p.loadCaseCount);
  EXPECT_FALSE(p.loadCases(1).computeTopYvsLength);  // flag 1
  EXPECT_TRUE(p.loadCases(2).computeTopYvsLength);   // flag 0
  EXPECT_TRUE(p.loadCases(3).computeTopYvsLength);   // any other flag
  EXPECT_EQ(4, p.loadCases(2).loadType);
  EXPECT_DOUBLE_EQ(0.5, p.loadCases(2).condition1);
  ReadInput bad(Options("USCS") + "LOADING\n1\n1 6 1000 0 0 1\nEND\n");
  EXPECT_EQ(138, bad.code());
  EXPECT_NE(std::string::npos, bad.report().find("gives the load type 6 for load case 1."));
  // A count of 101 load cases is refused before any load line is read.
  ReadInput many(Options("USCS") + "LOADING\n101\nEND\n");
  EXPECT_EQ(192, many.code());
}

TEST(LoadingBlock, DistributedLoads) {
  struct Case {
    const char* units;
    const char* option;
    const char* lines;
    int profile;
    double depth2;  // stored depth of point 2 of the profile
  };
  // With ONE, the single profile is at index 0; with ALL, profiles are indexed by load case and
  // each may have 0 points. USCS depths are read in feet and stored in inches, so 10 becomes 120
  // and 3 becomes 36.
  const Case cases[] = {
      {"USCS", "ONE", "2\n1 0 5\n2 10 5\n", 0, 120.0},     // feet to inches
      {"SI", "ONE", "2\n1 0 5\n2 10 5\n", 0, 10.0},        // metres as read
      {"USCS", "ALL", "2\n1 0 5\n2 10 5\n0\n", 1, 120.0},  // one profile per case
      {"USCS", "ALL", "0\n2\n1 0 1\n2 3 1\n", 2, 36.0},
  };
  for (const Case& c : cases) {
    ReadInput r(Options(c.units, std::string("UseDistributedLoading ") + c.option + "\n") +
                "LOADING\n2\n1 1 1000 0 0 1\n2 1 500 0 0 1\n" + c.lines + "END\n");
    ASSERT_TRUE(r.ok) << c.lines << r.both();
    EXPECT_DOUBLE_EQ(c.depth2, r.problem().distLoadProfiles(c.profile).points(2).depth) << c.lines;
    EXPECT_EQ(2, r.problem().distLoadProfiles(c.profile).pointCount);
  }
  // With the option off no distributed-load lines follow the load lines.
  ReadInput off(Options("USCS", "UseDistributedLoading NO\n") +
                "LOADING\n1\n1 1 1 0 0 1\n2\nEND\n");
  // The line "2" is then read where no distributed-load count is expected, and the read fails with
  // 199.
  EXPECT_EQ(199, off.code());
  ReadInput many(Options("USCS", "UseDistributedLoading ONE\n") +
                 "LOADING\n1\n1 1 1 0 0 1\n51\nEND\n");
  EXPECT_EQ(192, many.code());
}

TEST(SoilMovementsBlock, CountsAndMillimetres) {
  struct Case {
    int count;
    int code;
  };
  // Counts of 2 and 100 are accepted; 1 and 101 are refused with 53's message and code 153.
  const Case cases[] = {{1, 153}, {2, 0}, {100, 0}, {101, 153}};
  for (const Case& c : cases) {
    std::string lines = std::to_string(c.count) + "\n";
    // Data lines are written only for accepted counts. Line i gives depth i-1 and a movement of
    // 25, which SI reads as millimetres and stores as 0.025.
    for (int i = 1; i <= c.count && c.code == 0; ++i) {
      lines += std::to_string(i) + " " + std::to_string(i - 1) + " 25\n";
    }
    ReadInput r(Options("SI", "UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n" + lines + "END\n");
    EXPECT_EQ(c.code, r.code()) << c.count;
    if (c.code == 0) {
      EXPECT_DOUBLE_EQ(0.025, r.problem().soilMovementProfiles(0).points(2).value);
      EXPECT_EQ(c.count, r.problem().soilMovementProfiles(0).pointCount);
    } else {
      EXPECT_NE(std::string::npos,
                r.messages().find("**** Input Data Error No. 53 ****\n\nNumber of lines specified "
                                  "for soil movement data = " +
                                  std::to_string(c.count) +
                                  "\nThe number of lines of soil movement data cannot be less "
                                  "than 2 or exceed 100.\n"));
    }
  }
  // With ALL, each load case reads its own profile, indexed from 1. In USCS the depth 20 and the
  // value 1 are stored as read, unlike the distributed-load depths.
  ReadInput perCase(Options("USCS", "UseSoilMovement ALL\n") +
                    "LOADING\n2\n1 1 1 0 0 1\n2 1 1 0 0 1\n"
                    "SOIL MOVEMENTS\n2\n1 0 1\n2 10 0\n2\n1 0 2\n2 20 0\nEND\n");
  ASSERT_TRUE(perCase.ok) << perCase.both();
  EXPECT_DOUBLE_EQ(20.0, perCase.problem().soilMovementProfiles(2).points(2).depth);
  EXPECT_DOUBLE_EQ(1.0, perCase.problem().soilMovementProfiles(1).points(1).value);
}

TEST(AxialThrustSet, SortedDistinctInKips) {
  // Thrusts of 100000, 50000 and 100000 lb become 50 and 100 kips: the duplicate is merged and the
  // values are sorted ascending.
  ReadInput r(Options("USCS") +
              "LOADING\n3\n1 1 1 0 100000 1\n2 1 1 0 50000 1\n3 1 1 0 100000 1\nEND\n");
  const AxialThrustSet& set = r.problem().axialThrustSet;
  ASSERT_EQ(2, set.count);
  EXPECT_DOUBLE_EQ(50.0, set.values(1));
  EXPECT_DOUBLE_EQ(100.0, set.values(2));
  // SI thrusts are stored as read, and the negative one sorts first.
  ReadInput si(Options("SI") + "LOADING\n2\n1 1 1 0 300 1\n2 1 1 0 -20 1\nEND\n");
  EXPECT_DOUBLE_EQ(-20.0, si.problem().axialThrustSet.values(1));
  EXPECT_DOUBLE_EQ(300.0, si.problem().axialThrustSet.values(2));
  // Bending properties only: the AXIAL THRUST LOADS values, not the LRFD loads.
  ReadInput eiOnly(Options("USCS", "ComputeEIOnly YES\nUseLRFD YES\n") +
                   "LRFD LOADS\n1\n1 1 10 0 999000 0\n"
                   "AXIAL THRUST LOADS\n2\n1 300000\n2 100000\nEND\n");
  // The LRFD load's 999000 does not appear. The two AXIAL THRUST LOADS values, 300000 and 100000,
  // are converted and sorted into 100 and 300.
  ASSERT_TRUE(eiOnly.ok) << eiOnly.both();
  const AxialThrustSet& fromInput = eiOnly.problem().axialThrustSet;
  ASSERT_EQ(2, fromInput.count);
  EXPECT_DOUBLE_EQ(100.0, fromInput.values(1));
  EXPECT_DOUBLE_EQ(300.0, fromInput.values(2));
}

}  // namespace
}  // namespace quorv
