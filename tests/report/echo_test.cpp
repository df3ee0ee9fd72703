// The echo of the input: the checks between the input blocks with their whole messages, the
// edge cases of the soil echo (rock type, liquefied sand depth, unit weights) and what a
// bending-properties run echoes.
#include "report/echo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/units.h"
#include "input/description.h"
#include "input/input_checks.h"
#include "support/collecting_diagnostics.h"
#include "support/memory_platform.h"

namespace quorv {
namespace {

using testing::CollectingDiagnostics;
using testing::RunInputText;

// A 40 ft elastic pipe pile in stiff clay, one load case; each test changes one part.
struct Pieces {
  std::string options;  // extra OPTIONS lines
  // Read by the section reader as one value per line. The tests only swap the whole block.
  std::string sections =
      "SECTIONS\n1\n1\n11\n40\n3\n29000000\n24\n24\n0.5\n0.5\n36.9\n36.9\n2549\n2549\n";
  // The layer line holds the soil type and the depths of the layer's top and bottom. The rows
  // after it hold the properties at the top and at the bottom, starting with the effective unit
  // weight. Error 18 shows the bottom as 0.3000E+02 when 50 becomes 30.
  std::string soil = "SOIL LAYERS\n1\n4 0 50\n60 1000 0.005\n60 1000 0.005\n";
  // One load case. Each test that needs other loads replaces the whole block.
  std::string loading = "LOADING\n1\n1 1 1000 0 0 1\n";
  std::string extra;  // blocks after LOADING
  // Written as the first OPTIONS line. InputOf appends a newline after it.
  std::string units = "Units USCS";
};

// Builds a whole input file. The fixed OPTIONS lines come first and `p.options` follows them
// before END OPTIONS, so a test can restate an option and the later line holds, as ComputeEIOnly
// does in the bending-properties test.
std::string InputOf(const Pieces& p) {
  return "QUORVP9\nTITLE\nEcho check\n\n\n\n\nOPTIONS\n" + p.units +
         "\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
         "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintSummaryOnly YES\n" +
         p.options + "END OPTIONS\n" + p.sections + p.soil + p.loading + p.extra + "END\n";
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

struct ErrorCase {
  const char* name;
  Pieces input;
  // The run's result code, 100 plus the error number in every case here: 118 for error 18, 150 for
  // error 50.
  int result;
  // Compared as a substring, so a case may give only the part of the message it is about.
  const char* message;  // as the report shows it, from the banner on
};

TEST(EchoCrossChecks, EachErrorStopsTheRunWithItsWholeMessage) {
  Pieces shortSoil;
  // The soil bottom at 30 lies above the pile tip at 40, giving error 18 with both depths in the
  // message.
  shortSoil.soil = "SOIL LAYERS\n1\n4 0 30\n60 1000 0.005\n60 1000 0.005\n";
  Pieces modifiers;
  modifiers.options = "UsePYModifiers YES\n";
  // The layer top at 5 sets the ground surface. The first group effect depth of 2 lies above it,
  // which error 21 reports once UsePYModifiers is on.
  modifiers.soil = "SOIL LAYERS\n1\n4 5 50\n60 1000 0.005\n60 1000 0.005\n";
  modifiers.extra = "GROUP EFFECT FACTORS\n2\n1 2 0.8 1.0\n2 50 0.8 1.0\n";
  Pieces oneCycle;
  oneCycle.options = "Loading CYCLIC\n1\n";
  Pieces manyCycles;
  // 1 and 6000 cycles fall on either side of the 2 to 5,000 range. Both give error 28 with the
  // count in its last line.
  manyCycles.options = "Loading CYCLIC\n6000\n";
  Pieces tipAtOne;
  tipAtOne.options = "UseTipShear YES\n";
  // The first point is (0.1, 0), not the origin, so error 50 names point 1.
  tipAtOne.extra = "TIP SHEAR\n2\n1 0.1 0\n2 1.0 500\n";
  Pieces tipAtThree;
  tipAtThree.options = "UseTipShear YES\n";
  // The third displacement, 0.4, is below the second, 0.5, so error 50 names point 3.
  tipAtThree.extra = "TIP SHEAR\n3\n1 0 0\n2 0.5 300\n3 0.4 600\n";
  Pieces depthAbove;
  depthAbove.options = "PrintPYCurves YES\n";
  depthAbove.soil = modifiers.soil;
  // The printed depth 2 is above the ground surface at 5, the top of the layer, giving error 29.
  depthAbove.extra = "DEPTHS OF PRINTED P-Y CURVES\n1\n1 2\n";
  Pieces depthBelow;
  depthBelow.options = "PrintPYCurves YES\n";
  // The depth 10 is accepted, and 45 lies below the 40 ft tip. Error 30 names input point 2 at
  // 45.00 ft.
  depthBelow.extra = "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10\n2 45\n";

  const ErrorCase cases[] = {
      {"soil ends above the tip", shortSoil, 118,
       "**** Input Data Error No. 18 ****\n\n"
       "Problem: The depth at the bottom of the lowermost soil layer is   0.3000E+02\n"
       "         This depth is higher than the tip of the pile at   0.4000E+02.\n"
       "Solution: Increase the depth of the soil profile or shorten the pile length.\n"},
      {"p-y modifiers start above the ground", modifiers, 121,
       "**** Input Data Error No. 21 ****\n\n"
       "Problem:  The depth for the first data for p-multipliers is \n"
       "          located at   0.2000E+01 below the top of the pile.\n"
       "          The ground surface is located at   0.5000E+01.\n"
       "Solution: Correct the input data so that the first depth for \n"
       "          the p-multiplier data is the same as the elevation as the \n"
       "          ground surface.\n"},
      {"one cycle of cyclic loading", oneCycle, 128,
       "\n\n**** Input Data Error No. 28 ****\n\n"
       "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
       "are outside the valid range of 2 to 5,000.\n"
       "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.\n"
       "or specify static loading.\n"
       "Number of cycles of loading specified = 1\n"},
      {"6000 cycles of cyclic loading", manyCycles, 128,
       "Number of cycles of loading specified = 6000\n"},
      {"tip shear curve not from (0, 0)", tipAtOne, 150,
       "**** Input Data Error No. 50 ****\n\n"
       "Problem:   The input data for shear resistance at the pile tip appears to be in \n"
       "           error at point 1.\n"
       "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
       "           increase in deflection and magnitude.\n"},
      {"tip shear displacement falls", tipAtThree, 150,
       "           error at point 3.\n\n"
       "Solution:  Check that the first point is (0,0)"},
      {"printed depth above the ground", depthAbove, 129,
       "**** Input Data Error No. 29 ****\n\n"
       "Problem:  A depth above the ground surface was specified for the printing\n"
       "of a p-y curve.\n"
       "Solution:  Specify a depth between the ground surface and pile tip.\n"},
      {"printed depth below the tip", depthBelow, 130,
       "**** Input Data Error No. 30 ****\n\n"
       "Problem:  Printing of a p-y curve was specified below the pile tip.\n"
       "Solution:  Specify printing depths only for depths above the pile tip.\n"
       "Input Point 2 at 45.00 ft was not printed because it is below the pile tip.\n"},
  };
  for (const ErrorCase& c : cases) {
    const auto run = RunInputText(InputOf(c.input));
    EXPECT_EQ(c.result, run.result) << c.name;
    EXPECT_TRUE(Contains(run.report, c.message)) << c.name << "\n" << run.report;
    // The whole message must appear in the run's messages as well as in the report.
    EXPECT_TRUE(Contains(run.messages, c.message)) << c.name;
    // The echo starts but never completes, and no results table appears: each error stops the run
    // before the analysis.
    EXPECT_TRUE(Contains(run.messages, "Output of input data begun")) << c.name;
    EXPECT_FALSE(Contains(run.messages, "Output of input data completed")) << c.name;
    EXPECT_FALSE(Contains(run.report, "Pile-head Deflection")) << c.name;
  }
}

// The checks that the readers' own rules keep an input file from reaching: the first point of
// the unit weight profile is the top of layer 1, which is the ground surface; and error 28
// refuses too few cycles before the closing checks run.
TEST(EchoCrossChecks, ChecksTheReaderCannotReachReportTheirValues) {
  // Checked on a ProblemState built by hand, so the values no input file can produce can be set
  // directly.
  ProblemState p;
  p.options.i_Analysis_Type = kAnalysisPile;
  p.pileLength = 40.0;
  p.layerCount = 1;
  p.soilLayers(1).layerTop = 5.0;
  p.soilLayers(1).layerBottom = 50.0;
  p.groundSurfaceDepth = 0.0;
  {
    CollectingDiagnostics diag;
    EXPECT_FALSE(CheckSoilAgainstPile(p, diag));
    ASSERT_EQ(1u, diag.reported.size());
    EXPECT_EQ(kErrUnitWeightBelowGround, diag.reported[0].number);
    // The error carries the layer top, 5, and then the ground surface, 0.
    EXPECT_EQ(5.0, diag.reported[0].Real(0));
    EXPECT_EQ(0.0, diag.reported[0].Real(1));
  }
  // Ground at 8 is below the layer top at 5. That is a different error from a ground surface above
  // the top.
  p.groundSurfaceDepth = 8.0;
  {
    CollectingDiagnostics diag;
    EXPECT_FALSE(CheckSoilAgainstPile(p, diag));
    ASSERT_EQ(1u, diag.reported.size());
    EXPECT_EQ(kErrUnitWeightNotAtGround, diag.reported[0].number);
  }
  // With the ground at the layer top, only the cycle count is left to fail, and its value 1 comes
  // back as the first integer.
  p.groundSurfaceDepth = 5.0;
  p.options.CyclicLoading = true;
  p.options.NumberOfCycles = 1.0;
  {
    CollectingDiagnostics diag;
    EXPECT_FALSE(CheckSoilAgainstPile(p, diag));
    ASSERT_EQ(1u, diag.reported.size());
    EXPECT_EQ(kErrTooFewCycles, diag.reported[0].number);
    EXPECT_EQ(1, diag.reported[0].Int(0));
  }
  // 2 and 5000 are both accepted, so both ends of the range are inclusive.
  p.options.NumberOfCycles = 2.0;
  CollectingDiagnostics clean;
  EXPECT_TRUE(CheckSoilAgainstPile(p, clean));
  EXPECT_TRUE(CheckCyclesOfLoading(p, clean));
  p.options.NumberOfCycles = 5000.0;
  EXPECT_TRUE(CheckCyclesOfLoading(p, clean));
  // One collector is shared by all four calls, so this proves none of them reported anything.
  EXPECT_TRUE(clean.reported.empty());
}

// Sections make two property points each and the reader holds at most 20 sections, so the count
// is checked on the problem itself: one point (a pile without its tip) and 41 are refused.
TEST(EchoCrossChecks, PilePropertyPointsFrom2To40) {
  struct CountCase {
    int points;
    bool accepted;
  };
  // Both bounds and the values just outside them. 1 and 41 are refused.
  const CountCase cases[] = {{1, false}, {2, true}, {40, true}, {41, false}};
  for (const CountCase& c : cases) {
    ProblemState p;
    p.pileDiameterPointCount = c.points;
    CollectingDiagnostics diag;
    EXPECT_EQ(c.accepted, CheckPilePropertyPoints(p, diag)) << c.points;
    if (!c.accepted) {
      ASSERT_EQ(1u, diag.reported.size());
      EXPECT_EQ(kErrPilePropertyPoints, diag.reported[0].number);
      // The refused count is the error's first integer.
      EXPECT_EQ(c.points, diag.reported[0].Int(0));
    }
  }
}

// The soil echo prints what a soil type's row names: every property of every row needs a label
// and a unit in both systems, a property shown by a field test needs the row's test line naming
// that test, and a default note needs the name it prints.
TEST(EchoSoil, EverySoilPropertyOfEveryRowCanBeEchoed) {
  namespace d = description;
  for (const d::SoilTypeRow& row : d::SoilTypes()) {
    EXPECT_FALSE(row.title.empty()) << row.label;
    // Reset for each row, so a field shown by a test must find its test line earlier in the same
    // row.
    const d::SoilField* testLine = nullptr;
    for (const d::SoilField& f : row.Fields()) {
      const std::string what = std::string(row.label) + " " + std::string(f.json);
      EXPECT_FALSE(f.echo.label.empty()) << what;
      for (const int units : {kUnitsUsCustomary, kUnitsSi}) {
        bool known = false;
        // `known` says whether the quantity has a unit in that system. The unit text must be empty
        // exactly when the quantity is None.
        const std::string unit = SoilEchoUnit(f.quantity, UnitLabelsFor(units), units, &known);
        EXPECT_TRUE(known) << what << " units " << units;
        EXPECT_EQ(unit.empty(), f.quantity == d::Quantity::None) << what << " units " << units;
      }
      switch (f.echo.shown) {
        // This runs before `testLine` can be set to the field itself, so a field that is both a
        // test line and shown by a test needs an earlier test line.
        case d::SoilEchoShown::ByTest: {
          ASSERT_NE(testLine, nullptr) << what << ": no field-test line before it";
          bool named = false;
          for (const d::NamedCode& c : testLine->echo.codes) named = named || c.code == f.echo.test;
          EXPECT_TRUE(named) << what << ": test " << f.echo.test << " has no name";
          break;
        }
        case d::SoilEchoShown::PreviousNotGiven:
          // Compares addresses: the field must not be the row's first, since it refers to the
          // property before it.
          EXPECT_NE(&f, row.Fields().data()) << what << ": no property before it";
          break;
        default:
          break;
      }
      if (f.echo.style == d::SoilEchoStyle::TestLine) {
        EXPECT_FALSE(f.echo.codes.empty()) << what;
        testLine = &f;
      }
      // A default note and its printed name are either both given or both absent.
      EXPECT_EQ(f.echo.note == d::SoilDefaultNote::None, f.echo.noteName.empty()) << what;
    }
  }
}

// The echo of the layouts of a soil type that depend on its values: the property the field test
// of Piedmont residual soil names, the rock mass modulus of massive rock given as input, the
// residual strength or the SPT count (per 0.3 m in SI) of the hybrid liquefied sand, and the
// notes on defaults the program computes.
TEST(EchoSoil, EachTypeEchoesThePropertiesItsValuesSelect) {
  struct LayoutCase {
    const char* name;
    const char* units;
    const char* soil;
    const char* lines;  // after the unit weight lines
  };
  const LayoutCase cases[] = {
      {"Piedmont, dilatometer", "Units USCS",
       "SOIL LAYERS\n1\n12 0 50\n120 3 0 0 400 0\n120 3 0 0 450 0\n",
       "   The type of field test is the Dilatometer Test (DMT)\n"
       "   Dilatometer modulus at top of layer                 =   400.000000 psi\n"
       "   Dilatometer modulus at bottom of layer              =   450.000000 psi\n\n"},
      {"Piedmont, pressuremeter", "Units USCS",
       "SOIL LAYERS\n1\n12 0 50\n120 4 0 0 0 500\n120 4 0 0 0 550\n",
       "   The type of field test is the Pressuremeter Test (DMT)\n"
       "   Pressuremeter modulus at top of layer               =   500.000000 psi\n"
       "   Pressuremeter modulus at bottom of layer            =   550.000000 psi\n\n"},
      {"massive rock, modulus given", "Units USCS",
       "SOIL LAYERS\n1\n13 0 50\n140 5000 35 0.25 50 1000000 500000\n"
       "140 5000 35 0.25 50 1000000 600000\n",
       "   Uniaxial compressive strength at top of layer       =        5000. psi\n"
       "   Uniaxial compressive strength at bottom of layer    =        5000. psi\n"
       "   Poisson's ratio at top of layer                     =     0.250000\n"
       "   Poisson's ratio at bottom of layer                  =     0.250000\n"
       "   Option 2: Rock mass modulus at top of layer         =      500000. psi\n"
       "   Option 2: Rock mass modulus at bottom of layer      =      600000. psi\n"
       "   Option 2 will use the input value of rock mass modulus to compute the p-y curve \n"
       "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32\n\n"},
      {"hybrid sand, residual strength", "Units USCS",
       "SOIL LAYERS\n1\n9 0 50\n120 0 200 0\n120 0 250 0\n",
       "   Residual Strength at top of layer                   =   200.000000 psf\n"
       "   Residual Strength at bottom of layer                =   250.000000 psf\n"
       "   Epsilon-50 at top of layer                          =       0.0000\n"
       "   Epsilon-50 at bottom of layer                       =       0.0000\n\n"
       "   NOTE: Default values for Epsilon-50 will be computed for this layer.\n"},
      {"hybrid sand, SPT in SI", "Units SI", "SOIL LAYERS\n1\n9 0 50\n18 10 0 0.01\n18 12 0 0.01\n",
       "   SPT (N1)60-cs at top of layer                       =    10.000000 blows/0.3 m\n"
       "   SPT (N1)60-cs at bottom of layer                    =    12.000000 blows/0.3 m\n"
       "   Epsilon-50 at top of layer                          =     0.010000\n"
       "   Epsilon-50 at bottom of layer                       =     0.010000\n\n"},
      {"vuggy limestone", "Units USCS", "SOIL LAYERS\n1\n11 0 50\n140 2000\n140 2000\n",
       "   Uniaxial compressive strength at top of layer       =        2000. psi\n"
       "   Uniaxial compressive strength at bottom of layer    =        2000. psi\n\n"},
      {"stiff clay, defaults", "Units USCS",
       "SOIL LAYERS\n1\n3 0 50\n60 1000 0 0\n60 1000 0.005 0\n",
       "   Undrained cohesion at top of layer                  =  1000.000000 psf\n"
       "   Undrained cohesion at bottom of layer               =  1000.000000 psf\n"
       "   Epsilon-50 at top of layer                          =       0.0000\n"
       "   Epsilon-50 at bottom of layer                       =     0.005000\n"
       "   Subgrade k at top of layer                          =       0.0000 pci\n"
       "   Subgrade k at bottom of layer                       =       0.0000 pci\n\n"
       "   NOTE: Default values for Epsilon-50 will be computed for this layer.\n"
       "   NOTE: Default values for subgrade k will be computed for this layer.\n"},
  };
  for (const LayoutCase& c : cases) {
    Pieces p;
    p.units = c.units;
    p.soil = c.soil;
    const std::string report = RunInputText(InputOf(p)).report;
    // The expected lines start just after the line of the bottom unit weight, the last unit weight
    // line.
    const std::size_t weight = report.find("Effective unit weight at bottom of layer");
    ASSERT_NE(weight, std::string::npos) << c.name;
    const std::size_t after = report.find('\n', weight) + 1;
    // Only as many characters as the expected lines are compared. Their order and blank lines
    // count, but whatever follows them does not.
    EXPECT_EQ(report.substr(after, std::string(c.lines).size()), c.lines) << c.name;
  }
}

TEST(EchoSoil, UnitWeightAtTheLimitWarnsWithTheValue) {
  Pieces atLimit;
  // A unit weight of 20 at the top, exactly at the limit, warns. The bottom value of 60 is inside
  // the limits, so only the minimum line is printed.
  atLimit.soil = "SOIL LAYERS\n1\n4 0 50\n20 1000 0.005\n60 1000 0.005\n";
  const auto run = RunInputText(InputOf(atLimit));
  EXPECT_TRUE(Contains(run.report,
                       "**** Warning - Possible Input Data Error ****\n\n"
                       "Values entered for effective unit weights of soil were outside the "
                       "limits of 20 pcf to 140 pcf.\n"
                       "This data may be erroneous. Please check your data.\n\n"
                       "The minimum input value for effective unit weight = 20.00 pcf\n\n"));
  EXPECT_FALSE(Contains(run.report, "The maximum input value"));
  EXPECT_TRUE(Contains(run.messages, "limits of 20 pcf or 140 pcf."));

  Pieces inside;
  // 20.01 and 139.99 lie just inside the limits and give no warning, so the limits themselves are
  // what warn.
  inside.soil = "SOIL LAYERS\n1\n4 0 50\n20.01 1000 0.005\n139.99 1000 0.005\n";
  EXPECT_FALSE(Contains(RunInputText(InputOf(inside)).report, "Possible Input Data Error"));
}

// A liquefied sand layer is checked against 6 m below the ground surface: at 6 m exactly the
// criteria still hold.
TEST(EchoSoil, LiquefiedSandDeeperThanSixMetresWarns) {
  const char* warning =
      "   Warning : The depth of this layer is deeper than the recommended depth limit \n"
      "             for using the p-y criteria for liquefied sand.\n";
  struct DepthCase {
    const char* soil;
    bool warns;
  };
  const DepthCase cases[] = {
      {"SOIL LAYERS\n2\n8 1 7\n9\n9\n4 7 20\n9 50 0.005\n9 50 0.005\n", false},
      {"SOIL LAYERS\n2\n8 1 7.01\n9\n9\n4 7.01 20\n9 50 0.005\n9 50 0.005\n", true},
  };
  for (const DepthCase& c : cases) {
    Pieces si;
    si.units = "Units SI";
    // An SI section replaces the whole block, since these cases run in SI units.
    si.sections =
        "SECTIONS\n1\n1\n11\n12\n3\n200000000\n914\n914\n19\n19\n53423\n53423\n5.3515E9\n"
        "5.3515E9\n";
    si.soil = c.soil;
    si.loading = "LOADING\n1\n1 1 10 0 0 1\n";
    const auto run = RunInputText(InputOf(si));
    EXPECT_EQ(c.warns, Contains(run.report, warning)) << c.soil;
  }
}

TEST(EchoSoil, MassiveRockTypeSetsMiOrLeavesItAlone) {
  struct RockCase {
    const char* type;
    const char* line;  // nullptr: no rock-type line
  };
  const RockCase cases[] = {
      {"43",
       "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4\n"},
      {"35", "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32\n"},
      {"72", nullptr},
      {"0", nullptr},
  };
  for (const RockCase& c : cases) {
    Pieces rock;
    // The rock type value goes in the third place of both property rows. Types 43 and 35 print
    // their lines, while 72 and 0 print no rock-type line.
    rock.soil = std::string("SOIL LAYERS\n1\n13 0 50\n140 5000 ") + c.type +
                " 0.25 50 1000000 0\n140 5000 " + c.type + " 0.25 50 1000000 0\n";
    const auto run = RunInputText(InputOf(rock));
    if (c.line) {
      EXPECT_TRUE(Contains(run.report, c.line)) << c.type;
    } else {
      EXPECT_FALSE(Contains(run.report, "The rock type is")) << c.type;
    }
  }
}

// The lines of the report from the one starting with `first`, `count` of them.
std::string LinesFrom(const std::string& text, const std::string& first, int count) {
  // The search adds a leading newline, so `first` only matches at the start of a line after the
  // first one.
  std::size_t at = text.find("\n" + first);
  if (at == std::string::npos) return std::string();
  // Steps past the newline so the result starts at `first` itself.
  std::size_t end = ++at;
  // Each pass moves `end` to just past the next newline, so `count` lines are taken with their
  // newlines.
  for (int i = 0; i < count && end != std::string::npos; ++i) end = text.find('\n', end) + 1;
  return text.substr(at, end - at);
}

// The pile-head loading table in its two forms: the wide one ends with the length-study column
// (" N.A." where the head deflection is given), the narrow one is the same table cut before that
// column so that it fits 80 columns. The rows are built here from the field forms: the load
// number in I4, the type from column 11, the first condition from column 16 in a 12-column real
// field, the second from column 39, the thrust in a 15-column field from column 65.
TEST(EchoLoading, WideAndNarrowPileHeadLoadingTables) {
  Pieces loads;
  loads.loading =
      "LOADING\n5\n1 1 12000 0 50000 1\n2 2 12000 0 50000 0\n3 3 5000 1.0E6 0 1\n"
      "4 4 0.5 0 0 1\n5 5 0.25 0.001 0 0\n";
  const std::string heading =
      "Load    Load         Condition               Condition            Axial Thrust      "
      "Compute Top y \n"
      " No.    Type             1                       2                 Force, lbs      "
      "vs. Pile Length\n"
      "-----   ----   --------------------   -----------------------   ----------------   "
      "---------------\n";
  const std::string rows[] = {
      "   1      1    V =       12000. lbs   M =       0.0000 in-lb             50000.",
      "   2      2    V =       12000. lbs   S =       0.0000 radians           50000.",
      "   3      3    V =        5000. lbs   R =     1000000. in-lb/rad      0.0000000",
      "   4      4    y =     0.500000 in    M =       0.0000 in-lb          0.0000000",
      "   5      5    y =     0.250000 in    S =    0.0010000 radians        0.0000000",
  };
  const char* lengthStudy[] = {"     No", "     Yes", "     No", "     N.A.", "     N.A."};

  std::string wide = heading;
  std::string narrow;
  // The narrow heading is each wide heading line cut to 80 characters, with its trailing spaces
  // removed.
  for (std::size_t at = 0, end; (end = heading.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string text = heading.substr(at, std::min<std::size_t>(80, end - at));
    text.erase(text.find_last_not_of(' ') + 1);
    narrow += text + "\n";
  }
  // The wide rows end with the length-study column. The narrow rows are the same text without it.
  for (int j = 0; j < 5; ++j) {
    wide += rows[j] + std::string(lengthStudy[j]) + "\n";
    narrow += rows[j] + std::string("\n");
  }
  const std::string wideReport = RunInputText(InputOf(loads)).report;
  // Eight lines: the three heading lines and the five rows.
  EXPECT_EQ(wide, LinesFrom(wideReport, "Load    Load", 8));

  loads.options = "PrintNarrowReport YES\n";
  const std::string narrowReport = RunInputText(InputOf(loads)).report;
  const std::string table = LinesFrom(narrowReport, "Load    Load", 8);
  EXPECT_EQ(narrow, table);
  // Every narrow line, heading and rows alike, must fit 80 columns.
  for (std::size_t at = 0, end; (end = table.find('\n', at)) != std::string::npos; at = end + 1) {
    EXPECT_LE(end - at, 80u) << table.substr(at, end - at);
  }
}

TEST(Echo, BendingPropertiesRunEchoesThePileOnly) {
  Pieces eiOnly;
  eiOnly.options = "ComputeEIOnly YES\n";
  // An empty string leaves the file with no LOADING block.
  eiOnly.loading = "";
  const auto run = RunInputText(InputOf(eiOnly));  // the later option line holds
  EXPECT_TRUE(Contains(run.report, "Problem Title"));
  EXPECT_TRUE(Contains(run.report, "Pile Structural Properties and Geometry"));
  EXPECT_TRUE(Contains(run.report, "   Section 1 is an elastic pile\n"));
  EXPECT_FALSE(Contains(run.report, "Soil and Rock Layering Information"));
  EXPECT_FALSE(Contains(run.report, "Ground Slope and Pile Batter Angles"));
  EXPECT_FALSE(Contains(run.report, "Pile-head Loading and Pile-head Fixity Conditions"));
  // The completion line follows straight after the start line.
  EXPECT_TRUE(Contains(run.messages, "Output of input data begun\nOutput of input data completed"));
}

}  // namespace
}  // namespace quorv
