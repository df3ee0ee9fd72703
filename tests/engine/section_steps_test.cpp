// The section analysis as a step of the run: EI-only runs end to end (report block, plot-file
// order, thrust filtering, curve-file numbering, the moment-curvature warnings of the summary),
// the tables of the elastic, elastic-plastic and user-curve kinds, the secant EI lookup of the
// pile iteration, and the total-strain reading of prestressed sections.
#include "engine/section_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "section/secant_stiffness.h"
#include "section/section_fixtures.h"
#include "support/collecting_diagnostics.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

using testing::MemoryPlatform;
using testing::RunInputText;
using testing::SquarePrestressed;

constexpr UnitSystem kUs = UnitSystem::UsCustomary;

// ---- Input texts -----------------------------------------------------------------------------

std::string EIOnlyInput(const std::string& sections, const std::string& thrusts) {
  return "QUORVP9\nTITLE\nSection test\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n"
         "PrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\nSECTIONS\n" +
         sections + "AXIAL THRUST LOADS\n" + thrusts + "END\n";
}

// The 36 in shaft of the example: 12 bars of 1 in^2 on a circle, f'c 4000 psi, fy 60000 psi.
std::string Shaft36(int n) {
  return std::to_string(n) +
         "\n1\n60\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n"
         "1.128\n1.0\n3.0\n0\n";
}

std::string Pipe24(int n) { return std::to_string(n) + "\n4\n30\n0\n24\n0.5\n36000\n29000000\n"; }

// Thrusts in lb, numbered in order.
std::string Thrusts(const std::vector<double>& lb) {
  std::string text = std::to_string(lb.size()) + "\n";
  for (std::size_t i = 0; i < lb.size(); ++i) {
    text += std::to_string(i + 1) + " " + std::to_string(lb[i]) + "\n";
  }
  return text;
}

