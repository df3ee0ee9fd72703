// The printed p-y curves (report blocks, plot Lines 6 to 8), Input Data Error No. 23 and the
// layering-correction table, against hand-checked values.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/py_steps.h"
#include "pycurves/py_test_support.h"
#include "report/writers.h"

namespace quorv {
namespace {

using pytest::Layer;
using pytest::PyRun;

// Checks the p-y curves printed at user-specified depths and the layering-correction table against
// fixed expected text. Each test builds a PyRun fixture, fills its soil profile and then prints:
// OneLayer and Print for the curve blocks, LayeringTable for the table. It compares three outputs:
// the report (with the banner stripped), the console messages, and the plot lines split by Lines.
// Row and Plot rebuild the fixed-column report and plot lines, so an expected value only needs its
// own right-justified text. The profile's widths must be set before the layering correction is
// computed, because the correction reads them.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A report value line: the label, "= " from column 56, the value text (with its unit).
std::string Row(const std::string& label, const std::string& value) {
  // resize pads a short label to 55 characters and cuts a longer one, so "= " always starts at
  // column 56. The value text is appended as given, so its leading spaces carry the
  // right-justification.
  std::string line = label;
  line.resize(55, ' ');
  return line + "= " + value;
}

// A plot line: numbers, then the label from column 105.
std::string Plot(const std::string& numbers, const std::string& label) {
  // Numbers shorter than 104 characters are padded and longer ones are cut, so the label always
  // starts at column 105.
  std::string line = numbers;
  line.resize(104, ' ');
  return line + label;
}

// One soil layer from the pile head to 600 in, a 12-in pile, printed depths as given.
void OneLayer(RunContext& run, const SoilLayerData& layer, std::initializer_list<double> depths) {
  // Layers are indexed from 1. A 6-in increment over 600 in gives 100 increments along the pile.
  SoilProfile& s = run.py.profile;
  s.layerCount = 1;
  s.layers(1) = layer;
  s.pileLength = 600.0;
  s.incrementLength = 6.0;
  // The widths must be in place before ComputeLayeringCorrection, because the correction
  // integrates over the pile width.
  run.py.widths = pytest::ConstantWidth(600.0, 12.0);
  run.py.layering = ComputeLayeringCorrection(s, run.py.widths);
  // Each depth is stored at the next index after the current count, using pre-increment. An empty
  // list leaves the count as it was, which the no-depths test relies on.
  for (double d : depths) run.problem.pyOutputDepths(++run.problem.pyOutputDepthCount).depth = d;
}

// Matlock soft-clay properties shared by two tests. The unit weight of 0.04 pci prints back as
// 69.120 pcf (0.04 × 1728).
SoilLayerData SoftClayLayer() {
  SoilLayerData layer = Layer(SoilCode(SoilType::SoftClay), 0.0, 600.0);
  layer.cohesion = {5.0, 5.0};  // 720 psf
  layer.epsilon50 = {0.01, 0.01};
  layer.unitWeight = {0.04, 0.04};
  return layer;
}

bool Print(RunContext& run) {
  const PyNodeArrays noNodes;  // flat ground: the deflection selects no factor
  // Every entry is false, so no layer is treated as lying below rock when the curves are printed.
  Table1<bool, kMaxLayers> belowRock;
  belowRock.Fill(false);
  // Passes the stored depth count, so every depth added by OneLayer is printed in order.
  return PrintPyCurvesAtDepths(run, run.problem.pyOutputDepthCount, noNodes, belowRock);
}

// Every report that prints curves starts with this dashed, indented title. The tests assert it
// first and then cut it off with substr(kBanner.size()) before splitting the rest into lines.
const std::string kBanner = "\n" + std::string(80, '-') + "\n" + std::string(20, ' ') +
                            "p-y Curves Reported for Specified Depths\n" + std::string(80, '-') +
                            "\n\n";

// Matlock soft clay at 10 ft, c = 5 psi, gamma' = 0.04 pci, eps50 = 0.01, b = 12 in:
// x_r = 6 b c / (gamma' b + 0.5 c) = 120.805 in, pu = 3 c b + gamma' z b + 0.5 z c = 537.6 lb/in
// (9 c b = 540), y50 = 2.5 eps50 b = 0.3 in; the points y50 (2 u / 15)^3 with p = 0.5 pu 2u/15.
TEST(PyPrintedCurves, SoftClayBlockTableAndPlotLines) {
  // The fixture defaults to US customary units, so depths print in ft and points in inches and
  // lb/in.
  PyRun f;
  OneLayer(f.run(), SoftClayLayer(), {120.0});
  ASSERT_TRUE(Print(f.run()));
  // The expected table has 17 points: the origin, then u = 1 to 15, then a last point at 2.55 in =
  // 8.5 y50 with p held at pu. For u = 1, y = 0.3 × (2/15)^3 = 0.000711 and p = 0.5 × 537.6 × 2/15
  // = 35.84. For u = 15, y = 0.3 × 8 = 2.4 and p = 537.6.
  const std::vector<std::string> expected = {
      "",
      "",
      "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
      Row("Soil Layer Number", "           1"),
      Row("Depth of top of Layer 1 below pile head", "       0.000 ft"),
      Row("Depth of p-y curve below pile head", "      10.000 ft"),
      Row("Depth of p-y curve below ground surface", "      10.000 ft"),
      Row("Equiv. depth of p-y curve below ground surface", "      10.000 ft"),
      Row("Ground slope angle", "       0.000 degrees"),
      Row("Pile batter angle", "       0.000 degrees"),
      Row("Effective slope angle", "       0.000 degrees"),
      Row("Pile diameter", "      12.000 in"),
      Row("Average effective unit weight", "     0.04000 pci  "),
      Row("Average effective unit weight", "      69.120 pcf  "),
      Row("Undrained cohesion", "       5.000 psi "),
      Row("Undrained cohesion", "     720.000 psf "),
      Row("Epsilon_50", "      0.0100"),
      Row("J (default value)", "      0.5000"),
      Row("Transition depth Xr", "      10.067 ft"),
      Row("Static pu_s for flat ground", "     537.600 lb/in"),
      Row("Static pu_d for flat ground", "     540.000 lb/in"),
      Row("y_50", "     0.30000 in "),
      Row("p-multiplier", "       1.000"),
      Row("y-multiplier", "       1.000"),
      Row("Positive-y Sloping Ground Factor", "       1.000"),
      Row("Negative-y Sloping Ground Factor", "       1.000"),
      Row("Sloping Ground Factor", "       1.000"),
      Row("Positive-y, static pu", "     537.600 lb/in"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
      "       0.00000           0.00000",
      "    0.00071111          35.84000",
      "       0.00569          71.68000",
      "       0.01920         107.52000",
      "       0.04551         143.36000",
      "       0.08889         179.20000",
      "       0.15360         215.04000",
      "       0.24391         250.88000",
      "       0.36409         286.72000",
      "       0.51840         322.56000",
      "       0.71111         358.40000",
      "       0.94649         394.24000",
      "       1.22880         430.08000",
      "       1.56231         465.92000",
      "       1.95129         501.76000",
      "       2.40000         537.60000",
      "       2.55000         537.60000",
      "",
      "",
      "",
  };
  // This is asserted, not just expected, so a missing banner stops the test before the substr
  // below cuts off the wrong text.
  ASSERT_EQ(f.report.substr(0, kBanner.size()), kBanner);
  // Three empty lines close the block, after the last point.
  EXPECT_EQ(Lines(f.report.substr(kBanner.size())), expected);
  EXPECT_EQ(f.messages, "\nComputing p-y curves for output at user-specified depths.\n");
  const std::vector<std::string> plot = Lines(f.plot);
  ASSERT_EQ(plot.size(), 19u);
  // plot[2] is the origin, so plot[3] holds point 2 and plot[18] holds point 17.
  EXPECT_EQ(plot[0], Plot("    1", "Line 6 : number of output p-y curves"));
  EXPECT_EQ(plot[1],
            Plot("  0.1200000E+03   17",
                 "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1"));
  EXPECT_EQ(plot[3],
            Plot("  0.7111111E-03  0.3584000E+02", "Line 8(2): y(in), p(lb/in), for soft clay"));
  EXPECT_EQ(plot[18],
            Plot("  0.2550000E+01  0.5376000E+03", "Line 8(17): y(in), p(lb/in), for soft clay"));
  // A successful print leaves the run error code at zero.
  EXPECT_EQ(f.run().status.runErrorCode, 0);
}

// Each criterion's Line 7 label, point count and Line 8 ending, in US customary and SI units.
TEST(PyPrintedCurves, EveryCriterionHasItsPlotLabels) {
  // Pairs a soil code and a unit system with the three labels it must produce.
  struct Case {
    int soilType;
    int iunits;
    const char* titleLine;  // the report line after the two blank lines
    const char* line7;
    const char* line8;
  };
  const Case kCases[] = {
      {SoilCode(SoilType::SoftClay), kUnitsSi,
       "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
       "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 1",
       "Line 8(1): y(m),  p(kN/m),  for soft clay"},
      {SoilCode(SoilType::SoftClyJ), kUnitsUsCustomary,
       "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
       "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1",
       "Line 8(1): y(in), p(lb/in), for API soft clay"},
      {SoilCode(SoilType::StfClyBW), kUnitsUsCustomary,
       "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
       "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1",
       "Line 8(1): y(in), p(lb/in), for static stiff clay w/free water"},
      {SoilCode(SoilType::StfClyAW), kUnitsSi,
       "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
       "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. 1",
       "Line 8(1): y(m),  p(kN/m),  for stiff clay w/o water"},
      {SoilCode(SoilType::StfClyAK), kUnitsUsCustomary,
       "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
       "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve "
       "no. 1",
       "Line 8(1): y(in), p(lb/in), for stiff clay w/o water with k"},
      {SoilCode(SoilType::Sand), kUnitsUsCustomary,
       "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria",
       "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1",
       "Line 8(1): y(in), p(lb/in), for sand"},
      {SoilCode(SoilType::ApiSand), kUnitsSi,
       "p-y Curve Computed Using API Sand Criteria for Static Loading",
       "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. 1",
       "Line 8(1): y(m),  p(kN/m),  for API sand"},
      {SoilCode(SoilType::ElastSg), kUnitsUsCustomary, "p-y Curve for Elastic Subgrade",
       "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1",
       "Line 8(1): y(in), p(lb/in), for elastic subgrade"},
      {SoilCode(SoilType::ElastSg), kUnitsSi, "p-y Curve for Elastic Subgrade",
       "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. 1",
       "Line 8(1): y(m),  p(kN/m),  for elastic subgrade"},
      {SoilCode(SoilType::VuggyLs), kUnitsUsCustomary,
       "p-y Curve for Vuggy Limestone (Strong Rock) Criteria",
       "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1",
       "Line 8(1): y(in), p(lb/in), for vuggy limestone rock"},
      {SoilCode(SoilType::VuggyLs), kUnitsSi,
       "p-y Curve for Vuggy Limestone (Strong Rock) Criteria",
       "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. 1",
       "Line 8(1): y(m),  p(kN/m),  for vuggy limestone rock"},
      {SoilCode(SoilType::UserPy), kUnitsUsCustomary,
       "p-y Curve Computed by Interpolation Between User-input Curves",
       "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 1",
       "Line 8(1): y(in), p(lb/in), for user-input p-y curve"},
  };
  // Each case gets a fresh fixture in its own unit system, so no report or plot text carries over
  // from the previous case.
  for (const Case& c : kCases) {
    PyRun f(c.iunits);
    SoilLayerData layer = Layer(c.soilType, 0.0, 600.0);
    // The layer sets every property any of the listed criteria might read, so one definition
    // serves all the soil types.
    layer.cohesion = {50.0, 50.0};
    layer.epsilon50 = {0.01, 0.01};
    layer.jFactor = {0.5, 0.5};
    layer.unitWeight = {0.04, 0.04};
    layer.frictionAngle = {35.0, 35.0};
    layer.subgradeK = {100.0, 100.0};
    layer.elasticSubgrade = {100.0, 100.0};
    layer.userPyCurveTop = pytest::RisingUserCurve(1.0);
    layer.userPyCurveBottom = pytest::RisingUserCurve(1.0);
    OneLayer(f.run(), layer, {120.0});
    // Streaming c.soilType names the failing case in the message.
    ASSERT_TRUE(Print(f.run())) << c.soilType;
    const std::vector<std::string> report = Lines(f.report.substr(kBanner.size()));
    ASSERT_GE(report.size(), 3u);
    // Two blank lines precede the title, so it is the third report line.
    EXPECT_EQ(report[2], c.titleLine) << c.soilType;
    const std::vector<std::string> plot = Lines(f.plot);
    // Every criterion is expected to give 17 points at this depth.
    ASSERT_EQ(plot.size(), 19u) << c.soilType;  // Line 6, Line 7 and 17 points
    // The depth prints as 120 in both unit systems in these cases.
    EXPECT_EQ(plot[1],
              Plot(c.iunits == kUnitsSi ? "  0.1200000E+03   17" : "  0.1200000E+03   17", c.line7))
        << c.soilType;
    // Each criterion's first point is the origin.
    EXPECT_EQ(plot[2], Plot("  0.0000000E+00  0.0000000E+00", c.line8)) << c.soilType;
  }
}

// Vuggy limestone, q_u = 2000 psi at 10 ft on a 12-in pile: the block prints q_u back (2 s_u),
// every depth line including the equivalent depth, and the multipliers to five decimals; the
// table starts at the origin and y_1 = 0.0004 b = 0.0048 in with p_1 = 0.8 b s_u = 9600 lb/in and
// ends at fracture, y_2 = 0.0024 b with b s_u = 12000 lb/in.
TEST(PyPrintedCurves, VuggyLimestoneBlock) {
  PyRun f;
  SoilLayerData layer = Layer(SoilCode(SoilType::VuggyLs), 0.0, 600.0);
  // For vuggy limestone the cohesion field carries q_u, and the block prints it back as the
  // uniaxial compressive strength.
  layer.cohesion = {2000.0, 2000.0};
  layer.unitWeight = {0.04, 0.04};
  OneLayer(f.run(), layer, {120.0});
  ASSERT_TRUE(Print(f.run()));
  const std::vector<std::string> report = Lines(f.report.substr(kBanner.size()));
  const std::vector<std::string> expected = {
      "",
      "",
      "p-y Curve for Vuggy Limestone (Strong Rock) Criteria",
      Row("Soil Layer Number", "           1"),
      Row("Depth of top of Layer 1 below pile head", "       0.000 ft"),
      Row("Depth of p-y curve below pile head", "      10.000 ft"),
      Row("Depth of p-y curve below ground surface", "      10.000 ft"),
      Row("Equiv. depth of p-y curve below ground surface", "      10.000 ft"),
      Row("Pile diameter", "      12.000 in"),
      Row("Uniaxial compressive strength", "    2000.000 psi "),
      Row("p-multiplier", "     1.00000"),
      Row("y-multiplier", "     1.00000"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
      "       0.00000           0.00000",
  };
  // Only the leading lines of the report are compared; the rest of the points are checked through
  // the plot lines.
  ASSERT_GE(report.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + expected.size()), expected);
  const std::vector<std::string> plot = Lines(f.plot);
  ASSERT_EQ(plot.size(), 19u);
  // The second point comes from 0.0004 × 12 = 0.0048 in and 0.8 × 12 × 1000 = 9600 lb/in.
  EXPECT_EQ(plot[3], Plot("  0.4800000E-02  0.9600000E+04",
                          "Line 8(2): y(in), p(lb/in), for vuggy limestone rock"));
  // The last point comes from 0.0024 × 12 = 0.0288 in and 12 × 1000 = 12000 lb/in.
  EXPECT_EQ(plot[18], Plot("  0.2880000E-01  0.1200000E+05",
                           "Line 8(17): y(in), p(lb/in), for vuggy limestone rock"));
}

// Elastic subgrade, k = 100 pci at 10 ft on a 12-in pile with p-multiplier 0.5 and y-multiplier
// 2: p = k b y, printed as (2 y, 0.5 k b y) for y = 0 .. 0.2 b.
TEST(PyPrintedCurves, ElasticSubgradeWithMultipliers) {
  PyRun f;
  SoilLayerData layer = Layer(SoilCode(SoilType::ElastSg), 0.0, 600.0);
  // The subgrade modulus is 100 pci, so k b = 1200 lb/in per inch of deflection on the 12-in pile.
  layer.elasticSubgrade = {100.0, 100.0};
  layer.unitWeight = {0.04, 0.04};
  OneLayer(f.run(), layer, {120.0});
  SoilProfile& s = f.run().py.profile;
  // The modifiers are set after OneLayer and must be switched on with usePyModifiers. Both rows
  // carry the same multipliers at 0 and 600 in, so the 120-in curve gets exactly 0.5 and 2.
  s.usePyModifiers = true;
  s.pyModifierCount = 2;
  s.pyModifiers(1) = {0.0, 0.5, 2.0};
  s.pyModifiers(2) = {600.0, 0.5, 2.0};
  ASSERT_TRUE(Print(f.run()));
  const std::vector<std::string> report = Lines(f.report.substr(kBanner.size()));
  const std::vector<std::string> expected = {
      "",
      "",
      "p-y Curve for Elastic Subgrade",
      Row("Soil Layer Number", "         1"),
      Row("Depth of top of Layer 1 below pile head", "       0.000 ft"),
      Row("Depth of p-y curve below pile head", "      10.000 ft"),
      Row("Depth of p-y curve below ground surface", "      10.000 ft"),
      Row("Equiv. depth of p-y curve below ground surface", "      10.000 ft"),
      Row("Pile diameter", "      12.000 in"),
      Row("Elastic subgrade modulus", "     100.000 pci  "),
      Row("p-multiplier", "     0.50000"),
      Row("y-multiplier", "     2.00000"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
      "       0.00000           0.00000",
      "       0.30000          90.00000",  // y = 0.15 in: (0.3, 0.5 * 1200 * 0.15)
  };
  ASSERT_GE(report.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + expected.size()), expected);
  // The last point sits four lines from the end because three empty lines follow the table. It is
  // y = 2 × 2.4 = 4.8 in and p = 0.5 × 1200 × 2.4 = 1440 lb/in.
  EXPECT_EQ(report[report.size() - 4], "       4.80000        1440.00000");  // y = 0.2 b = 2.4
}

// User-input curves (0, 0), (0.1, 50), (0.5, 120), (2, 150) at the top and bottom of the layer,
// b = 12 in: p at 0.0002 b = 0.0024 in is 1.2 lb/in; at 0.04 b = 0.48 in, 50 + 0.95 * 70 = 116.5;
// at 0.1 b = 1.2 in, 120 + (0.7 / 1.5) * 30 = 134.
TEST(PyPrintedCurves, UserInputCurveInterpolated) {
  PyRun f;
  SoilLayerData layer = Layer(SoilCode(SoilType::UserPy), 0.0, 600.0);
  layer.unitWeight = {0.04, 0.04};
  // The same curve at the top and bottom of the layer means interpolating with depth leaves it
  // unchanged at 120 in.
  layer.userPyCurveTop = pytest::RisingUserCurve(1.0);
  layer.userPyCurveBottom = pytest::RisingUserCurve(1.0);
  OneLayer(f.run(), layer, {120.0});
  ASSERT_TRUE(Print(f.run()));
  const std::vector<std::string> report = Lines(f.report.substr(kBanner.size()));
  const std::vector<std::string> expected = {
      "",
      "",
      "p-y Curve Computed by Interpolation Between User-input Curves",
      Row("Soil Layer Number", "           1"),
      Row("Depth of top of Layer 1 below pile head", "       0.000 ft"),
      Row("Depth of p-y curve below pile head", "      10.000 ft"),
      Row("Depth of p-y curve below ground surface", "      10.000 ft"),
      Row("Equiv. depth of p-y curve below ground surface", "      10.000 ft"),
      Row("Pile diameter", "      12.000 in"),
      Row("p-multiplier", "       1.000"),
      Row("y-multiplier", "       1.000"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
      "       0.00000           0.00000",
      "       0.00240           1.20000",
  };
  // The expected lines hold the first two of the 17 points. Fifteen more points and three closing
  // empty lines follow.
  ASSERT_EQ(report.size(), expected.size() + 15 + 3);
  EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + expected.size()), expected);
  // expected.size() is the index of point 3, so offsets 12 and 14 are points 15 and 17. Point 15
  // is 0.48 in, which lies between (0.1, 50) and (0.5, 120): (0.48 − 0.1)/0.4 = 0.95 of the 70
  // rise.
  EXPECT_EQ(report[expected.size() + 12], "       0.48000         116.50000");
  EXPECT_EQ(report[expected.size() + 14], "       1.20000         134.00000");
  // The plot repeats the last report point, 1.2 in and 134 lb/in, in E format.
  EXPECT_EQ(Lines(f.plot)[18], Plot("  0.1200000E+01  0.1340000E+03",
                                    "Line 8(17): y(in), p(lb/in), for user-input p-y curve"));
}

// Two printed depths, the first above the ground surface 5 ft below the pile head: the non-fatal
// Input Data Error No. 23 and a Line 7 without points for it, the curve at the second, and the
// run goes on.
TEST(PyPrintedCurves, DepthAboveGroundIsNonFatalError23) {
  PyRun f;
  SoilLayerData layer = SoftClayLayer();
  // The layer starts 60 in below the pile head. The ground surface is moved to the same depth
  // after OneLayer, so a depth of 24 in is above the ground.
  layer.layerTop = 60.0;
  OneLayer(f.run(), layer, {24.0, 120.0});
  f.run().py.profile.groundSurfaceDepth = 60.0;
  ASSERT_TRUE(Print(f.run()));
  const std::string block =
      "**** Input Data Error No. 23 (This error is non-fatal) ****\n"
      "\n"
      "p-y curves cannot be generated at depth number 1\n"
      "The specified depth for the generated p-y curve is 24.000 in\n"
      "This depth is above the ground surface for this soil profile.\n"
      "\n"
      "The elevation of the ground surface is 60.000 in below the top of the pile.\n"
      "\n";
  // The error block comes right after the banner, ahead of the curve for the second depth.
  EXPECT_EQ(f.report.substr(kBanner.size(), block.size()), block);
  // The same block is also written to the messages after the start notice.
  EXPECT_EQ(f.messages, "\nComputing p-y curves for output at user-specified depths.\n" + block);
  const std::vector<std::string> plot = Lines(f.plot);
  ASSERT_EQ(plot.size(), 20u);
  EXPECT_EQ(plot[0], Plot("    2", "Line 6 : number of output p-y curves"));
  // The skipped depth keeps its place in the plot with zero points and a generic label without
  // units.
  EXPECT_EQ(plot[1], Plot("  0.2400000E+02    0", "Line 7:  p-y curve depth, no. p-y points"));
  EXPECT_EQ(plot[2],
            Plot("  0.1200000E+03   17",
                 "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 2"));
  EXPECT_EQ(f.run().status.runErrorCode, 0);
  // The second depth, 120 in, lies 60 in = 5 ft below the ground surface.
  EXPECT_NE(f.report.find(Row("Depth of p-y curve below ground surface", "       5.000 ft")),
            std::string::npos);
}

TEST(PyPrintedCurves, NoDepthsWriteLine6WithZero) {
  PyRun f;
  OneLayer(f.run(), SoftClayLayer(), {});
  ASSERT_TRUE(Print(f.run()));
  EXPECT_EQ(f.plot, Plot("    0", "Line 6 : number of output p-y curves") + "\n");
  // The report stays empty, banner included, when there are no depths.
  EXPECT_EQ(f.report, "");
}

// ---- Layering-correction table -------------------------------------------------------------

SoilLayerData Clay(int soilType, double top, double bottom, double c) {
  // Only cohesion and epsilon50 are set. Any other property keeps whatever Layer gives it unless
  // the caller sets it.
  SoilLayerData layer = Layer(soilType, top, bottom);
  layer.cohesion = {c, c};
  layer.epsilon50 = {0.01, 0.01};
  return layer;
}

// Unlike OneLayer, this helper runs RunLayeringCorrection, which writes the table to the report,
// and returns the report split into lines.
std::vector<std::string> LayeringTable(PyRun& f, std::initializer_list<SoilLayerData> layers) {
  SoilProfile& s = f.run().py.profile;
  // Layers are appended by pre-incrementing layerCount, so they keep the order of the list
  // starting at index 1.
  for (const SoilLayerData& layer : layers) s.layers(++s.layerCount) = layer;
  s.pileLength = 600.0;
  s.incrementLength = 6.0;
  f.run().py.widths = pytest::ConstantWidth(600.0, 12.0);
  // These are EXPECT checks rather than ASSERT checks, so the table lines are still returned and
  // compared even if the run or its message differs.
  EXPECT_TRUE(RunLayeringCorrection(f.run()));
  EXPECT_EQ(f.messages, "Starting computations of layering depth corrections\n\n");
  return Lines(f.report);
}

// The table's fixed heading. Each test expects this heading, then one row per layer, then
// kLayeringNotes.
const std::vector<std::string> kLayeringHeader = {
    "",
    std::string(80, '-'),
    std::string(11, ' ') + "Layering Correction Equivalent Depths of Soil & Rock Layers",
    std::string(80, '-'),
    "",
    "         Top of    Equivalent                                                ",
    "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
    "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
    " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
    "           ft          ft         Above    Rock Layer      lbs         lbs   ",
    "-----  ----------  ----------  ----------  ----------  ----------  ----------",
};

// Closing notes printed after the last layer row, ending in two empty lines.
const std::vector<std::string> kLayeringNotes = {
    "",
    "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
    "       for Layer n. Layering correction equivalent depths are computed only ",
    "       for soil types with both shallow-depth and deep-depth expressions for ",
    "       peak lateral load transfer. These soil types are soft and stiff clays, ",
    "       non-liquefied sands, and cemented c-phi soil. ",
    "",
    "",
};

// Stiff clay (c = 2 psi) over soft clay (c = 4 psi), a second soft clay, weak rock and a soft clay
// below it; gamma' = 0 and b = 12 in, so p_u = min(c (36 + 0.5 z), 108 c). F1(1) = 15878.4 lb
// (the boundary point takes c = 3); the soft clay reaches F0 at z = 73.1288 in by the 1-cm march
// with linear interpolation (the closed form 144 Z + Z^2 = F0 gives 73.1289); its F1 over
// z = 73.1 .. 193.1 (Simpson, 100 panels, cap from z = 144) is 46788.62 lb; the second soft clay
// continues at 193.129 in with p_u = 432 lb/in throughout: F1 = 51840 lb.
TEST(PyLayeringTable, SameTypeRockAndBelowRock) {
  PyRun f;
  const std::vector<std::string> table =
      LayeringTable(f, {Clay(SoilCode(SoilType::StfClyAW), 0.0, 120.0, 2.0),
                        Clay(SoilCode(SoilType::SoftClay), 120.0, 240.0, 4.0),
                        Clay(SoilCode(SoilType::SoftClay), 240.0, 360.0, 4.0),
                        Layer(SoilCode(SoilType::WeakRock), 360.0, 480.0),
                        Clay(SoilCode(SoilType::SoftClay), 480.0, 600.0, 4.0)});
  // Layer 2's equivalent top of 6.094067 ft is 73.1288 in / 12. Layer 3's is 10 ft further down,
  // 16.094067 ft, and its F0 is 15878 + 46789 = 62667. The rock layer and the layer below it print
  // their true depths, with N.A. for both integrals.
  std::vector<std::string> expected = kLayeringHeader;
  expected.insert(expected.end(),
                  {
                      "    1      0.0000      0.0000    N.A.      No            0.0000      15878.",
                      "    2   10.000000    6.094067    No        No            15878.      46789.",
                      "    3   20.000000   16.094067    Yes       No            62667.      51840.",
                      "    4   30.000000   30.000000    No        Yes       N.A.        N.A.    ",
                      "    5   40.000000   40.000000    No        Yes       N.A.        N.A.    ",
                  });
  expected.insert(expected.end(), kLayeringNotes.begin(), kLayeringNotes.end());
  EXPECT_EQ(table, expected);
}

// Sand below a weaker clay (c = 0.2 psi and gamma' = 0.04 pci to 1 ft: p_u = 7.2 + 0.58 z, so
// F1 = 7.2 * 12 + 0.29 * 144 = 128.16 lb):
// the sand builds up F0 above its true depth, and the last layer has no F1.
TEST(PyLayeringTable, SandBelowWeakerClayAndLastLayerWithoutF1) {
  PyRun f;
  // The sand starts at 12 in, under a 12-in clay layer that begins at the pile head.
  SoilLayerData sand = Layer(SoilCode(SoilType::Sand), 12.0, 600.0);
  sand.frictionAngle = {35.0, 35.0};
  sand.unitWeight = {0.04, 0.04};
  SoilLayerData clay = Clay(SoilCode(SoilType::StfClyAW), 0.0, 12.0, 0.2);
  clay.unitWeight = {0.04, 0.04};
  const std::vector<std::string> table = LayeringTable(f, {clay, sand});
  // Two layer rows sit between the heading and the notes.
  ASSERT_EQ(table.size(), kLayeringHeader.size() + 2 + kLayeringNotes.size());
  // The sand's equivalent top is expected to lie between the ground surface and its true top at 12
  // in.
  const double xEq = f.run().py.layering.correction.xEqTop(2);
  EXPECT_GT(xEq, 0.0);
  EXPECT_LT(xEq, 12.0);
  // The value is formatted the way the table formats it, in a 12-character field in feet. Any
  // kDecimalMark character is then replaced with '.' to match the table text.
  std::string xEqText = RealField(xEq / 12.0, 12);
  for (char& ch : xEqText) {
    if (ch == kDecimalMark) ch = '.';
  }
  // The sand row shows its true top of 1 ft and an F0 equal to the clay's F1 of 128.16 lb. Its F1
  // is N.A. because it is the last layer.
  EXPECT_EQ(table[kLayeringHeader.size() + 1],
            "    2    1.000000" + xEqText + "    No        No        128.160000    N.A.  ");
}

}  // namespace
}  // namespace quorv