// The plot-file label of a line (from column 105).
std::string Label(const std::string& line) { return line.size() > 104 ? line.substr(104) : ""; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// ---- EI-only runs ----------------------------------------------------------------------------

TEST(SectionEIOnlyRun, ReportBlockAndPlotLinesInOrder) {
  const testing::RunFiles r =
      RunInputText(EIOnlyInput("1\n" + Shaft36(1), Thrusts({0.0, 500000.0, 1000000.0})));
  ASSERT_EQ(r.result, 0) << r.report;
  for (const char* part :
       {"Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness",
        "Axial thrust force values were determined from input values",
        "Number of Pile Sections Analyzed = 1", "Pile Section No. 1:\n-------------------\n",
        "Dimensions and Properties of Drilled Shaft (Bored Pile):",
        "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4139.978 kips",
        "Concrete Properties:",
        "Number of Axial Thrust Force Values Determined from Input Data = 3",
        "Axial Thrust Force =    500.000 kips",
        "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1"}) {
    EXPECT_TRUE(Contains(r.report, part)) << part;
  }
  EXPECT_TRUE(Contains(r.messages,
                       "Start computing nonlinear bending stiffness of EI only section 1\n"
                       "Completed computing nonlinear bending stiffness of EI only section 1\n"));

  // Line 1, Line 2, Line 3d, then per thrust a Line 4acd and its Line 5acd points, nothing else.
  const std::vector<std::string> plot = Lines(r.plot);
  ASSERT_GE(plot.size(), 4u);
  EXPECT_EQ(Label(plot[0]).rfind("Line 1 :", 0), 0u);
  EXPECT_EQ(Label(plot[1]), "Line 2 : Total number of sections");
  EXPECT_EQ(plot[2].substr(0, 5), "    3");
  EXPECT_EQ(Label(plot[2]), "Line 3d : Number of axial thrusts for EI-only computations");
  std::size_t i = 3;
  for (int k = 1; k <= 3; ++k) {
    ASSERT_LT(i, plot.size());
    EXPECT_EQ(Label(plot[i]),
              "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
              "(in-kips), Section 1, Thrust " +
                  std::to_string(k));
    const int points = std::stoi(plot[i].substr(0, 5));
    ASSERT_GT(points, 1);
    for (int p = 1; p <= points; ++p) {
      ASSERT_LT(i + p, plot.size());
      EXPECT_EQ(Label(plot[i + p]),
                "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, "
                "AxLd#=" +
                    std::to_string(k) + ", CurvPnt#=" + std::to_string(p));
    }
    i += static_cast<std::size_t>(points) + 1;
  }
  EXPECT_EQ(i, plot.size());
}

TEST(SectionEIOnlyRun, ThrustsOutsideTheCapacitiesAreDropped) {
  // Pt = -720 kips, Pn = 4139.978 kips: -1000 and 5000 kips fall outside; a capacity itself too.
  const testing::RunFiles r = RunInputText(
      EIOnlyInput("1\n" + Shaft36(1), Thrusts({-1000000.0, 0.0, 500000.0, -720000.0, 5000000.0})));
  ASSERT_EQ(r.result, 0) << r.report;
  EXPECT_TRUE(Contains(r.report,
                       "\nThe following computations were performed only for the axial thrust "
                       "values in the valid range.\n"));
  EXPECT_TRUE(
      Contains(r.report, "Number of Axial Thrust Force Values Determined from Input Data = 2\n"));
  EXPECT_TRUE(Contains(r.report, "      1                0.000\n      2              500.000\n"));
  EXPECT_TRUE(Contains(r.plot, "    2" + std::string(99, ' ') + "Line 3d"));
  EXPECT_FALSE(Contains(r.plot, "Thrust 3"));
}

TEST(SectionEIOnlyRun, CurveFilesFollowTheReportNameList) {
  // Two pipes at four thrusts: the file of section s at thrust k is name (s - 1) 4 + k.
  MemoryPlatform platform;
  platform.files["case.inp"] =
      EIOnlyInput("2\n" + Pipe24(1) + Pipe24(2), Thrusts({0.0, 100000.0, 200000.0, 300000.0}));
  std::string list;
  for (int i = 1; i <= 8; ++i) list += "curve" + std::to_string(i) + ".txt\n";
  platform.files["names.txt"] = list;
  RunRequest request;
  request.files = {"case.inp", "case.rpt", "case.plt", "case.msg", "", ""};
  request.reportNamesFile = "names.txt";
  ASSERT_EQ(RunAnalysis(platform, request), 0) << platform.files["case.rpt"];

  // The first row of file 7 is the first point of section 2 at thrust 3 (lb-in, rad/in); the
  // plot file carries the same point in in-kips.
  const std::vector<std::string> plot = Lines(platform.files["case.plt"]);
  std::string point;
  for (const std::string& line : plot) {
    if (Label(line).ends_with("Sect#=2, AxLd#=3, CurvPnt#=1")) point = line;
  }
  ASSERT_FALSE(point.empty());
  const double moment = std::stod(point.substr(0, 15)) * 1000.0;
  const double curvature = std::stod(point.substr(30, 15));
  ASSERT_EQ(platform.files.count("curve7.txt"), 1u);
  const std::vector<std::string> rows = Lines(platform.files["curve7.txt"]);
  ASSERT_FALSE(rows.empty());
  EXPECT_NEAR(std::stod(rows[0].substr(0, 15)), moment, 1e-6 * moment);
  EXPECT_NEAR(std::stod(rows[0].substr(15, 15)), curvature, 1e-6 * curvature);
  // Thrust 3 of 200 kips is lower on the pipe's yield surface: its curvature step is smaller
  // than that of thrust 1 (file 5 holds section 2 at thrust 1).
  const std::vector<std::string> first = Lines(platform.files["curve5.txt"]);
  EXPECT_GT(std::stod(first[0].substr(15, 15)), curvature);
}

// ---- Moment-curvature warnings in the run's summary ------------------------------------------

std::string EIOnlyInput(bool summaryOnly, const std::string& sections, const std::string& thrusts) {
  return "QUORVP9\nTITLE\nSection test\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n" +
         std::string(summaryOnly ? "PrintSummaryOnly YES\n" : "PrintSummaryOnly NO\n1\n") +
         "PrintNarrowReport NO\nEND OPTIONS\nSECTIONS\n1\n" + sections + "AXIAL THRUST LOADS\n" +
         thrusts + "END\n";
}

// A 48 in shaft with six #3 bars (0.66 in^2, 0.04 % steel): the bars yield at once and the top
// strain is still about 0.002 at the 150th curvature (1927 x 6.25e-7 rad/in).
const std::string kUnderReinforcedShaft48 =
    "1\n1\n60\n0\n48\n4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
    "Rebar in circle\n60000\n29000000\n6\n1\n0.375\n0.11\n3.0\n0\n";

// A 24 in square pile with four 0.5 in strands and 100 kips of prestress: the neutral axis
// rises above a tenth of the depth ("Z") at a top strain of about 0.001.
const std::string kLightlyPrestressedSquare24 =
    "1\n7\n50\n0\n24\n1\n6000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n4\n100000\n0.2\n3\n"
    "1\n";

TEST(SectionRunWarnings, TooManyPointsAndLowStrainCapacityReachTheSummary) {
  const std::string w305 =
      "The following warning was reported N times\n\n***** Warning *****\n\n"
      "Too many values were calculated for moment-curvature.\n"
      "This may indicate that the pile is too weak or is under-reinforced, \n"
      "where all reinforcing steel has yielded. Please examine your input \n"
      "data and increase the amount of steel reinforcement if necessary.\n";
  const std::string w355 =
      "The following warning was reported N times\n\n\n"
      "**** Warning - Possible Design Error ****\n\n"
      "Maximum moment capacity was reached at maximum compressive strains that are\n"
      "smaller than 0.003. This usually indicates that the pile section is under-\n"
      "reinforced. The user should carefully examine the moment-curve results to\n"
      "determine if additional reinforcement or higher prestressing force is needed\n"
      "to achieve the necessary moment capacity.\n\n";
  const auto times = [](std::string text, int n) {
    return text.replace(text.find(" N "), 3, " " + std::to_string(n) + " ");
  };
  const std::string tableWarning =
      "\nWarning: 150 values were calculated for moment-curvature for axial thrust K.\n\n"
      "This usually indicates that the pile is too weak or is under-reinforced,\n"
      "where all reinforcing steel has yielded.\n"
      "The input data should be examined and the amount of steel reinforcement \n"
      "should be increased if necessary.\n\n";
  const auto thrustNo = [&](int k) {
    std::string text = tableWarning;
    return text.replace(text.find(" K."), 3, " " + std::to_string(k) + ".");
  };

  struct Case {
    const char* name;
    bool summaryOnly;
    std::string section;
    std::vector<double> thrustsLb;
    int32_t result;
    int count305, count355;  // tallies in the summary; 0 = not reported
  };
  const Case cases[] = {
      // 150 points at no thrust: -305 alone (0.003 is not reached, but the thrust is 0).
      {"shaft, 0", false, kUnderReinforcedShaft48, {0.0}, -305, 1, 0},
      // At 100 kips the curve passes 0.003 but still needs 150 points: -305 twice.
      {"shaft, 0 and 100 kips", false, kUnderReinforcedShaft48, {0.0, 100000.0}, -305, 2, 0},
      // Under 10 kips both: two kinds give -300, the summary in ascending kind order.
      {"shaft, 10 kips", false, kUnderReinforcedShaft48, {10000.0}, -300, 1, 1},
      // Without curve tables the 150-point warning is not raised; -355 is, all the same.
      {"shaft, 10 kips, summary only", true, kUnderReinforcedShaft48, {10000.0}, -355, 0, 1},
      // The "Z" stop below 0.003: -355 under a thrust, nothing without one.
      {"prestressed, 10 kips", false, kLightlyPrestressedSquare24, {10000.0}, -355, 0, 1},
      {"prestressed, 0", false, kLightlyPrestressedSquare24, {0.0}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const testing::RunFiles r =
        RunInputText(EIOnlyInput(c.summaryOnly, c.section, Thrusts(c.thrustsLb)));
    EXPECT_EQ(r.result, c.result) << c.name << "\n" << r.report;
    const std::size_t at305 = r.report.find(times(w305, c.count305));
    const std::size_t at355 = r.report.find(times(w355, c.count355));
    EXPECT_EQ(at305 != std::string::npos, c.count305 > 0) << c.name;
    EXPECT_EQ(at355 != std::string::npos, c.count355 > 0) << c.name;
    if (c.count305 > 0 && c.count355 > 0) {
      EXPECT_LT(at305, at355) << c.name;
    }
    EXPECT_EQ(Contains(r.report, "Too many values"), c.count305 > 0) << c.name;
    EXPECT_EQ(Contains(r.report, "Possible Design Error"), c.count355 > 0) << c.name;
    // The table's own note follows every curve that used 150 points when the tables print.
    for (int k = 1; k <= c.count305; ++k) {
      EXPECT_TRUE(Contains(r.report, thrustNo(k))) << c.name << " thrust " << k;
    }
    if (c.count305 == 0) {
      EXPECT_FALSE(Contains(r.report, "Warning: 150 values")) << c.name;
    }
    EXPECT_EQ(Contains(r.messages,
                       "The analysis ended with one or more warning messages. See the output "
                       "report file for more details."),
              c.result != 0)
        << c.name;
  }
}

// ---- LRFD thrust checks ------------------------------------------------------------------------

// A 30 in shaft with ten #8 bars (f'c 4000 psi, fy 60000 psi) in sand over stiff clay, loaded by
// LRFD combinations: Pn = 0.85 x 4 (706.858 - 7.9) + 60 x 7.9 = 2850.458 kips, Pt = -474 kips.
std::string LrfdShaftInput(const std::string& lrfdBlocks) {
  return "QUORVP9\nTITLE\nLRFD thrust check\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD YES\n"
         "ComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
         "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nPrintPYCurves NO\n"
         "PrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
         "ComputeInteraction NO\nEND OPTIONS\nSECTIONS\n1\n1\n1\n"
         "35\n0\n30\n4000\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n10\n1\n"
         "1.0\n0.79\n3.0\n0\nSOIL LAYERS\n2\n7 0 12\n115 32 90\n115 34 90\n4 12 45\n"
         "60 1500 0.005\n60 2000 0.004\n" +
         lrfdBlocks + "END\n";
}

TEST(SectionLrfdThrustChecks, FactoredThrustsOutsideTheCapacitiesStopTheRun) {
  struct Case {
    const char* name;
    std::string lrfd;
    int32_t result;
    std::string block;  // from the two empty lines before the banner to the closing line
  };
  const Case cases[] = {
      {"compression: 1.25 x 3000 kips of dead load in combination 2",
       "LRFD LOADS\n1\n1 1 10000 0 3000000 0\nLRFD FACTORS AND CASES\n2\n"
       "1 0.5 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nLight\n"
       "2 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nHeavy\n",
       226,
       "\n\n**** Runtime Error No. 26 ****\n\n"
       "Problem:  The axial thrust loading for LRFD load case no. 2 exceeds the nominal axial "
       "compression capacity.\n"
       "          Factored axial thrust loading      =        3750.000 kips\n"
       "          Nominal axial compression capacity =        2850.458 kips\n\n"
       "Solution: Change the properties of the section to increase the axial structural "
       "capacity.\n\n"},
      {"compression in combination 1, listed before a lighter one: the message names it",
       "LRFD LOADS\n1\n1 1 10000 0 3000000 0\nLRFD FACTORS AND CASES\n2\n"
       "1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nHeavy\n"
       "2 0.5 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nLight\n",
       226,
       "\n\n**** Runtime Error No. 26 ****\n\n"
       "Problem:  The axial thrust loading for LRFD load case no. 1 exceeds the nominal axial "
       "compression capacity.\n"
       "          Factored axial thrust loading      =        3750.000 kips\n"
       "          Nominal axial compression capacity =        2850.458 kips\n\n"
       "Solution: Change the properties of the section to increase the axial structural "
       "capacity.\n\n"},
      {"tension: 1000 kips of uplift",
       "LRFD LOADS\n1\n1 1 10000 0 -1000000 0\nLRFD FACTORS AND CASES\n1\n"
       "1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nUplift\n",
       227,
       "\n\n**** Runtime Error No. 27 ****\n\n"
       "Problem:  The axial thrust load for LRFD load case no. 1 exceeds the nominal axial "
       "tension capacity.\n"
       "          Factored axial thrust load     =       -1000.000 kips\n"
       "          Nominal axial tensile capacity =        -474.000 kips\n\n"
       "Solution: Change the properties of the section to increase the axial structural "
       "capacity.\n\n"},
      {"within both: 0.9 x 3000 and -0.4 x 1000 kips",
       "LRFD LOADS\n2\n1 1 10000 0 3000000 0\n2 5 10000 0 -1000000 0\n"
       "LRFD FACTORS AND CASES\n2\n1 0.9 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nDead\n"
       "2 0 0 0 0 0.4 0 0 0 0 0 0 0 0 0.9 0.9\nWind uplift\n",
       0, ""},
  };
  for (const Case& c : cases) {
    const testing::RunFiles r = RunInputText(LrfdShaftInput(c.lrfd));
    EXPECT_EQ(r.result, c.result) << c.name << "\n" << r.report;
    const bool failed = c.result != 0;
    if (failed) {
      const std::string code = c.result == 226 ? "RUN00026" : "RUN00027";
      EXPECT_TRUE(Contains(r.report, c.block +
                                         "\n\nQuorv ended prematurely due to runtime error "
                                         "number " +
                                         code + "\n"))
          << c.name << "\n"
          << r.report;
      EXPECT_TRUE(Contains(r.messages, c.block)) << c.name << "\n" << r.messages;
    }
    // The thrust count line follows only a list that passed; no curve is computed after an error.
    EXPECT_EQ(Contains(r.report,
                       "Number of Axial Thrust Force Values Determined from LRFD "
                       "Pile-head Loadings = 2\n"),
              !failed)
        << c.name;
    EXPECT_EQ(Contains(r.report, "Summary of Results for Nominal (Unfactored) Moment Capacity"),
              !failed)
        << c.name;
  }
}

// ---- The same shaft in US customary and SI units --------------------------------------------

// Points of the curves from the plot file: Line 4acd (point count, thrust, Mn) opens a curve,
// its Line 5acd rows (moment, EI, curvature) follow.
struct PlottedCurve {
  double thrust = 0.0, Mn = 0.0;
  std::vector<double> moment, ei, curvature;
};

std::vector<PlottedCurve> PlottedCurves(const std::string& plot) {
  std::vector<PlottedCurve> curves;
  for (const std::string& line : Lines(plot)) {
    const std::string label = Label(line);
    if (label.starts_with("Line 4acd")) {
      curves.push_back(
          {std::stod(line.substr(15, 15)), std::stod(line.substr(30, 15)), {}, {}, {}});
    } else if (label.starts_with("Line 5acd") && !curves.empty()) {
      curves.back().moment.push_back(std::stod(line.substr(0, 15)));
      curves.back().ei.push_back(std::stod(line.substr(15, 15)));
      curves.back().curvature.push_back(std::stod(line.substr(30, 15)));
    }
  }
  return curves;
}

TEST(UnitSystems, ShaftInSiGivesTheUsCustomaryCurvesInSiUnits) {
  // The 36 in shaft (12 bars of 1 in^2, f'c 4000 psi, fy 60000 psi) at 0 and 500 kips, and the
  // same shaft converted exactly: 914.4 mm, 28.6512 mm bars of 645.16 mm^2, 76.2 mm cover,
  // stresses times 6.894757291 kPa/psi, 500 kips = 2224.11081 kN.
  constexpr double kKpaPerPsi = 6.894757291;
  constexpr double kKnPerKip = 4.4482216152605;
  constexpr double kMetrePerInch = 0.0254;
  const auto fixed = [](double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", v);
    return std::string(text);
  };
  const std::string us = "Units USCS\n";
  const std::string shaftSi = "1\n1\n18.288\n0\n914.4\n" + fixed(4000 * kKpaPerPsi) +
                              "\n19.05\nUse default concrete tensile strength\n"
                              "Use internal stress-strain curve for concrete\n"
                              "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" +
                              fixed(60000 * kKpaPerPsi) + "\n" + fixed(29.0e6 * kKpaPerPsi) +
                              "\n12\n1\n28.6512\n645.16\n76.2\n0\n";
  std::string siInput = EIOnlyInput("1\n" + shaftSi, "2\n1 0\n2 " + fixed(500 * kKnPerKip) + "\n");
  siInput.replace(siInput.find(us), us.size(), "Units SI\n");
  const testing::RunFiles rs = RunInputText(siInput);
  const testing::RunFiles ru =
      RunInputText(EIOnlyInput("1\n" + Shaft36(1), Thrusts({0.0, 500000.0})));
  ASSERT_EQ(ru.result, 0) << ru.report;
  ASSERT_EQ(rs.result, 0) << rs.report;

  const double momentFactor = kKnPerKip * kMetrePerInch;              // in-kips to kN-m
  const double eiFactor = kKnPerKip * kMetrePerInch * kMetrePerInch;  // kip-in^2 to kN-m^2
  const double curvatureFactor = 1.0 / kMetrePerInch;                 // rad/in to rad/m
  // The plot file holds 7 significant digits, each value rounded by up to 5e-7 of itself; the
  // two runs differ by at most 6.5e-7 (measured), all of it rounding.
  constexpr double kTolerance = 2e-6;
  const std::vector<PlottedCurve> cu = PlottedCurves(ru.plot);
  const std::vector<PlottedCurve> cs = PlottedCurves(rs.plot);
  ASSERT_EQ(cu.size(), 2u);
  ASSERT_EQ(cs.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_NEAR(cs[k].thrust, cu[k].thrust * kKnPerKip, kTolerance * (1.0 + cs[k].thrust)) << k;
    EXPECT_NEAR(cs[k].Mn, cu[k].Mn * momentFactor, kTolerance * cs[k].Mn) << k;
    ASSERT_EQ(cs[k].moment.size(), cu[k].moment.size()) << k;
    for (std::size_t p = 0; p < cu[k].moment.size(); ++p) {
      EXPECT_NEAR(cs[k].moment[p], cu[k].moment[p] * momentFactor, kTolerance * cs[k].moment[p])
          << k << " " << p;
      EXPECT_NEAR(cs[k].ei[p], cu[k].ei[p] * eiFactor, kTolerance * cs[k].ei[p]) << k << " " << p;
      EXPECT_NEAR(cs[k].curvature[p], cu[k].curvature[p] * curvatureFactor,
                  kTolerance * cs[k].curvature[p])
          << k << " " << p;
    }
  }
  // Mn in the summary: 9791.528 in-kips at no thrust is 1106.294 kN-m.
  EXPECT_TRUE(Contains(ru.report,
                       "   1                 0.000              9791.528           0.00300000\n"));
  EXPECT_TRUE(Contains(rs.report,
                       "   1                 0.000              1106.294           0.00300000\n"));

  // The SI report speaks SI throughout the section blocks.
  for (const char* part : {
           "Compressive Strength of Concrete                       =       27579. kPa\n",
           "Maximum Coarse Aggregate Size                          =     0.019050 m\n",
           "Axial Thrust Force =   2224.111 kN\n",
           "     rad/m         kN-m          kN-m2          m            m/m            m/m      "
           "     kPa           kPa        \n",
           "  No.              kN                   kN-m                 Strain\n",
           " No.    for Moment       kN-m           kN            kN-m        kN-m^2   \n",
       }) {
    EXPECT_TRUE(Contains(rs.report, part)) << part;
  }
  for (const char* usUnit : {"kips", "in-kip", "kip-in", "rad/in", "psi", "ksi", "inches"}) {
    EXPECT_FALSE(Contains(rs.report, usUnit)) << usUnit;
  }
}

// ---- Elastic, elastic-plastic and user-curve tables ----------------------------------------

struct SectionRun {
  MemoryPlatform platform;
  std::unique_ptr<RunContext> run = std::make_unique<RunContext>(platform);
  SectionRun() {
    run->problem.options.IUNITS = kUnitsUsCustomary;
    run->problem.options.i_Analysis_Type = kAnalysisEIOnly;
    run->problem.axialThrustSet.count = 2;
    run->problem.axialThrustSet.values(1) = 0.0;
    run->problem.axialThrustSet.values(2) = 100.0;
  }
  PileSection& Add(int kind) {
    PileSection& s = run->problem.sections(++run->problem.sectionCount);
    s.sectionKind = kind;
    return s;
  }
};

TEST(SectionElasticTables, ElasticAndElasticPlasticClosedForms) {
  SectionRun t;
  PileSection& elastic = t.Add(static_cast<int>(SectionKind::Elastic));
  elastic.elasticModulus = 29.0e6;  // psi
  elastic.inertiaTop = 1000.0;      // in^4
  PileSection& plastic = t.Add(static_cast<int>(SectionKind::ElasticPlastic));
  plastic.elasticModulus = 29.0e6;
  plastic.inertiaTop = 1000.0;
  plastic.plasticMomentTop = 1.0e7;  // lb-in
  ASSERT_TRUE(AnalyseSectionsOnly(*t.run));
  const SectionStiffnessTables& tab = t.run->sectionTables;
  for (int k = 1; k <= 2; ++k) {
    ASSERT_EQ(tab.tablePointCount(k, 1), 150);
    EXPECT_DOUBLE_EQ(tab.tableBendingStiffness(1, k, 1), 29.0e6);  // kip-in^2
    EXPECT_DOUBLE_EQ(tab.tableBendingStiffness(150, k, 1), 29.0e6);
    EXPECT_DOUBLE_EQ(tab.tableCurvature(1, k, 1), 10.0);
    EXPECT_DOUBLE_EQ(tab.tableMoment(1, k, 1), 2.9e8);  // in-kips
  }
  // phi_y = M_pt / (E I) = 1e7 / 2.9e10; point 100 carries M_pt, point 150 11 phi_y.
  const double phiY = 1.0e7 / 2.9e10;
  ASSERT_EQ(tab.tablePointCount(2, 2), 150);
  EXPECT_NEAR(phiY, 3.448e-4, 1e-7);
  EXPECT_NEAR(tab.tableCurvature(100, 2, 2), phiY, 1e-15);
  EXPECT_NEAR(tab.tableMoment(100, 2, 2), 10000.0, 1e-8);
  EXPECT_NEAR(tab.tableCurvature(150, 2, 2), 11.0 * phiY, 1e-15);
  EXPECT_NEAR(tab.tableMoment(150, 2, 2), 10000.01, 1e-8);
  EXPECT_NEAR(tab.tableBendingStiffness(150, 2, 2), 10000.01 / (11.0 * phiY), 1e-3);
  EXPECT_DOUBLE_EQ(tab.nominalMomentCapacity(1, 2), 1.0e7);  // lb-in, as every capacity
}

TEST(SectionUserCurveTables, PointsSpreadByEqualSteps) {
  SectionRun t;
  PileSection& s = t.Add(static_cast<int>(SectionKind::UserCurve));
  s.axialThrustCount = 2;
  s.userCurve.resize(2);
  // Thrust 1: ten points from M = 1e6 lb-in (not zero): 11 working points, Z = 14, 141 stored.
  UserCurveThrust& a = s.userCurve[0];
  a.axialThrust = 50000.0;
  a.pointCount = 10;
  for (int j = 1; j <= 10; ++j) {
    a.moment(j) = 1.0e6 * j;
    a.ei(j) = 1.0e10 - 5.0e8 * j;
  }
  // Thrust 2: 150 points, stored as they are.
  UserCurveThrust& b = s.userCurve[1];
  b.axialThrust = 150000.0;
  b.pointCount = 150;
  for (int j = 1; j <= 150; ++j) {
    b.moment(j) = 1.0e5 * j;
    b.ei(j) = 2.0e10 - 1.0e7 * j;
  }
  ASSERT_TRUE(AnalyseSectionsOnly(*t.run));
  const SectionStiffnessTables& tab = t.run->sectionTables;
  ASSERT_EQ(tab.tablePointCount(1, 1), 141);
  EXPECT_DOUBLE_EQ(tab.tableMoment(1, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(tab.tableBendingStiffness(1, 1, 1), 9.5e6);  // EI_1, kip-in^2
  EXPECT_NEAR(tab.tableMoment(2, 1, 1), 1000.0 / 14.0, 1e-9);   // one step of 1/14 of M_1
  EXPECT_DOUBLE_EQ(tab.tableMoment(15, 1, 1), 1000.0);          // the first input point
  EXPECT_DOUBLE_EQ(tab.tableMoment(141, 1, 1), 10000.0);
  EXPECT_DOUBLE_EQ(tab.tableCurvature(141, 1, 1), 10000.0 / 5.0e6);
  ASSERT_EQ(tab.tablePointCount(2, 1), 150);
  EXPECT_DOUBLE_EQ(tab.tableMoment(150, 2, 1), 15000.0);
  EXPECT_DOUBLE_EQ(tab.nominalMomentCapacity(2, 1), 1.5e7);  // largest moment, lb-in
  // The section's thrust levels are its own, in kips.
  EXPECT_EQ(t.run->sectionResults.thrustLevelCount(1), 2);
  EXPECT_DOUBLE_EQ(t.run->sectionResults.thrustLevel(1)(2), 150.0);
}

TEST(SectionPileAnalysisThrusts, ThrustAboveTheSquashLoadEndsTheRun) {
  // A 24 in pipe, 0.5 in wall, 36 ksi: Pn = 36 pi/4 (24^2 - 23^2) = 1328.9 kips.
  SectionRun t;
  t.run->problem.options.i_Analysis_Type = kAnalysisPile;
  t.run->problem.axialThrustSet.values(2) = 2000.0;
  t.run->report.Open(t.platform.CreateTextFile("report"), '.');
  PileSection& pipe = t.Add(static_cast<int>(SectionKind::SteelPipe));
  pipe.sectionDiameter = 24.0;
  pipe.steelWallThickness = 0.5;
  pipe.steelYieldStress = 36000.0;
  pipe.steelModulus = 29.0e6;
  EXPECT_FALSE(ComputeNonlinearBendingStiffness(*t.run));
  EXPECT_EQ(t.run->status.runErrorCode, 224);
  t.run->report.Close();
  const std::string& report = t.platform.files["report"];
  EXPECT_TRUE(Contains(report,
                       "**** Runtime Error No. 24 ****\n\nProblem:  The axial thrust load for "
                       "load case no. 2 exceeds the axial structural capacity in compression.\n"
                       "          Axial thrust load                  =        2000.000 kips\n"
                       "          Nominal axial compressive capacity =        1328.894 kips\n"))
      << report;
  EXPECT_FALSE(t.run->sectionResults.tablesStored(1));
  // The capacities went back into the section, in lb.
  EXPECT_NEAR(pipe.nominalAxialCompression, 1328893.7, 1.0);
}

// ---- Secant EI lookup -------------------------------------------------------------------------

// Section 1 at two thrust levels (0 and 100 kips); level k is the bilinear curve
// M = EI_k phi up to phi = 1e-4, then flat: EI_1 = 1e6, EI_2 = 2e6 kip-in^2.
struct LookupFixture {
  MemoryPlatform platform;
  std::unique_ptr<RunContext> run = std::make_unique<RunContext>(platform);
  LookupFixture() {
    run->problem.options.IUNITS = kUnitsUsCustomary;
    SectionRunResults& r = run->sectionResults;
    SectionStiffnessTables& t = run->sectionTables;
    r.tablesStored(1) = true;
    r.thrustLevelCount(1) = 2;
    r.thrustLevel(1)(1) = 0.0;
    r.thrustLevel(1)(2) = 100.0;
    for (int k = 1; k <= 2; ++k) {
      const double ei = 1.0e6 * k;
      t.tablePointCount(k, 1) = 3;
      const double phi[] = {1e-5, 1e-4, 1e-3};
      for (int p = 1; p <= 3; ++p) {
        t.tableCurvature(p, k, 1) = phi[p - 1];
        t.tableMoment(p, k, 1) = ei * std::min(phi[p - 1], 1e-4);
        t.tableBendingStiffness(p, k, 1) = t.tableMoment(p, k, 1) / phi[p - 1];
      }
    }
  }
};

TEST(SectionLookupSecantEI, TableRulesAndThrustInterpolation) {
  LookupFixture f;
  struct Case {
    const char* name;
    double thrustKips, momentInKips, curvature;
    double eiKipIn2;
    bool ultimate;
  };
  // Level 1 at phi = 5.5e-4: M = 100 on the flat branch, EI = 100 / 5.5e-4; level 2: 200 / 5.5e-4.
  const Case cases[] = {
      {"small moment: EI_1", 0.0, 5.0, 5e-4, 1.0e6, false},
      {"small curvature: EI_1", 0.0, 50.0, 5e-6, 1.0e6, false},
      {"elastic branch", 0.0, 50.0, 5e-5, 1.0e6, false},
      {"flat branch", 0.0, 100.0, 5.5e-4, 100.0 / 5.5e-4, false},
      {"past the last point", 0.0, 100.0, 2e-3, 100.0 / 2e-3, true},
      {"below the first level", -50.0, 100.0, 5.5e-4, 100.0 / 5.5e-4, false},
      {"above the last level", 150.0, 100.0, 5.5e-4, 200.0 / 5.5e-4, false},
      {"a quarter between levels", 25.0, 100.0, 5.5e-4, (0.75 * 100.0 + 0.25 * 200.0) / 5.5e-4,
       false},
      {"elastic, between levels", 50.0, 50.0, 2e-5, 1.5e6, false},
  };
  for (const Case& c : cases) {
    // The pile solution gives lb and lb-in and expects lb-in^2 back.
    const SecantStiffness s =
        LookupSecantEI(f.run->sectionTables, f.run->sectionResults, UnitSystem::UsCustomary, 1,
                       c.thrustKips * 1000.0, -c.momentInKips * 1000.0, c.curvature);
    EXPECT_NEAR(s.ei, c.eiKipIn2 * 1000.0, 1e-6 * c.eiKipIn2 * 1000.0) << c.name;
    EXPECT_EQ(s.ultimateReached, c.ultimate) << c.name;
  }
  EXPECT_EQ(ThrustLevelIndex(f.run->sectionResults, 1, 100.0), 2);
  EXPECT_EQ(ThrustLevelIndex(f.run->sectionResults, 1, 99.0), 1);
  // No tables: nothing claimed.
  EXPECT_EQ(LookupSecantEI(f.run->sectionTables, f.run->sectionResults, UnitSystem::UsCustomary, 2,
                           0.0, 1.0, 1.0)
                .ei,
            0.0);
}

// ---- Prestressed sections: total strains ----------------------------------------------------

TEST(SectionPrestressedStrains, TopStrainIsTheTotalStrainAndMnIsReadAtARealPointZeroZeroThree) {
  const SectionAnalysis a = InitializeSectionAnalysis(
      PrepareSection(SquarePrestressed(16.0, 12, 2.0), kUs));
  ASSERT_EQ(a.error, SectionError::None);
  MomentCurvatureCurve c;
  testing::CollectingDiagnostics diag;
  ASSERT_TRUE(ComputeMomentCurvatureCurve(a, 0.0, &c, diag));
  const PrestressState& ps = a.prestress;
  // Near zero moment the section is uniformly shortened by eps where the concrete (parabola
  // f'c (2x - x^2), x = eps/eps0) and the elastic strands balance: Ac f'c (2x - x^2) +
  // As Es eps = Pe, the smaller root of a quadratic. It is a little less than epsPc (the
  // parabola starts stiffer than Ec), not twice it.
  const double e0 = a.concrete.eps0;
  const double qa = -ps.Ac * a.concrete.fc / (e0 * e0);
  const double qb = 2.0 * ps.Ac * a.concrete.fc / e0 + ps.As * ps.Es;
  const double uniform = (-qb + std::sqrt(qb * qb + 4.0 * qa * ps.Pe)) / (2.0 * qa);
  const double mid = 0.5 * (c.maxCompressiveStrain(1) + c.maxTensileStrain(1));
  EXPECT_NEAR(mid, uniform, 0.01 * uniform);
  EXPECT_NEAR(c.maxCompressiveStrain(1), uniform + c.curvature(1) * 8.0, 0.01 * uniform);
  EXPECT_LT(c.maxCompressiveStrain(1), 1.2 * ps.epsPc);  // counted once
  // The bottom fibre is in compression: no cracking at near-zero moment.
  EXPECT_EQ(c.runMessage(1)[0], ' ');
  for (int p = 1; p <= c.pointCount; ++p) {
    EXPECT_DOUBLE_EQ(c.maxCompressiveStrain(p), c.curvature(p) * c.naDepth(p)) << p;
  }
  // Mn is interpolated where the real top strain passes 0.003.
  ASSERT_DOUBLE_EQ(c.strainAtNominalMoment, 0.003);
  int j = 2;
  while (j < c.pointCount && c.maxCompressiveStrain(j) < 0.003) ++j;
  ASSERT_GE(c.maxCompressiveStrain(j), 0.003);
  ASSERT_LT(c.maxCompressiveStrain(j - 1), 0.003);
  const double s0 = c.maxCompressiveStrain(j - 1), s1 = c.maxCompressiveStrain(j);
  EXPECT_NEAR(c.nominalMoment,
              c.moment(j - 1) + (c.moment(j) - c.moment(j - 1)) * (0.003 - s0) / (s1 - s0),
              1e-9 * c.nominalMoment);
}

}  // namespace
}  // namespace quorv
